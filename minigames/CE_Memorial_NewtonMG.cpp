/*
 * Runs the pairs game: on load the forty fields are rebuilt from the profile, each card turned
 * face up comes to OnFieldTurned, which pairs it with the card left waiting, saves the grid and
 * starts the win once all are matched. Timers carry the rest: a mismatch turns the waiting cards
 * back, the skip turns every face-down card and joins the win, and the win runs covers close, grid
 * goes, win end and leave in that order. The gui layer count of 1 holds input through these steps;
 * the closed timer and the leave release it.
 */
#include "minigames/CE_Memorial_NewtonMG.h"

#include "app/Ease.h"
#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "minigames/CE_Memorial_NewtonMGKeys.h"
#include "minigames/common/BackCatcherPress.h"
#include "objects/AnimSprite.h"
#include "objects/TextML.h"
#include "scene/AmbientSound.h"

namespace Zuvo {

namespace {

// Index 7 gives the key "CE_Memorial_NewtonMG_FIELD_7_TYPE".
std::u16string FieldKey(int index)
{
    using namespace pairsgame;
    return WidenString(StrFormat(kFieldKeyFormat, index));
}

} // namespace

CE_Memorial_NewtonMG::CE_Memorial_NewtonMG(ZuvoAppBase* app, std::string parentLocation)
    : MiniGameSceneBase(app, std::move(parentLocation), false)
{
    using namespace pairsgame;
    GetRulesText()->SetTextByKey(kTitleKey);
}

// The reset button is made on every load. A first entry moves to playing and builds the grid; a
// solved game rebuilds it with input held and leaves after 0.2 s. Any other state builds no
// fields.
void CE_Memorial_NewtonMG::OnSceneLoaded()
{
    using namespace pairsgame;
    MiniGameSceneBase::OnSceneLoaded();
    PlayAmbient(this, kAmbient, true);
    resetButton_ = std::make_unique<ResetButton>(this);

    switch (GetGameState()) {
    case kNotStarted:
        SetGameState(kPlaying);
        BuildFields();
        break;
    case kPlaying:
        BuildFields();
        break;
    case kSolved:
        HoldInput();
        BuildFields();
        AddTimer(kLeaveTimer, kSolvedLeaveSeconds);
        break;
    default:
        break;
    }
}

void CE_Memorial_NewtonMG::BuildFields()
{
    using namespace pairsgame;
    // The opened flag counts only if the saved marker is set, so a profile with no saved grid
    // starts with no card waiting.
    oneFieldOpened_ = GetSceneBool(kSavedKey, false) && GetSceneBool(kOneFieldOpenedKey, false);
    for (int i = 0; i < kFieldCount; ++i) {
        // Field 23 lies in column 3, row 2: x = 274 + 3 × 81 = 517, y = 95 + 2 × 108 = 311.
        const float x = kFirstColumnX + kColumnStep * static_cast<float>(i % kColumns);
        const float y = kFirstRowY + kRowStep * static_cast<float>(i / kColumns);
        int state = GetSceneInt(FieldKey(i), kFaceDown);
        // A value the game never writes would leave a card that no rule can match: it starts face down.
        if (state < kFaceDown || state > kMatched)
            state = kFaceDown;
        fields_.push_back(std::make_unique<GameField>(this, i, kPictures[static_cast<size_t>(i)], x, y, state));
    }
}

void CE_Memorial_NewtonMG::SaveFields() const
{
    using namespace pairsgame;
    SetSceneBool(kSavedKey, true);
    for (const auto& field : fields_)
        SetSceneInt(FieldKey(field->index), field->state);
    SetSceneBool(kOneFieldOpenedKey, oneFieldOpened_);
}

bool CE_Memorial_NewtonMG::AreAllMatched() const
{
    using namespace pairsgame;
    for (const auto& field : fields_)
        if (field->state != kMatched)
            return false;
    return true;
}

// A partner is searched only while a card is open: the first waiting card other than this one. A
// match leaves both matched and clears the flag. A mismatch leaves both waiting and the flag set,
// holding input until the mismatch timer closes them after 0.5 s. Every turn saves the grid; when
// all are matched the game is solved, input held, and the covers close after 1 s.
void CE_Memorial_NewtonMG::OnFieldTurned(GameField& field)
{
    using namespace pairsgame;
    GameField* partner = nullptr;
    if (oneFieldOpened_) {
        for (const auto& candidate : fields_)
            if (candidate->state == kWaiting && candidate.get() != &field) {
                partner = candidate.get();
                break;
            }
    }
    // A stored flag with no card left waiting makes this card the first of a pair.
    if (!partner) {
        oneFieldOpened_ = true;
        field.state = kWaiting;
        PlaySfx(kFirstCardSound);
    } else {
        PlaySfx(kSecondCardSound);
        // Fields 0 and 6 both show picture 19, so turning them one after the other matches them.
        if (partner->picture == field.picture) {
            field.state = kMatched;
            partner->state = kMatched;
            oneFieldOpened_ = false;
        } else {
            field.state = kWaiting;
            HoldInput();
            AddTimer(kMismatchTimer, kMismatchSeconds);
        }
    }
    SaveFields();
    if (AreAllMatched()) {
        SetGameState(kSolved);
        HoldInput();
        AddTimer(kCoversCloseTimer, kWinStartSeconds);
    }
}

// Matched cards are closed too, so the reset undoes all progress, and the cleared grid is saved.
void CE_Memorial_NewtonMG::CloseAllFields()
{
    using namespace pairsgame;
    oneFieldOpened_ = false;
    for (const auto& field : fields_)
        if (field->state != kFaceDown)
            field->Close();
    SaveFields();
}

// Matched cards stay face up; nothing is saved here.
void CE_Memorial_NewtonMG::CloseWaitingFields()
{
    using namespace pairsgame;
    for (const auto& field : fields_)
        if (field->state == kWaiting)
            field->Close();
    oneFieldOpened_ = false;
}

void CE_Memorial_NewtonMG::MoveElement(const char* id, float speed, float x, float y)
{
    if (BaseGameObj* element = FindObject(id))
        element->MoveWithSpeed(speed, true, x, y);
}

void CE_Memorial_NewtonMG::FadeElement(const char* id)
{
    using namespace pairsgame;
    if (BaseGameObj* element = FindObject(id))
        element->FadeTo(0, kFadeSeconds, EaseLinear);
}

// Both covers go to layer 12 before sliding to their closed spots at 3 units per 1/100 s.
void CE_Memorial_NewtonMG::CloseCoversOverGrid()
{
    using namespace pairsgame;
    for (const char* cover : {kCoverRight, kCoverLeft})
        if (BaseGameObj* element = FindObject(cover))
            element->SetLayer(kCoverLayer);
    MoveElement(kCoverRight, kCoverCloseSpeed, kCoverRightClosed.x, kCoverRightClosed.y);
    MoveElement(kCoverLeft, kCoverCloseSpeed, kCoverLeftClosed.x, kCoverLeftClosed.y);
}

// The cards leave render and take no mouse, while their fields stay. The covers slide on outward,
// the right one from 848 to 968, with the two final parts.
void CE_Memorial_NewtonMG::RemoveGridAndOpen()
{
    using namespace pairsgame;
    PlaySfx(kWinStoneSound);
    for (const auto& field : fields_) {
        field->card->EnableMouse(false);
        RemoveFromRender(field->card);
    }
    FadeElement(kResetBaseText);
    FadeElement(kFinalPatch);
    resetButton_->Hide();
    MoveElement(kCoverRight, kCoverOpenSpeed, kCoverRightOpen.x, kCoverRightOpen.y);
    MoveElement(kCoverLeft, kCoverOpenSpeed, kCoverLeftOpen.x, kCoverLeftOpen.y);
    MoveElement(kFinalRight, kCoverOpenSpeed, kFinalRightOpen.x, kFinalRightOpen.y);
    MoveElement(kFinalLeft, kCoverOpenSpeed, kFinalLeftOpen.x, kFinalLeftOpen.y);
}

// After the last match the win runs: covers close at 1 s, grid goes at 3 s, win end at 4 s, leave
// at 5 s.
void CE_Memorial_NewtonMG::OnTimer(int timerId)
{
    using namespace pairsgame;
    switch (timerId) {
    // A skip during a mismatch has shown every card and holds the input to the end.
    case kMismatchTimer:
        if (GetGameState() == kPlaying)
            CloseWaitingFields();
        break;
    case kClosedTimer:
        if (GetGameState() == kPlaying) {
            SaveFields();
            ReleaseInput();
        }
        break;
    // Cards left waiting stay as they are; only face-down cards turn, silently.
    case kSkipTimer:
        for (const auto& field : fields_)
            if (field->state == kFaceDown)
                field->Turn(true);
        AddTimer(kCoversCloseTimer, kWinStartSeconds);
        break;
    case kCoversCloseTimer:
        CloseCoversOverGrid();
        AddTimer(kGridGoesTimer, kCoversCloseSeconds);
        break;
    case kGridGoesTimer:
        RemoveGridAndOpen();
        AddTimer(kWinEndTimer, kGridGoesSeconds);
        break;
    case kWinEndTimer:
        // The skip's path reaches the solved state only here; the played path already set it.
        SetGameState(kSolved);
        CompleteHint(kSolvedObjective);
        AddTimer(kLeaveTimer, kWinEndSeconds);
        break;
    case kLeaveTimer:
        ReleaseInput();
        PressBackCatcher(*this);
        break;
    default:
        break;
    }
}

// After the base skip, input is held and the skip timer fires after 0.25 s, so a skip leaves the
// scene 5.25 s later.
void CE_Memorial_NewtonMG::Skip()
{
    using namespace pairsgame;
    MiniGameSceneBase::Skip();
    HoldInput();
    AddTimer(kSkipTimer, kSkipSeconds);
}

} // namespace Zuvo
