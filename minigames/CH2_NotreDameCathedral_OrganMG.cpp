/*
 * Runs the cathedral organ puzzle's scene around a GameObj that holds the levels, keys and notes:
 * scene elements are routed into that object as they are created, and on load the scene restores
 * the stage saved in its game state. Two items are given first through one drop area; then each
 * level's melody is demonstrated and the player answers on the keys, and when the key timer fires
 * the scene advances, restarts the level or wins. The win holds input, opens a cover after a delay
 * and makes the letter and the note live. The game becomes solved once the reward has been taken
 * and the note read.
 */
#include "minigames/CH2_NotreDameCathedral_OrganMG.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/windows/MgToolButton.h"
#include "minigames/CH2_NotreDameCathedral_OrganMGKeys.h"
#include "minigames/common/BackCatcherPress.h"
#include "minigames/common/MiniGameBlocks.h"
#include "objects/MagicParticleEffect.h"
#include "objects/TextML.h"
#include "objects/VertexAnimObj.h"
#include "objects/VertexAnimationEntry.h"
#include "resources/Profile.h"
#include "scene/AmbientSound.h"
#include "scene/MotionCatcher.h"
#include "scene/ObjectDescription.h"

namespace Zuvo {

namespace {

using NotreDameCathedralOrganGame = CH2_NotreDameCathedral_OrganMG;

constexpr int kNotreDameCathedralOrganDustLayer = 7;
constexpr int kNotreDameCathedralOrganDustLoopMode = 1;
constexpr float kNotreDameCathedralOrganDustStart = 10.0f;
constexpr int kNotreDameCathedralOrganCoverLayer = 21;
constexpr int kComicPageLayer = 2;
constexpr int kNotreDameCathedralOrganShown = 255;
constexpr float kOverlayFade = 0.5f;
constexpr float kSymbolsFade = 0.25f;
constexpr float kLevelFade = 0.5f;
constexpr float kDemoDelay = 1.0f;
constexpr float kDemoAfterNoteDelay = 0.2f;
constexpr float kWinReplayDelay = 0.25f;
constexpr float kCoverDelay = 5.0f;
constexpr float kNotreDameCathedralOrganResetSeconds = 0.7f;
constexpr float kSkipSolvedSeconds = 0.9f;
constexpr float kNotreDameCathedralOrganLeaveAtOnceDelay = 0.2f;
constexpr float kNotreDameCathedralOrganLeaveDelay = 1.0f;
constexpr int kNotreDameCathedralOrganLinear = 0;

} // namespace

// gameObj_ is built here, before the scene's elements are created, because CreateObject routes
// keys and notes into it.
NotreDameCathedralOrganGame::CH2_NotreDameCathedral_OrganMG(ZuvoAppBase* app, std::string parent)
    : MiniGameSceneBase(app, std::move(parent), true), gameObj_(new GameObj(this))
{
}

BaseGameObj* NotreDameCathedralOrganGame::CreateObject(const std::string& id, const ObjectDescription& description)
{
    using namespace organgame;
    const auto has = [&id](const char* fragment) { return id.find(fragment) != std::string::npos; };
    const int index = ParseIndexSuffix(id, 4, 2);
    // A number outside the organ's keys is a description fault: the element stays a plain picture.
    if (has(kKeyFragment)) {
        // The key fragment is tested first, so an id that also carries another fragment is treated
        // as a key.
        if (GameObj::OrganButton* key = gameObj_->FindButton(index))
            return ApplySpriteDesc(key, description);
    } else if (has(kSymbolFragment) || has(kColourFragment)) {
        if (GameObj::OrganNote* note = gameObj_->FindNote(index)) {
            // Symbols and colours start hidden; a note patch keeps the alpha from its description.
            AnimSprite* sprite = ApplySpriteDesc(has(kSymbolFragment) ? note->GetSymbol() : note->GetColour(), description);
            sprite->SetAlpha(0);
            return sprite;
        }
    } else if (has(kPatchFragment)) {
        if (GameObj::OrganNote* note = gameObj_->FindNote(index))
            return ApplySpriteDesc(note, description);
    } else if (has(kLampFragment)) {
        AnimSprite* lamp = CreateSpriteFromDesc(this, description);
        lamp->SetAlpha(0);
        return lamp;
    } else if (has(kResetFragment)) {
        // Kept so the click handler can tell the reset apart and so the button can be made inert.
        resetButton_ = new MgToolButton(id, this, this, description, 0);
        return resetButton_;
    }
    return HoGameScene::CreateObject(id, description);
}

void NotreDameCathedralOrganGame::OnSceneLoaded()
{
    using namespace organgame;
    MiniGameSceneBase::OnSceneLoaded();
    GetRulesText()->SetTextByKey(kPanelTitle);
    PlayAmbient(this, kAmbient, true);
    comicShown_ = false;
    if (MagicParticleEffect* dust = AddParticleEffect(kDust, kNotreDameCathedralOrganDustLayer, kNotreDameCathedralOrganDustLoopMode, 0))
        dust->StartAtInterval1(kNotreDameCathedralOrganDustStart);
    // The pressed look of the reset starts hidden and is linked to the button only when both
    // exist.
    if (BaseGameObj* pushed = FindObject(kResetPushed)) {
        pushed->SetAlpha(0);
        if (resetButton_)
            resetButton_->SetLinkedObject(pushed);
    }
    gameObj_->InitLevels();

    // The cover sits on layer 21 above the board, and its end reaches OnVaoFinished.
    cover_ = CreateSceneVao(this, kCoverAnimation);
    cover_->SetLayer(kNotreDameCathedralOrganCoverLayer);
    cover_->SetListener(this);
    // Comic pages start invisible on layer 2; their ends also reach OnVaoFinished, which ignores
    // them.
    for (const char16_t* name : kComicPages) {
        VertexAnimObj* page = CreateSceneVao(this, name);
        page->SetLayer(kComicPageLayer);
        page->SetListener(this);
        page->SetAlpha(0);
        comicPages_.push_back(page);
    }
    // The letter takes no clicks until the cover opens or a finished game is reloaded.
    SetLetterActive(false);

    switch (GetGameState()) {
    case kNotStarted:
        DisableNoteCatcher();
        // Each overlay over a missing slot shows only while its item has not been given, and the
        // first level's symbols show only once the note is in.
        SetAlphaOf(kWithoutNote, GetSceneBool(kNoteInserted, false) ? 0 : kNotreDameCathedralOrganShown);
        SetAlphaOf(kWithoutKey, GetSceneBool(kButtonInserted, false) ? 0 : kNotreDameCathedralOrganShown);
        ShowCoverFrame(false);
        new ApplyObj(this);
        gameObj_->SaveState();
        gameObj_->LoadState();
        if (const GameObj::OrganLevel* first = gameObj_->FindLevel(0); first && first->symbols)
            first->symbols->SetAlpha(GetSceneBool(kNoteInserted, false) ? kNotreDameCathedralOrganShown : 0);
        break;
    case kPlaying:
        // Armed before the level is restored, so that it plays the restored level.
        gameObj_->StartMelodyDemo(true, kDemoDelay);
        DisableNoteCatcher();
        ShowCoverFrame(false);
        for (const char* id : {kWithoutNote, kWithoutKey, kResetBase})
            SetAlphaOf(id, 0);
        gameObj_->LoadState();
        break;
    case kSolved:
        DisableNoteCatcher();
        // A solved game is reloaded with input held and leaves again after 0.2 s.
        SetGuiLayerCount(1);
        gameObj_->LoadState();
        AddTimer(kLeaveTimer, kNotreDameCathedralOrganLeaveAtOnceDelay);
        break;
    case kFinishedOpen:
        // The note catcher stays live until the note is read; once it has been read, the paper is
        // hidden.
        if (GetSceneBool(kNoteRead, false)) {
            DisableNoteCatcher();
            HideObject(kNotePaper, 0.0f, 0.0f);
        } else {
            EnableNoteCatcher();
        }
        // The cover is shown at its last frame, already open.
        ShowCoverFrame(true);
        for (const char* id : {kWithoutNote, kWithoutKey, kResetBase})
            SetAlphaOf(id, 0);
        SetResetActive(false);
        gameObj_->LoadState();
        gameObj_->DisableButtons();
        // A letter already taken must not be offered a second time.
        if (GetSceneBool(kItemTaken, false))
            HideObject(kLetter, 0.0f, 0.0f);
        else
            SetLetterActive(true);
        break;
    default:
        break;
    }
}

void NotreDameCathedralOrganGame::OnTimer(int timerId)
{
    using namespace organgame;
    switch (timerId) {
    case kKeyTimer:
        OnKeyEvaluated();
        break;
    case kCoverTimer:
        OpenCover();
        break;
    case kFinishedTimer:
        SetGameState(kSolved);
        CompleteHint(kLetterObjective);
        CompleteHint(kNoteReadObjective);
        AddTimer(kLeaveTimer, kNotreDameCathedralOrganLeaveDelay);
        break;
    case kLeaveTimer:
        PressBackCatcher(*this);
        break;
    default:
        break;
    }
}

// Runs when the key timer fires. After the state check, outcomes are tested in order: a finished
// level below the last moves on and plays the next demo; the finished last level wins; a
// still-valid attempt releases input; anything else restarts the same level with its demo and a
// remark. The levels are saved in every case.
void NotreDameCathedralOrganGame::OnKeyEvaluated()
{
    using namespace organgame;
    // A skip may come between a key and its evaluation; the skip has shown the win already.
    if (GetGameState() != kPlaying)
        return;
    const int level = gameObj_->GetCurrentLevel();
    // A complete last level skips this branch, so IsSolved below is true for it.
    if (gameObj_->IsLevelComplete() && level != kLastLevel) {
        gameObj_->FindLevel(level)->Hide(kLevelFade);
        gameObj_->NextLevel(kLevelFade);
        gameObj_->StartMelodyDemo(true, kDemoDelay);
    } else if (IsSolved()) {
        StartWinSequence();
    } else if (gameObj_->IsAttemptValid()) {
        // The only branch that releases input here.
        SetGuiLayerCount(0);
    } else {
        gameObj_->FindLevel(level)->Hide(kLevelFade);
        // Setting the current level again restarts it after the hide.
        gameObj_->SetLevel(level, kLevelFade);
        gameObj_->StartMelodyDemo(true, kDemoDelay);
        ShowRemark(kWrongKeyRemark, 0.0f);
    }
    gameObj_->SaveState();
}

// Buttons and reset go inert and the state becomes finished open before the silent replay; in the
// replay slot the scene then leaves before the cover timer fires.
void NotreDameCathedralOrganGame::StartWinSequence()
{
    using namespace organgame;
    SetResetActive(false);
    gameObj_->DisableButtons();
    PlaySfx(kWinSound);
    AddTimer(kCoverTimer, kCoverDelay);
    SetGameState(kFinishedOpen);
    // The last melody once more, silent; the input stays held until the cover has opened.
    gameObj_->StartMelodyDemo(false, kWinReplayDelay);
    LeaveForReplay();
}

// Jumps to the last level shown solved, then follows the same steps as StartWinSequence and also
// saves the levels; the input held here comes back when the cover opens.
void NotreDameCathedralOrganGame::Skip()
{
    using namespace organgame;
    MiniGameSceneBase::Skip();
    SetGuiLayerCount(1);
    gameObj_->SetLevel(kLastLevel, 0.0f);
    gameObj_->ShowSolved(kSkipSolvedSeconds);
    SetGameState(kFinishedOpen);
    LeaveForReplay();
    gameObj_->DisableButtons();
    gameObj_->SaveState();
    SetResetActive(false);
    AddTimer(kCoverTimer, kCoverDelay);
    PlaySfx(kWinSound);
    gameObj_->StartMelodyDemo(false, kWinReplayDelay);
}

// A game replayed from the extras ends at its win, without the reward.
void NotreDameCathedralOrganGame::LeaveForReplay()
{
    if (Profile::GetInstance()->GetCurrentSlot() == kReplaySlot)
        PressBackCatcher(*this);
}

void NotreDameCathedralOrganGame::OpenCover()
{
    using namespace organgame;
    // Fires kCoverDelay (5 s) after the win; the letter and the note catcher become live as the
    // cover animation starts.
    SetLetterActive(true);
    SetResetActive(false);
    EnableNoteCatcher();
    PlaySfx(kCoverSound);
    cover_->PlayAnimation(0.0f);
    // Without its animation the cover never reports its end; the input comes back at once.
    if (!cover_->animation)
        SetGuiLayerCount(0);
}

void NotreDameCathedralOrganGame::OnVaoFinished(VertexAnimObj* object)
{
    // Only the cover's end releases the input held since the win.
    if (object == cover_)
        SetGuiLayerCount(0);
}

void NotreDameCathedralOrganGame::ShowCoverFrame(bool last)
{
    // A 24-frame cover is shown at frame 23 when last; without an animation it uses frame 0. It is
    // started at that frame and stopped at once, so the cover rests there.
    const int frames = cover_->animation ? cover_->animation->frameCount : 1;
    cover_->PlayAnimation(last ? static_cast<float>(frames - 1) : 0.0f);
    cover_->StopAnimation(false);
}

void NotreDameCathedralOrganGame::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace organgame;
    // Other items taken in the scene are ignored.
    if (item != kReward)
        return;
    CompleteHint(kLetterObjective);
    SetSceneBool(kItemTaken, true);
    FinishWhenDone();
}

