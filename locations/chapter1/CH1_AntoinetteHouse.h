#pragma once
// Antoinette's room: the video of her kidnapping on the first visit, the candelabrum, the nightstand
// whose drawer the bookmark opens on a note, the diary with the pencil, the comic, the diary page and
// the rosary, the picture and the flowers, and the fly smell once the note is gone. Its look is
// rebuilt from its profile keys at every visit.

#include "menus/dialogs/InfoDlgListener.h"
#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;

class CH1_AntoinetteHouse : public KeySceneBase, public InfoDlgListener {
public:
    static constexpr const char* kSceneKey = "CH1-AntoinetteHouse";
    static constexpr const char* kNightstandCloseUp = "CH1-AntoinetteHouse-NightstandCU";
    static constexpr const char* kDiaryCloseUp = "CH1-AntoinetteHouse-DiaryCU";
    static constexpr const char* kPictureCloseUp = "CH1-AntoinetteHouse-PictureCU";
    static constexpr const char* kFlowersCloseUp = "CH1-AntoinetteHouse-FlowersCU";
    static constexpr int kVideoCutScene = 0;
    static constexpr int kComicCutScene = 1;

    CH1_AntoinetteHouse(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    // In the diary the hint rings the step the diary takes next, not the rosary beneath its page.
    bool FindCloseUpStep(int objective, const std::string& closeUpId, FPoint& point) const override;

    // ---- The first-visit video and the comic ----
    void OnMovieFinished(MovieObj* movie) override;
    void OnMonologClosing(int id) override;
    void OnMonologEnd(int id) override;
    void OnLineBegin(int id, int line) override;
    void OnLineEnd(int id, int line) override;

    // ---- Story elements, each shown from its profile keys ----
    void ApplyRoomState(float fade);
    void ApplySmellState();
    void ApplyNightstandState(float fade);
    void ApplyDiaryState(float fade);

    CutSceneMonolog* GetCutScene() const { return cutScene_; }
    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;

private:
    void StartVideoCutScene();
    void StartComicCutScene();
    void OnVideoLineBegin();
    void OnComicLineBegin(const std::u16string& lineKey);
    // The video fades out and lets its movie go once the fade is over.
    void FadeOutVideo();
    void OnBookmarkAction(const std::u16string& held);
    void DrawerOpened();
    void BlockInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }

    CutSceneMonolog* cutScene_ = nullptr; // owned by the scene; it removes itself at its end
};

} // namespace Zuvo
