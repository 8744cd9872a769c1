/*
 * Builds the cave maze scene from its element ids and then runs it. CreateObject turns ids into
 * gates, levers and the five tool buttons, filling the lists that FindGate and FindLever search,
 * so it must run before OnSceneLoaded. OnSceneLoaded builds the maze, fits levers and gates onto
 * it, creates the chip, then starts, restores or replays the solved board according to the saved
 * game state. Button clicks step the chip or reset the board. The chip's and the levers' movements
 * call back here to hold the GUI layer while they run and free it when they end. Finish marks the
 * game solved and moves on.
 */
#include "minigames/CH3_CavesLabyrinth_MG.h"

#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "hud/windows/MgToolButton.h"
#include "minigames/CH3_CavesLabyrinth_MGKeys.h"
#include "minigames/common/BackCatcherPress.h"
#include "minigames/common/MiniGameBlocks.h"
#include "objects/TextML.h"
#include "scene/AmbientSound.h"
#include "scene/ObjectDescription.h"
#include "scene/SceneManager.h"

#include <array>

namespace Zuvo {
namespace {

using CavesLabyrinthGame = CH3_CavesLabyrinth_MG;

// GUI layer counts: the buttons take the pointer, or a movement or the way out holds it.
constexpr int kCavesLabyrinthInputFree = 0;
constexpr int kCavesLabyrinthInputHeld = 1;

// Pairs an element-id fragment with the id the button reports back to OnToolButtonClick.
struct ButtonSetup {
    const char* id;
    int buttonId;
};
// In the order the element ids are tested.
constexpr std::array<ButtonSetup, 5> kButtons = {{
    {labyrinth::kLeftButton, CavesLabyrinthGame::kLeft},
    {labyrinth::kRightButton, CavesLabyrinthGame::kRight},
    {labyrinth::kDownButton, CavesLabyrinthGame::kDown},
    {labyrinth::kUpButton, CavesLabyrinthGame::kUp},
    {labyrinth::kResetButton, CavesLabyrinthGame::kReset},
}};

// The number the last `count` characters of the id give; 0 when they are none.
int TrailingNumber(const std::string& id, size_t count)
{
    int number = 0;
    // Without the size check, substr's start would wrap as size_t and throw for an id shorter than
    // count, so such an id is parsed whole.
    StringToInt(id.size() < count ? id : id.substr(id.size() - count), number);
    return number;
}

// Returns the piece so that CreateObject can hand it back as the created object.
template <class Piece>
Piece* DressPiece(Piece* piece, const ObjectDescription& description, std::vector<Piece*>& pieces)
{
    ApplySpriteDesc(piece, description);
    pieces.push_back(piece);
    return piece;
}

} // namespace

CH3_CavesLabyrinth_MG::CH3_CavesLabyrinth_MG(ZuvoAppBase* app, std::string parentLocation)
    : MiniGameSceneBase(app, std::move(parentLocation), false)
{
}

BaseGameObj* CH3_CavesLabyrinth_MG::CreateObject(const std::string& id, const ObjectDescription& description)
{
    using namespace labyrinth;
    // Gate ids come from the id's last two characters, lever ids from its last one only.
    constexpr size_t kGateDigits = 2;
    constexpr size_t kLeverDigits = 1;
    // Gates are tested before levers and levers before buttons, so an id holding two fragments
    // takes the first match.
    if (id.find(kGateFragment) != std::string::npos)
        return DressPiece(new Gate(this, TrailingNumber(id, kGateDigits)), description, gates_);
    if (id.find(kLeverFragment) != std::string::npos)
        return DressPiece(new Lever(this, TrailingNumber(id, kLeverDigits)), description, levers_);
    for (const ButtonSetup& setup : kButtons) {
        if (id.find(setup.id) == std::string::npos)
            continue;
        auto* button = new MgToolButton(id, this, this, description, 0);
        button->SetId(setup.buttonId);
        // Only the arrows get a press time; the reset button keeps the default.
        if (setup.buttonId != kReset)
            button->SetPressTime(kArrowPressSeconds);
        button->SetHoverPriority(true);
        return button;
    }
    // Ids that match nothing are left to the base scene.
    return MiniGameSceneBase::CreateObject(id, description);
}

void CH3_CavesLabyrinth_MG::OnSceneLoaded()
{
    using namespace labyrinth;
    MiniGameSceneBase::OnSceneLoaded();
    PlayAmbient(this, kAmbient, true);
    GetRulesText()->SetTextByKey(kPanelTitle);
    // The maze comes first so that levers and gates get cells of this grid. LinkGates follows
    // SetUpGates, so each lever links gates that are already set up.
    BuildMaze();
    PlaceLevers();
    SetUpGates();
    LinkGates();
    // Created once the maze exists, because the chip places itself from the profile in its
    // constructor.
    character_ = new Character(this);
    if (BaseGameObj* light = FindObject(kChipLight))
        light->AttachTo(character_, false, true, false, true, 0.0f, 0.0f);
    // A first visit saves the starting board and marks the game playing, so later visits restore
    // it. A solved board is shown with the input held and is left after kShowSolvedSeconds.
    switch (GetGameState()) {
    case kNotStarted:
        SaveBoard();
        SetGameState(kPlaying);
        break;
    case kPlaying:
        RestoreBoard();
        break;
    case kSolved:
        SetGuiLayerCount(kCavesLabyrinthInputHeld);
        RestoreBoard();
        AddTimer(kLeaveTimer, kShowSolvedSeconds);
        break;
    default:
        break;
    }
}

void CH3_CavesLabyrinth_MG::OnTimer(int timerId)
{
    using namespace labyrinth;
    if (timerId == kLeaveTimer) {
        PressBackCatcher(*this);
    } else if (timerId == kResetTimer) {
        // Runs kResetFadeSeconds after ResetBoard, once the chip has faded out. The chip goes back
        // to start facing up and fades in, and the board with its levers now off is saved.
        character_->ReturnToStart();
        character_->SetRotation(0.0f);
        character_->FadeTo(255, kResetFadeSeconds, 0);
        SaveBoard();
    }
}

void CH3_CavesLabyrinth_MG::Skip()
{
    using namespace labyrinth;
    MiniGameSceneBase::Skip();
    // The chip fades out because it never reaches the exit here.
    character_->FadeTo(0, kResetFadeSeconds, 0);
    Finish();
}

void CH3_CavesLabyrinth_MG::Finish()
{
    using namespace labyrinth;
    // Holding the input first stops any button acting during the transition. Saving the solved
    // state makes a return visit take the solved branch of OnSceneLoaded.
    SetGuiLayerCount(kCavesLabyrinthInputHeld);
    SetGameState(kSolved);
    SaveBoard();
    GoToScene(kNextScene, kNextSceneDelay);
    // Should the scene change not come, the way back does.
    AddTimer(kLeaveTimer, kLeaveFallbackSeconds);
    CompleteHint(kSolvedObjective);
    CompleteHint(kCavesObjective);
}

// ---- The buttons ----

void CH3_CavesLabyrinth_MG::OnToolButtonClick(int buttonId, MgToolButton* button)
{
    using namespace labyrinth;
    struct Step {
        int columns;
        int rows;
    };
    // Indexed by button id: kUp 0 gives (0, -1), one row toward the top since rows count from the
    // top; kDown 1 gives (0, 1); kLeft 2 gives (-1, 0); kRight 3 gives (1, 0).
    constexpr std::array<Step, 4> kSteps = {{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
    ChangeCursor(u"ANIM_CURSOR_ARROW", MgToolButton::kCursorHotSpotX, MgToolButton::kCursorHotSpotY);
    if (button)
        button->SetGlow(false);
    // The range check keeps the index inside kSteps.
    if (buttonId >= kUp && buttonId <= kRight) {
        // The click is heard also against a wall.
        PlaySfx(kStepSound);
        const Step& step = kSteps[static_cast<size_t>(buttonId)];
        // A refused step (wall, blocked gate or edge) returns false, which is dropped here.
        character_->MoveBy(step.columns, step.rows, kStepSeconds);
    } else if (buttonId == kReset) {
        PlaySfx(kStepSound);
        ResetBoard();
        // The label is hidden, then faded back to full after the same number of seconds, so it
        // blinks once.
        HideObject(kResetLabel, kLabelBlinkSeconds, 0.0f);
        if (BaseGameObj* label = FindObject(kResetLabel))
            label->FadeToDelayed(kLabelBlinkSeconds, 255, kLabelBlinkSeconds);
    }
}

void CH3_CavesLabyrinth_MG::OnToolButtonEnter(int, MgToolButton* button)
{
    ChangeCursor(u"ANIM_CURSOR_WORK", MgToolButton::kCursorHotSpotX, MgToolButton::kCursorHotSpotY);
    if (button)
        button->SetGlow(true);
}

void CH3_CavesLabyrinth_MG::OnToolButtonLeave(int, MgToolButton* button)
{
    ChangeCursor(u"ANIM_CURSOR_ARROW", MgToolButton::kCursorHotSpotX, MgToolButton::kCursorHotSpotY);
    if (button)
        button->SetGlow(false);
}

// ---- The input held while pieces move ----

void CH3_CavesLabyrinth_MG::OnCharacterMoveBegin()
{
    SetGuiLayerCount(kCavesLabyrinthInputHeld);
}

void CH3_CavesLabyrinth_MG::OnCharacterMoveEnd()
{
    ReleaseInput();
}

void CH3_CavesLabyrinth_MG::ToggleLever(int leverId)
{
    using namespace labyrinth;
    // A lever id with no lever does nothing.
    if (Lever* lever = FindLever(leverId))
        lever->Toggle(kLeverSeconds);
}

void CH3_CavesLabyrinth_MG::OnLeverMoveBegin()
{
    using namespace labyrinth;
    PlaySfx(kLeverSound);
    // The throw's sound and the held input begin together, and both cover the whole lever
    // movement.
    SetGuiLayerCount(kCavesLabyrinthInputHeld);
}

void CH3_CavesLabyrinth_MG::OnLeverMoveEnd()
{
    ReleaseInput();
    // Saving at the end of every throw keeps the levers and their gates as they now stand for the
    // next visit.
    SaveBoard();
}

void CH3_CavesLabyrinth_MG::ReleaseInput()
{
    // A movement that ends after the way out (a skip in the middle of a step) leaves the input held.
    if (GetGameState() != kSolved)
        SetGuiLayerCount(kCavesLabyrinthInputFree);
}

} // namespace Zuvo