void NotreDameCathedralOrganGame::FinishWhenDone()
{
    using namespace organgame;
    // Runs the finished step directly, not through a timer, and only when both flags are set; with
    // one set nothing happens.
    if (GetSceneBool(kItemTaken, false) && GetSceneBool(kNoteRead, false))
        OnTimer(kFinishedTimer);
}

void NotreDameCathedralOrganGame::OnToolButtonClick(int, MgToolButton* button)
{
    // Before both items are in there is no melody to start over (the button may stick out below
    // the drop area).
    if (button != resetButton_ || GetGameState() != kPlaying)
        return;
    // Input is held for the reset and the demo that follows.
    SetGuiLayerCount(1);
    gameObj_->ResetLevel(kNotreDameCathedralOrganResetSeconds);
    gameObj_->SaveState();
    gameObj_->StartMelodyDemo(true, kDemoDelay);
}

bool NotreDameCathedralOrganGame::IsSolved() const
{
    return gameObj_->IsLevelComplete() && gameObj_->GetCurrentLevel() == kLastLevel;
}

void NotreDameCathedralOrganGame::SaveState() const
{
    gameObj_->SaveState();
}

void NotreDameCathedralOrganGame::LoadState()
{
    gameObj_->LoadState();
}

void NotreDameCathedralOrganGame::DisableNoteCatcher()
{
    using namespace organgame;
    if (MotionCatcher* catcher = FindMotionCatcher(kNoteCatcher))
        catcher->Disable(true);
}

