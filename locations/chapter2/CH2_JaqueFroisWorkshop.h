#pragma once
// Jaque Frois's workshop: Jaque talks, takes the rubbing of the lock, hands out a postcard, takes the
// ticket and the noble suit in either order and gives the universal key; the newspaper with the
// brush on it and its large view, and the nightingale choir that gives the sun once the complete
// nightingale sits in it. Its look is rebuilt from its profile keys at every visit; it keeps nothing
// of its own between visits.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;

class CH2_JaqueFroisWorkshop : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH2-JaqueFroisWorkshop";
    static constexpr const char* kNewspaperCloseUp = "CH2-JaqueFroisWorkshop-NewspaperCU";
    static constexpr const char* kLargeNewspaperCloseUp = "CH2-JaqueFroisWorkshop-NewspaperCUlarge";
    static constexpr const char* kChoirCloseUp = "CH2-JaqueFroisWorkshop-NightingaleChoirCU";
    // Jaque's talks: the first, the rubbing's, the suit's or the ticket's when it comes first, and the
    // one of whichever of the two comes second.
    enum Monolog { kFirstTalk = 0, kSchemeTalk = 1, kSuitFirstTalk = 2, kTicketFirstTalk = 3, kKeyTalk = 4 };
    // The marker of Jaque's body that carries his parts, and the one of the choir's song that lets
    // the sun rise.
    static constexpr int kEffectMarker = -210;
    // The animations that ride on his body's marker, each hidden by the others' steps.
    static constexpr const char* kJaqueParts[] = {"FinalIdle2", "FinalIdle1", "GiveKey2", "GiveKey1",
                                                  "SuitHand2",  "SuitHand1",  "TicketHand", "TalkLock",
                                                  "TakeLock",   "TalkIdle",   "HandIdle"};

    CH2_JaqueFroisWorkshop(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;

    // ---- Jaque's talks ----
    void OnLineBegin(int id, int line) override;
    void OnLineCue(int id, int line) override;
    void OnMonologClosing(int id) override;
    void OnMonologEnd(int id) override;

    // ---- Story elements, each shown from its profile keys ----
    void ApplyJaqueState();
    void ApplyNewspaperState(float fade);
    void ApplyNightingaleState(float fade);

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;
    CutSceneMonolog* GetMonolog() const { return monolog_; }
    // Jaque's parts follow his body's marker.
    bool IsJaqueAttached() const { return jaqueAttached_; }

private:
    void OnJaqueCatcher(const std::string& id, const std::u16string& held);
    void OnChoirCatcher(const std::string& id, const std::u16string& held);
    // The item goes to Jaque: it leaves the hand's sight now and the strip when he answers.
    void HandOver(int monolog);
    // The answer has come: the hand shows again and the handed item leaves the strip.
    void TakeHandedItem();
    // Something handed out from an empty hand: input rests for a moment while it flies in.
    void GiveFromHand(const char16_t* item);
    void HideJaque();
    void AttachJaque(VertexAnimObj::Marker* marker);
    void StartTalk(int id);

    CutSceneMonolog* monolog_ = nullptr; // owned by the scene; removes itself when done
    bool jaqueAttached_ = false;
};

} // namespace Zuvo
