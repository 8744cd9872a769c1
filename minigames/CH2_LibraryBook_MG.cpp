/*
 * Runs the library book puzzle's scene. It builds the pieces and the reset button as the scene's
 * elements are created, and on load links each piece to its place sprite and to the pieces it must
 * lie on, then restores the board for the saved game state. Play moves through not started,
 * playing, finished open (page assembled, waiting for the tear and take clicks) and solved, and
 * each stage switches the catchers so that only the next click is live. Several steps hold input
 * with SetGuiLayerCount(1) and release it later from a timer or an animation's end.
 */
#include "minigames/CH2_LibraryBook_MG.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/windows/MgToolButton.h"
#include "minigames/CH2_LibraryBook_MGKeys.h"
#include "minigames/common/BackCatcherPress.h"
#include "objects/TextML.h"
#include "objects/MagicParticleEffect.h"
#include "scene/AmbientSound.h"

#include <array>

namespace Zuvo {

namespace {

// One piece of the page: its number (the last two digits of its element id), the number of its
// Mini_ place sprite, and the two pieces it must wait for.
struct PieceRow {
    int piece;
    int place;
    std::array<int, 2> prerequisites; // 0: none
};
// In the order the places are assigned; the prerequisites are linked in the order of kLinkOrder.
constexpr std::array<PieceRow, 8> kPieceTable = {{
    {11, 53, {12, 33}},
    {12, 42, {23, 13}},
    {13, 33, {0, 0}},
    {22, 13, {0, 0}},
    {23, 32, {0, 0}},
    {32, 12, {0, 0}},
    {33, 43, {23, 13}},
    {41, 52, {12, 33}},
}};
// Only these four pieces get prerequisites: 12 and 33 wait for 23 and 13, and 41 and 11 wait for
// 12 and 33. The {0, 0} rows are never searched, so no piece is ever linked to number 0.
constexpr std::array<int, 4> kLinkOrder = {12, 33, 41, 11};

constexpr int kLibraryBookDustLayer = 7;
constexpr float kLibraryBookDustStart = 10.0f;
constexpr float kShortFade = 0.3f;
constexpr float kFade = 0.5f;
// Fade time for the pieces leaving their places on a reset; kResetSettle waits the same 0.5 s
// before the board frees pieces again.
constexpr float kHoldAfterStep = 0.5f;
constexpr float kResetSettle = 0.5f;
// Delay before leaving when the scene opens already solved, shorter than the 1.5 s FinishGame
// waits after the take click.
constexpr float kLibraryBookLeaveAtOnceDelay = 0.2f;
constexpr float kLibraryBookLeaveDelay = 1.5f;

} // namespace

CH2_LibraryBook_MG::CH2_LibraryBook_MG(ZuvoAppBase* app, std::string parent)
    : MiniGameSceneBase(app, std::move(parent), false)
{
}

BaseGameObj* CH2_LibraryBook_MG::CreateObject(const std::string& id, const ObjectDescription& description)
{
    using namespace librarybook;
    // Every element whose id contains the fragment becomes a piece, appended in creation order;
    // that order decides which piece FindPiece returns when two share a number.
    if (id.find(kPieceFragment) != std::string::npos) {
        auto* piece = new Pazzle(this, id, description);
        pieces_.push_back(piece);
        return piece;
    }
    if (id == kResetButton)
        return new MgToolButton(id, this, this, description, 0);
    return MiniGameSceneBase::CreateObject(id, description);
}

void CH2_LibraryBook_MG::OnSceneLoaded()
{
    using namespace librarybook;
    MiniGameSceneBase::OnSceneLoaded();
    GetRulesText()->SetTextByKey(kPanelTitle);
    PlayAmbient(this, kAmbient, true);
    if (MagicParticleEffect* dust = AddParticleEffect(kDust, kLibraryBookDustLayer, 1, 0))
        dust->StartAtInterval1(kLibraryBookDustStart);
    // Created before the board is set up, because a piece's mouse-down hands itself to this
    // dragger.
    dragger_ = new Dragger(this);
    // Places and prerequisites must be linked before the first UpdateBoard, which reads the
    // prerequisites, and before SetState, which fades the place.
    AssignPlaces();
    LinkPrerequisites();
    DisableCatcher(kTearCatcher);
    DisableCatcher(kTakeCatcher);
    // Every piece starts locked with no fade; UpdateBoard then frees 13, 22, 23 and 32, since an
    // empty prerequisite list passes all_of.
    for (Pazzle* piece : pieces_)
        piece->SetState(kLocked, 0.0f);
    UpdateBoard(0.0f);
    HideObject(kInactiveCover, 0.0f, 0.0f);
    HideObject(kResetLight, 0.0f, 0.0f);

    switch (GetGameState()) {
    // A fresh game: the board is covered, the drop area waits for the start item, and the locked
    // and free board is saved at once.
    case kNotStarted:
        HideObject(kResetText, 0.0f, 0.0f);
        ShowObject(kInactiveCover, 0.0f, 0.0f);
        new ApplyObj(this);
        SaveState();
        break;
    case kPlaying:
        // LoadState sets the saved states without freeing anything, so the board is recomputed and
        // locked pieces whose prerequisites are placed become free.
        LoadState();
        UpdateBoard(0.0f);
        break;
    // The page is assembled but the reward is not taken: the place sprites show the page, the
    // pieces' own sprites are hidden, and the torn flag picks which click is live.
    case kFinishedOpen:
        LoadState();
        UpdateBoard(0.0f);
        HideObject(kFinalPatch, 0.0f, 0.0f);
        for (Pazzle* piece : pieces_)
            piece->SetAlpha(0);
        ShowTornPage(GetSceneBool(kPageTorn, false));
        break;
    case kSolved:
        // Input stays held until the leave timer goes back out.
        SetGuiLayerCount(1);
        LoadState();
        UpdateBoard(0.0f);
        AddTimer(kLeaveTimer, kLibraryBookLeaveAtOnceDelay);
        break;
    default:
        break;
    }
}

void CH2_LibraryBook_MG::AssignPlaces()
{
    using namespace librarybook;
    for (const PieceRow& row : kPieceTable)
        if (Pazzle* piece = FindPiece(row.piece))
            piece->SetPlace(FindAnimSprite(StrFormat(kPlaceFormat, row.place)));
}

// For each number in kLinkOrder, finds its table row and links the prerequisites that exist as
// pieces; a missing piece on either side is skipped.
void CH2_LibraryBook_MG::LinkPrerequisites()
{
    for (int number : kLinkOrder) {
        Pazzle* piece = FindPiece(number);
        if (!piece)
            continue;
        for (const PieceRow& row : kPieceTable)
            if (row.piece == number)
                for (int prerequisite : row.prerequisites)
                    if (Pazzle* below = FindPiece(prerequisite))
                        piece->AddPrerequisite(below);
    }
}

// The page in the book before or after its tear: the click that tears it, or the click that takes
// the decoder with the torn page held at its end.
void CH2_LibraryBook_MG::ShowTornPage(bool torn)
{
    using namespace librarybook;
    if (torn) {
        DisableCatcher(kTearCatcher);
        EnableCatcher(kTakeCatcher);
        ShowVertexAnimationLastFrame(kPage, 0.0f);
        ShowVertexAnimationLastFrame(kPagePatch, 0.0f);
    } else {
        EnableCatcher(kTearCatcher);
        DisableCatcher(kTakeCatcher);
    }
}

void CH2_LibraryBook_MG::OnTimer(int timerId)
{
    switch (timerId) {
    // End of a reset: the pieces have faded home, so the board frees the base pieces, hides the
    // joints at once, saves and releases the input held by ResetBoard.
    case kResetTimer:
        UpdateBoard(0.0f);
        SaveState();
        SetGuiLayerCount(0);
        break;
    case kLeaveTimer:
        PressBackCatcher(*this);
        break;
    default:
        break;
    }
}

void CH2_LibraryBook_MG::Skip()
{
    using namespace librarybook;
    MiniGameSceneBase::Skip();
    // Every piece goes straight to placed regardless of prerequisites; CheckSolved then finds all
    // eight placed and opens the finished stage.
    for (Pazzle* piece : pieces_)
        piece->SetState(kPlaced, kFade);
    for (const char* joint : {kLowerJoint, kUpperJoint})
        if (BaseGameObj* picture = FindObject(joint))
            picture->FadeTo(255, kFade, 0);
    SaveState();
    CheckSolved();
}

void CH2_LibraryBook_MG::OnCatcherAction(const std::string& id, bool)
{
    using namespace librarybook;
    if (id == kTearCatcher) {
        // Input is held until OnVaoFinished; the page and its patch animate together.
        SetGuiLayerCount(1);
        PlayVertexAnimation(kPage, 0.0f);
        PlayVertexAnimation(kPagePatch, 0.0f);
        PlaySfx(kTearSound);
    } else if (id == kTakeCatcher) {
        // Taking the reward finishes the game at once, and FinishGame keeps input held until the
        // leave timer fires.
        GetInventory()->AddItem(kReward, 0.0f, 0.0f, 0.0f, 0.0f, false);
        FinishGame();
        HideObject(kPage, kFade, 0.0f);
    }
}

// Does not check which animation ended; each step sets a fixed value, so a second end gives the
// same result.
void CH2_LibraryBook_MG::OnVaoFinished(VertexAnimObj*)
{
    using namespace librarybook;
    SetGuiLayerCount(0);
    SetSceneBool(kPageTorn, true);
    ShowTornPage(true);
}

void CH2_LibraryBook_MG::FinishGame()
{
    using namespace librarybook;
    SetGuiLayerCount(1);
    // Solved is saved before the leave timer is armed, so a reload goes through the solved case
    // and leaves at once.
    SetGameState(kSolved);
    SaveState();
    AddTimer(kLeaveTimer, kLibraryBookLeaveDelay);
    CompleteHint(kDecoderObjective);
}

void CH2_LibraryBook_MG::OnToolButtonClick(int, MgToolButton*)
{
    using namespace librarybook;
    HideObject(kResetLight, kShortFade, 0.0f);
    HideObject(kResetText, kFade, 0.0f);
    ShowObject(kResetText, kFade, kFade);
    ResetBoard();
}

void CH2_LibraryBook_MG::OnToolButtonEnter(int, MgToolButton*)
{
    using namespace librarybook;
    ShowObject(kResetLight, kShortFade, 0.0f);
}

void CH2_LibraryBook_MG::OnToolButtonLeave(int, MgToolButton*)
{
    using namespace librarybook;
    HideObject(kResetLight, kShortFade, 0.0f);
}

// Relocks every piece, fading the places out and the pieces in over kHoldAfterStep; the board is
// freed and saved only when kResetTimer fires after kResetSettle, with input held in between.
void CH2_LibraryBook_MG::ResetBoard()
{
    using namespace librarybook;
    SetGuiLayerCount(1);
    for (Pazzle* piece : pieces_)
        piece->SetState(kLocked, kHoldAfterStep);
    AddTimer(kResetTimer, kResetSettle);
    PlaySfx(kResetSound);
}

} // namespace Zuvo