void NotreDameCathedralOrganGame::EnableNoteCatcher()
{
    using namespace organgame;
    if (MotionCatcher* catcher = FindMotionCatcher(kNoteCatcher))
        catcher->Enable();
}

void NotreDameCathedralOrganGame::SetLetterActive(bool active)
{
    using namespace organgame;
    if (BaseGameObj* letter = FindObject(kLetter))
        letter->EnableMouse(active);
}

void NotreDameCathedralOrganGame::SetResetActive(bool active)
{
    if (resetButton_)
        resetButton_->EnableMouse(active);
}

void NotreDameCathedralOrganGame::SetAlphaOf(const char* id, int alpha)
{
    if (BaseGameObj* object = FindObject(id))
        object->SetAlpha(alpha);
}

// ---- The drop area ----

CH2_NotreDameCathedral_OrganMG::ApplyObj::ApplyObj(CH2_NotreDameCathedral_OrganMG* game)
    : StartItemDropArea(game, organgame::kNoteItem, organgame::kMissingItemRemark), game_(game) {}

bool NotreDameCathedralOrganGame::ApplyObj::IsStartItem(const std::u16string& held) const
{
    using namespace organgame;
    // Either item is accepted here; OnStartItem tells them apart.
    return held == kNoteItem || held == kOrganKeyItem;
}

