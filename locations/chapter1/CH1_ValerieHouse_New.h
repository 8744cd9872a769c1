#pragma once
// The hall of Valerie's house: the table opened with the pin, with the knife, the red jewel and the
// letter that holds the house mini-game's clue; the leaflet of three sheets to leaf through; the
// door to Valerie's room, open once the mini-game is solved; and the smoke cut-scene that sends the
// player back to the street once Valerie's room is done. Every visit rebuilds the hall from its
// profile keys and offers the map's tutorial step until the map button has been used.

#include "scene/KeySceneBase.h"

#include <array>
#include <string>

namespace Zuvo {

class CutSceneMonolog;
class VaoDoors;

class CH1_ValerieHouse_New : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH1-ValerieHouseNew";
    static constexpr const char* kTableCloseUp = "CH1-ValerieHouse-TableCU";
    static constexpr const char* kLetterCloseUp = "CH1-ValerieHouse-TableCUletter";
    static constexpr const char* kLeafletCloseUp = "CH1-ValerieHouse-LeafletCU";
    // The pin working the table's lock.
    static constexpr const char* kLockAnimation = "BYLAVKA_VAO";
    static constexpr int kSmokeMonolog = 0;
    static constexpr int kMapTutorialStep = 16;

    // Scene timers: input released, the lock given way, a leaflet sheet on its way back.
    enum Timer { kReleaseTimer = 1, kLockOpenTimer = 2, kSheetReturnTimer = 3 };

    class TutorialListener;

    CH1_ValerieHouse_New(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnTimer(int timerId) override;
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnMovieFinished(MovieObj* movie) override;

    // ---- The smoke cut-scene ----
    void OnMonologClosing(int id) override;
    void OnMonologEnd(int id) override;

    // ---- Story elements, each shown from its profile keys ----
    void ApplyTableState(float fade, bool announce);
    void ApplyLeafletState(bool announce);

    // ---- The leaflet ----
    // Phase 0 lifts sheet i out of the stack and puts it on top in the keys; phase 1 (timer 3) lays
    // the stack out anew and brings the sheet back down on top.
    void TurnLeafletSheet(int sheet, int phase);
    // The text box moves by the offset from its described place and then follows the sheet.
    void AttachSheetText(const std::string& textBoxId, BaseGameObj* sheet, float offsetX, float offsetY);
    // The chosen sheet's depth becomes the top one and the sheets above it move down one place;
    // anything but 15, 20 and 25 in some order is left alone.
    static void BringSheetToTop(int& chosen, int& a, int& b);
    // The sheets' depths as kept, or the first order when they are not 15, 20 and 25 in some order (a
    // damaged save, whose stack no turn could put in order again).
    static std::array<int, 3> SheetDepths();
    // Offers the map button's tutorial step until it has been done.
    void ShowMapTutorialStep();

    VaoDoors* GetDoor() const { return door_; }
    TutorialListener* GetTutorialListener() const { return tutorialListener_; }
    CutSceneMonolog* GetMonolog() const { return monolog_; }
    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;

private:
    void BlockInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }
    void ApplyMiniGameGate();
    void ApplySmokeState();
    void StartSmokeCutScene();
    // Knife, jewel and letter all taken: the table is done and its close-up closes.
    void EmptiedTest();
    void OnLetterClosed();
    // The text boxes of the open leaflet follow their sheets, at each opening.
    void BindSheetTexts();

    TutorialListener* tutorialListener_; // owned by the scene
    CutSceneMonolog* monolog_ = nullptr;  // owned by the scene; it removes itself at its end
    VaoDoors* door_ = nullptr;            // owned by the scene
    float sheetHomeX_ = 0.0f;
    float sheetHomeY_ = 0.0f;
    int turningSheet_ = 0;
    // The cut-scene's end runs once, whether the movie ends or the player skips.
    bool smokeEnded_ = false;
};

} // namespace Zuvo
