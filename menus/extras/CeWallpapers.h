#pragma once
// The extras' page of wallpapers: nine pictures that zoom to the whole screen on a click, each
// with three size labels under it; a click on a label saves that size into the player's pictures
// folder and says whether it worked.

#include "menus/extras/CeContentDlgBase.h"
#include "menus/extras/ZoomThumbnail.h"

#include <array>

namespace Zuvo {

class CeWallpapers : public CeContentDlgBase {
public:
    class WallpaperObj : public ZoomThumbnail {
    public:
        static constexpr int kLabelCount = 3;

        WallpaperObj(ZuvoScene* owner, int gui, const std::u16string& thumbnail, const std::u16string& fullPicture,
                     const std::u16string& sceneKey, float x, float y);

        AnimSprite* GetLabel(int index) const { return labels_[static_cast<size_t>(index)]; }
        // The file of the game and the name of its copy for a label: "Res/images/ce-wallpapers/"
        // with the scene key, the size's suffix and ".jpg", and the same name after the game's prefix.
        std::u16string SourceFile(int label) const;
        std::u16string CopyName(int label) const;

    protected:
        void OnPartPressed(BaseGameObj* part) override;

    private:
        std::array<AnimSprite*, kLabelCount> labels_{}; // owned by the scene
    };

    CeWallpapers(ZuvoScene* owner, int gui);
};

} // namespace Zuvo
