#pragma once
// A thumbnail of the extras' picture pages: a click zooms its full picture over the whole screen,
// the next click anywhere (on a full-screen blocker) shrinks it back. Parts attached to it (the
// wallpapers' size labels) send it their mouse too; a press on one goes to OnPartPressed.

#include "menus/dialogs/InfoDlgListener.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"

#include <string>

namespace Zuvo {

class ZoomThumbnail : public AnimSprite, public ObjMouseListener, public InfoDlgListener {
public:
    static constexpr float kWidth = 200.0f;
    static constexpr float kHeight = 122.0f;

    ZoomThumbnail(ZuvoScene* owner, int gui, const std::u16string& thumbnail, const std::u16string& fullPicture,
                  const std::u16string& sceneKey, float x, float y);

    void OnTimer(int timerId) override;
    void OnMouseEnter(BaseGameObj* object) override;
    void OnMouseLeave(BaseGameObj* object) override;
    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;

    AnimSprite* GetFullPicture() const { return full_; }
    BaseGameObj* GetBlocker() const { return blocker_; }
    const std::u16string& GetSceneKey() const { return sceneKey_; }

protected:
    virtual void OnPartPressed(BaseGameObj* part) {}

private:
    AnimSprite* full_ = nullptr;     // owned by the scene
    BaseGameObj* blocker_ = nullptr; // owned by the scene
    std::u16string sceneKey_;
};

// The nine places of the thumbnails and their scene keys (which name the wallpapers' files).
struct ExtrasGridCell {
    float x, y;
    const char16_t* sceneKey;
};
inline constexpr ExtrasGridCell kExtrasGrid[] = {
    {421, 241, u"CH2-NotreDameCathedral"}, {641, 243, u"CH1-NobleQuarter"}, {859, 243, u"CH2-VersailleEntrance"},
    {421, 397, u"CH3-ArdenneForest"},      {641, 399, u"CH1-StreetNew"},    {859, 399, u"CH3-Lake"},
    {424, 557, u"CE-Embankment"},          {644, 559, u"CE-AbbeyRoof"},     {862, 559, u"CE-Memorial"},
};

} // namespace Zuvo
