#pragma once
// The fair square: the advertisement board with its cane and posters, the leaflet board with the
// glasses and the letter, the plague doctor who opens the way to the beggars' quarter once he has
// seen the cholera mask, the musketeer who opens the barrier to the nobles' quarter for the
// nobles' patent, and the two videos of arrival (the stranger, later the abduction). Everything
// it shows is rebuilt from its profile keys at every visit.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;

class CH1_FairSquareNew : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH1-FairSquareNew";
    static constexpr const char* kAdsCloseUp = "CH1-FairSquare-AdsCU";
    static constexpr const char* kLeafletCloseUp = "CH1-FairSquare-LeafletCU";

    // The monologues: three frames for videos, three spoken lines.
    enum Monolog {
        kMaskVideo = 0,
        kAbductionVideo = 1,
        kStrangerVideo = 2,
        kMusketeerAsks = 3,
        kDoctorSpeaks = 4,
        kMusketeerAgrees = 5,
    };
    // Timer 1 ends an input lock; 2 to 5 are the musketeer's steps around the patent.
    enum Timer {
        kUnlockTimer = 1,
        kMusketeerHoldTimer = 2,
        kPatchShowTimer = 3,
        kPatchHideTimer = 4,
        kBarrierOpenTimer = 5,
    };

    CH1_FairSquareNew(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnTimer(int timerId) override;
    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnMovieFinished(MovieObj* movie) override;

    // ---- Monologues: the video frames and the spoken lines ----
    void OnMonologClosing(int id) override;
    void OnMonologEnd(int id) override;
    void OnFirstLine(int id) override;
    void OnLineBegin(int id, int line) override;
    void OnLineEnd(int id, int line) override;
    void OnLineCue(int id, int line) override;

    // ---- Story elements, each shown from its profile keys ----
    void ApplyAdsState(float fade, bool announce);
    void ApplyLeafletState(float fade, bool announce);
    void ApplyDoctorState(float fade);
    void ApplyMusketeerState(float fade);

    CutSceneMonolog* GetMonolog() const { return monolog_; }
    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;

private:
    void StartMonolog(Monolog id);
    // A video plays framed by its monologue while only the GUI layers are drawn.
    void StartVideo(Monolog id);
    // Moves the video onto GUI layer 1 and plays it.
    void PlayVideoOnTop(const char* movieId);
    // The frame of a video closes: the scene is drawn again and the video goes.
    void CloseVideo(const char* movieId);
    // The musketeer lifts his hand and holds it halfway while his line is spoken.
    void StartMusketeerClick(Monolog line);
    void LockInput(float seconds);
    void ConsumeHeldItem();
    void OnBarrierOpenTimer();

    CutSceneMonolog* monolog_ = nullptr; // owned by the scene; it removes itself at its end
};

} // namespace Zuvo
