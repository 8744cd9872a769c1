#pragma once
// The caves behind the cliff: a stranger seen running away on the first visit; Valery, who talks and
// gives her coins; the notes with the torch, the bomb and a letter; the door blown open with the bomb
// and the burning torch, behind which the labyrinth's mini-game leads on to the meadow. Its look is
// rebuilt from its profile keys at every visit.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;

class CH3_Caves : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH3-Caves";
    static constexpr const char* kNotesCloseUp = "CH3-Caves-PerfumeNotesCU";
    static constexpr const char* kDoorCloseUp = "CH3-Caves-DoorCU";
    // The cut-scenes and talks: the stranger, the explosion, Valery's talk, a word after the coins.
    enum Monolog { kStrangerCutScene = 0, kExplosionCutScene = 1, kValeryTalk = 2, kValeryAfterCoins = 3 };
    // The marker of Valery's idle that carries her other animations, and the fuse's that carries the
    // bomb's sparks.
    static constexpr int kEffectMarker = -210;

    CH3_Caves(ZuvoAppBase* app, std::string backScene);

    // Whether the way into the labyrinth's game is open (its code holds it, not an exit zone). Read
    // with this scene's key current.
    static bool LabyrinthWayOpen();

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void OnItemPresented(std::u16string key) override;

    // ---- Cut-scenes and Valery's talks ----
    void OnMovieFinished(MovieObj* movie) override;
    void OnMonologBegin(int id) override;
    void OnMonologClosing(int id) override;
    void OnMonologEnd(int id) override;
    void OnLineBegin(int id, int line) override;
    void OnLineEnd(int id, int line) override;

    // ---- Story elements, each shown from its profile keys ----
    void UpdateDoor();
    void UpdateNotes();
    void UpdateLabyrinth();
    void UpdateValery();

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;
    CutSceneMonolog* GetMonolog() const { return monolog_; }

private:
    void OnValeryClick(const std::u16string& held);
    void OnLabyrinthMouth(const std::u16string& held);
    void OnDoorCatcher(const std::u16string& held);
    void AttachValery(VertexAnimObj::Marker* marker);
    // The door close-up as it opens, or as the fuse starts in it.
    void PrepareDoorCloseUp(CloseUpLoaderBase& door);
    // Valery's coins go into the strip and her hand follows.
    void GiveCoins();
    void StartMonolog(int id);

    CutSceneMonolog* monolog_ = nullptr; // owned by the scene; removes itself when done
};

} // namespace Zuvo
