#pragma once
// The abbey of the bonus chapter: a telescope whose lens shows a convoy and, with it, the alchemist's
// hiding place, where the player puts together the smell catcher; a box of church accessories with the
// myrrh in it; the door up to the roof and its key; a wounded monk who is bandaged, healed, talks,
// gives a figurine and a recipe; and smell 8. Its look is rebuilt from its profile keys at every visit.

#include "scene/KeySceneBase.h"

#include <string>
#include <vector>

namespace Zuvo {

class CutSceneMonolog;

class CE_Abbey : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CE-Abbey";
    static constexpr const char* kTelescopeCloseUp = "CE-Abbey-TelescopeCU";
    static constexpr const char* kHidingPlaceCloseUp = "CE-Abbey-AlchemistHidingPlaceCU";
    static constexpr const char* kBoxCloseUp = "CE-Abbey-ChurchAccessoriesCU";
    static constexpr const char* kRoofDoorCloseUp = "CE-Abbey-DoorToTheRoofCU";
    static constexpr const char* kMonkCloseUp = "CE-Abbey-MonkCU";
    static constexpr const char* kTombDoorCloseUp = "CE-Abbey-DoorToNewtonsTombCU";
    // The monk's three talks.
    enum Monologue {
        kElixirTalk = 0,
        kTourniquetTalk = 1,
        kThanksTalk = 2,
    };
    enum Timer {
        kConvoyTimer = 0,
        kRoofDoorTimer = 1,
        kRuneCheckTimer = 2,
        kDeviceTakenTimer = 3,
        kMonkQuietTimer = 4,
    };

    // One rune stone of the door to Newton's tomb, alive while the door close-up is open.
    class GameObj;

    CE_Abbey(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    bool OnHintButton(bool& handled, float point[2]) override;
    // In the rune door the hint rings the first stone out of its place, not the table's one point there.
    bool FindCloseUpStep(int objective, const std::string& closeUpId, FPoint& point) const override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnTimer(int timerId) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;

    // ---- The monk's talks ----
    void OnLineBegin(int id, int line) override;
    void OnMonologClosing(int id) override;

    // ---- Story elements, each shown from its profile keys ----
    void RestoreTelescope(float fade, bool opened);
    void RestoreAlchemistHidingPlace(float fade, bool opened);
    void RestoreChurchAccessories(float fade, bool opened);
    void RestoreDoorToTheRoof(float fade, bool opened);
    void RestoreMonk(float fade, bool opened);
    void RestoreDoorToNewtonsTomb(float fade, bool opened);
    void RestoreSmell();
    // In the open monk close-up: the talking head, the hand with the note and the bare hand, each
    // shown and played when its flag is set, else hidden.
    void ShowMonkHands(bool talk, bool handNote, bool hand);

    // ---- The rune door's stones ----
    // Trades the two stones' slots and places, over the given seconds (at once when not above 0), and
    // saves both.
    void SwapRunes(GameObj* a, GameObj* b, float seconds);
    bool AreRunesHome() const;
    void SaveRunes() const;
    const std::vector<GameObj*>& GetRunes() const { return runes_; }
    GameObj* GetSelectedRune() const { return selectedRune_; }
    void SetSelectedRune(GameObj* rune) { selectedRune_ = rune; }
    void ArmRuneCheck();

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;

private:
    void OnTelescope(const std::u16string& held);
    void OnLetter(const std::u16string& held);
    void OnHidingPlace(const std::u16string& held);
    void OnDeviceTaken();
    void OnBox(const std::u16string& held);
    void OnMyrrh(const std::u16string& held);
    void OnRoofDoor(const std::u16string& held);
    void OnMonk(const std::u16string& held);
    void OnFigure();
    void OnTombDoor(const std::u16string& held);
    void BuildRunes();
    // The stones from home through the swaps of the first opening, saved.
    void ShuffleRunes();
    bool HaveRunesSlotsOfTheirOwn() const;
    void KeepRuneAtItsSlot(GameObj& rune);
    // Where the symbol of the stone at home in the slot stands on the door in the description.
    FPoint RuneSymbolHome(int slot) const;
    void RemoveRunes();
    void CheckRunes();
    // The first stone out of its place when the objective is the stones' own in the door close-up;
    // null otherwise.
    const GameObj* MisplacedRune(int objective, const std::string& closeUpId) const;
    void TurnSmellCatcherOn();
    void StartMonologue(Monologue id);
    void SetMonkCursor(int kind);

    CutSceneMonolog* currentMonolog_ = nullptr; // owned by the scene; the talk built last
    std::vector<GameObj*> runes_;               // owned by the scene; empty while the door close-up is shut
    GameObj* selectedRune_ = nullptr;           // one of runes_, picked by the first click
};

} // namespace Zuvo
