#pragma once
// Tolvaren's lair in the third chapter, where the two sisters are found and set free. The first visit
// shows Tolvaren's movie; Antoinette waits seated until the release mini-game is won, then the
// reunion movie plays, the sisters stand and Valerie holds out the pistol once spoken to. Beside them
// the curtains, the tackle box with the coil and a note under it, and the way into the hidden-object
// scene. Its look is rebuilt from its profile keys at every visit.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;

class CH3_LairTolvaren : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH3-LairTolvaren";
    static constexpr const char* kTackleCloseUp = "CH3-LairTolvaren-TackleCU";
    static constexpr const char* kNoteCloseUp = "CH3-LairTolvaren-NoteCU";
    // The monologues: the first-visit movie, Antoinette's plea, the sisters' talk, the reunion movie.
    enum Monolog { kTolvarenMovieTalk = 0, kPlea = 1, kSistersTalk = 2, kReunionMovieTalk = 3 };

    CH3_LairTolvaren(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;
    void OnMovieFinished(MovieObj* movie) override;

    // ---- The monologues ----
    void OnMonologClosing(int id) override;
    void OnMonologEnd(int id) override;
    void OnLineBegin(int id, int line) override;
    void OnLineEnd(int id, int line) override;

    // ---- Story elements, each shown from its profile keys ----
    void ApplyCurtainState();
    void ApplySistersState();
    // The release mini-game's win: the reunion movie once, then Valerie and her pistol.
    void ApplyReleaseGameState();
    // Follows the tackle box's keys while its close-up is open; the remark only when asked for.
    void UpdateTackle(bool withRemark);

    CutSceneMonolog* GetMonolog() const { return monolog_; }
    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;

private:
    void StartFirstVisitMovie();
    void StartMonolog(Monolog id);
    void OnTackleClick(CloseUpLoaderBase* tackle);
    void OnNoteRead();
    void TakePistol();
    void TalkToValerie();
    // The tackle close-up's look after its steps so far, set when it opens.
    void RestoreTackleLook(CloseUpLoaderBase& tackle, int firstLift, int pliersOut, int potteryOut, int coilTaken);
    // A talking overlay follows the pose whose marker it is attached to.
    void AttachToMarker(const char* overlayId, VertexAnimObj::Marker* marker);
    void BlockInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }

    // The monologue built last; it removes itself at its end, which forgets it here.
    CutSceneMonolog* monolog_ = nullptr;
};

} // namespace Zuvo