void NotreDameCathedralOrganGame::ApplyObj::OnStartItem()
{
    using namespace organgame;
    // The objective, overlay and sound all depend on which item is held, so it is checked before
    // ConsumeHeldItem.
    const bool note = game_->GetInventory()->GetHeldItem() == kNoteItem;
    game_->CompleteHint(note ? kNoteObjective : kOrganKeyObjective);
    game_->GetInventory()->ConsumeHeldItem();
    if (note) {
        if (BaseGameObj* overlay = game_->FindObject(kWithoutNote))
            overlay->FadeTo(0, kOverlayFade, kNotreDameCathedralOrganLinear);
        if (const GameObj::OrganLevel* first = game_->gameObj_->FindLevel(0); first && first->symbols) {
            // Pending timers on the symbols are cleared before their fade-in.
            first->symbols->KillAllTimers();
            first->symbols->FadeTo(kNotreDameCathedralOrganShown, kSymbolsFade, kNotreDameCathedralOrganLinear);
        }
        SetSceneBool(kNoteInserted, true);
        PlaySfx(kInsertNoteSound);
    } else {
        if (BaseGameObj* overlay = game_->FindObject(kWithoutKey))
            overlay->FadeTo(0, kOverlayFade, kNotreDameCathedralOrganLinear);
        SetSceneBool(kButtonInserted, true);
        PlaySfx(kInsertKeySound);
    }
    // With only one item in, the drop area stays to take the other.
    if (!game_->BothItemsInserted())
        return;
    if (BaseGameObj* overlay = game_->FindObject(kWithoutKey))
        overlay->FadeTo(0, kOverlayFade, kNotreDameCathedralOrganLinear);
    game_->SetGameState(kPlaying);
    Remove();
    // The demo starts after 0.2 s when the note was given last and after 1 s when the key was.
    game_->gameObj_->StartMelodyDemo(true, note ? kDemoAfterNoteDelay : kDemoDelay);
}

bool NotreDameCathedralOrganGame::BothItemsInserted() const
{
    using namespace organgame;
    return GetSceneBool(kNoteInserted, false) && GetSceneBool(kButtonInserted, false);
}

} // namespace Zuvo
