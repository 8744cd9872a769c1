#pragma once
// The roof of the abbey in the bonus chapter, where Gaston waits: the first visits open with a video
// and his words; his bag opens with the clover and holds a note and a crystal; the philosopher's
// stone, deactivated, plays a second video and leads into the stone-destroying mini-game. Its look is
// rebuilt from its profile keys at every visit.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;

class CE_AbbeyRoof : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CE-AbbeyRoof";
    static constexpr const char* kBagCloseUp = "CE-AbbeyRoof-GastonsBagCU";
    static constexpr const char* kNoteCloseUp = "CE-AbbeyRoof-GastonsBagnote";
    static constexpr const char* kMiniGame = "CE-AbbeyRoof-DestroyingOfStoneMG";
    enum CutScene { kOpeningVideo = 0, kGastonTalk = 1, kStoneVideo = 2 };
    static constexpr int kGastonMouthTimer = 4;

    CE_AbbeyRoof(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnTimer(int timerId) override;

    // ---- The two videos and Gaston's talk ----
    void OnMovieFinished(MovieObj* movie) override;
    void OnMonologBegin(int id) override;
    void OnLineBegin(int id, int line) override;
    void OnLineEnd(int id, int line) override;
    void OnMonologClosing(int id) override;
    void OnMonologEnd(int id) override;

    // ---- The roof and the bag's close-up (while it is open), shown from the profile keys ----
    void UpdateRoof(float fade);
    void UpdateBagCloseUp(float fade);

    // The cut-scene built last while it runs; null before the first and after it has ended.
    CutSceneMonolog* GetCutScene() const { return cutScene_; }

private:
    void StartGastonTalk();
    void OnStone(const std::u16string& held);
    void OnBagLock(const std::u16string& held);

    CutSceneMonolog* cutScene_ = nullptr; // owned by the scene; it removes itself at its end
    int cutSceneId_ = -1;
};

} // namespace Zuvo
