#pragma once
// The street, the first location of the game: Gaston and the house key, the house door, the vine
// over the blazon, the pin, the street's smell, and the changed street once Valerie's room is done.
// Its look is rebuilt from its profile keys at every visit; its first visit asks for the tutorial
// and runs the tutorial's first seven steps.

#include "menus/dialogs/YesNoDlgListener.h"
#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;
class VaoDoors;

class CH1_Street_New : public KeySceneBase, public YesNoDlgListener {
public:
    static constexpr const char* kSceneKey = "CH1-StreetNew";
    static constexpr const char* kHandCloseUp = "CH1-Street-HandCU";
    static constexpr const char* kDoorCloseUp = "CH1-Street-DoorCU";
    static constexpr const char* kGrapesCloseUp = "CH1-Street-GrapesCU";
    static constexpr const char16_t* kHouseKey = u"CH1-VALERIE-HOUSE-KEY";
    static constexpr int kGastonMonolog = 2;
    static constexpr int kQuestionDialog = 0;

    // Each story element's scene timers.
    enum Timer { kKeyInTimer = 1, kKeyTurnTimer = 2, kDoorOpenTimer = 3, kFirstVisitTimer = 4, kActionMusicTimer = 7 };

    class TutorialListener;

    CH1_Street_New(ZuvoAppBase* app, std::string backScene);

    // Whether the way into Valerie's house is open, as its exit zone is. Read with this scene's key
    // current.
    static bool HouseWayOpen();

    // ---- The location ----
    void MouseDown(int mx, int my, int button, int clickCount) override;
    void OnTimer(int timerId) override;
    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnMovieFinished(MovieObj* movie) override;

    // ---- Gaston's monologue ----
    void OnMonologEnd(int id) override;
    void OnLineBegin(int id, int line) override;
    void OnLineCue(int id, int line) override;
    void OnLineEnd(int id, int line) override;

    // ---- The tutorial ----
    bool OnHintButton(bool& fly, float point[2]) override;
    void OnItemPresented(std::u16string key) override;
    void OnItemAdded(std::u16string key) override;
    void OnYesNoAnswered(int dialogId, bool yes) override;
    // Asks the tutorial question until it is answered; then opens the first step of 0, 1, 2, 6, 3,
    // 4, 5 not yet disabled, waiting with 2 for the hand close-up and with 3 and 4 for the door's.
    void AdvanceTutorial();

    // ---- Story elements, each shown from its profile keys ----
    void ApplyDoorState(float fade, bool announce);
    void ApplyBrushState(float fade, bool announce);
    void ApplyGastonState(float fade);
    void ApplyNoteState();

    bool IsTutorialInventoryStepActive() const { return tutorialInventoryStepActive_; }
    void SetTutorialInventoryStepActive(bool active) { tutorialInventoryStepActive_ = active; }
    VaoDoors* GetDoor() const { return door_; }
    TutorialListener* GetTutorialListener() const { return tutorialListener_; }
    CutSceneMonolog* GetMonolog() const { return monolog_; }
    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;

private:
    // Both of Valerie's room keys set: the street has changed for good.
    static bool AfterRoomTest();
    void StartGastonMonolog(const std::u16string& firstLine, const std::u16string& secondLine);
    void BlockInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }
    void ApplySmellState();
    void OnFirstVisitTimer();

    bool tutorialInventoryStepActive_ = false;
    VaoDoors* door_ = nullptr; // owned by the scene
    bool gastonForward_ = true;
    TutorialListener* tutorialListener_;  // owned by the scene
    CutSceneMonolog* monolog_ = nullptr;  // owned by the scene; it removes itself at its end
};

} // namespace Zuvo
