/*
 * Runs the lair's colour puzzle scene. The loader's elements become the two buttons. On load the
 * scene builds the curtain, the mixture with its three targets and the three bottles, then sets
 * them up by the saved game state. Hanging the weight opens the curtain and starts play. Bottle
 * clicks and the mix and reset buttons change the mixture, and SaveAll stores each change. The
 * last target made, or a skip, holds input and leaves through the back catcher after a timer.
 * SaveAll and LoadAll use the objects that OnSceneLoaded makes.
 */
#include "minigames/CH3_LairTolvaren_MG2.h"

#include "audio/SoundEffectList.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/windows/MgToolButton.h"
#include "minigames/CH3_LairTolvaren_MG2Keys.h"
#include "minigames/common/BackCatcherPress.h"
#include "minigames/common/MiniGameBlocks.h"
#include "objects/AnimSprite.h"
#include "objects/TextML.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/ObjectDescription.h"
#include "scene/SceneObjectServices.h"

namespace Zuvo {

namespace {

using LairTolvaren2Game = CH3_LairTolvaren_MG2;

constexpr float kLairTolvaren2TitleSizeFactor = 0.85f;
constexpr float kLairTolvaren2TitleRelativeY = 0.3f;
constexpr float kResetPressSeconds = 0.5f;
constexpr int kCurtainLayer = 9;

constexpr float kClothDelay = 0.8f;
constexpr float kLairTolvaren2ResetHoldSeconds = 0.5f;
constexpr float kResetPourSeconds = 0.4f;
constexpr float kMixSeconds = 0.5f;
constexpr float kLeaveAfterWin = 4.0f;
constexpr float kLeaveAfterSkip = 2.7f;
constexpr float kLeaveAtOnce = 0.2f;
constexpr float kSkipColourSeconds = 0.5f;

struct TargetRow {
    const char16_t* animation;
    LairTolvaren2Game::Colour colour;
};
constexpr TargetRow kTargets[] = {
    {colourmix::kLeftTargetAnimation, {192, 0, 192, 255}},
    {colourmix::kMiddleTargetAnimation, {255, 128, 128, 255}},
    {colourmix::kRightTargetAnimation, {255, 255, 0, 255}},
};

struct BottleRow {
    LairTolvaren2Game::Channel channel;
    const char* liquid;
    float x;
    float y;
};
constexpr BottleRow kBottles[LairTolvaren2Game::kBottleCount] = {
    {LairTolvaren2Game::kRed, colourmix::kRedLiquid, 468.0f, 375.0f},
    {LairTolvaren2Game::kGreen, colourmix::kGreenLiquid, 668.0f, 375.0f},
    {LairTolvaren2Game::kBlue, colourmix::kBlueLiquid, 868.0f, 375.0f},
};

} // namespace

CH3_LairTolvaren_MG2::CH3_LairTolvaren_MG2(ZuvoAppBase* app, std::string parent)
    : MiniGameSceneBase(app, std::move(parent), false)
{
}

BaseGameObj* CH3_LairTolvaren_MG2::CreateObject(const std::string& id, const ObjectDescription& description)
{
    using namespace colourmix;
    // Matched by substring, so any element id that contains the fragment becomes this button; if
    // two match, the one made last is kept.
    if (id.find(kResetButtonFragment) != std::string::npos) {
        resetButton_ = new MgToolButton(id, this, this, description, 0);
        return resetButton_;
    }
    if (id.find(kMixButtonFragment) != std::string::npos) {
        mixButton_ = new MgToolButton(id, this, this, description, 0);
        return mixButton_;
    }
    // Other pictures are the loader's plain ones; a zone (the way back) is still a zone.
    return description.type == "Picture" ? nullptr : HoGameScene::CreateObject(id, description);
}

void CH3_LairTolvaren_MG2::TitlePanel()
{
    using namespace colourmix;
    TextML* title = GetRulesText();
    title->SetTextByKey(kPanelTitle);
    // The font is 85% of the text box's height: a box 40 high gives a font of 34.
    title->SetFontSize(title->sizeY * kLairTolvaren2TitleSizeFactor);
    // Detached first so it can be attached to the panel instead, at a relative y of 0.3.
    title->Detach();
    title->AttachToSnapped(GetPanel(), 0.0f, kLairTolvaren2TitleRelativeY, false, false, false);
}

void CH3_LairTolvaren_MG2::OnSceneLoaded()
{
    using namespace colourmix;
    MiniGameSceneBase::OnSceneLoaded();
    TitlePanel();
    PlayAmbient(this, kAmbient, true);

    if (resetButton_) {
        if (BaseGameObj* label = FindObject(kResetLabel)) {
            // The label keeps its place: its world position is turned into the button's local
            // frame before it is attached.
            const FPoint at = resetButton_->WorldToLocal(label->x, label->y);
            label->AttachTo(resetButton_, false, true, true, true, at.x, at.y);
        }
        resetButton_->SetPressTime(kResetPressSeconds);
    }

    curtain_ = CreateSceneVao(this, kCurtainAnimation);
    curtain_->SetListener(this);
    curtain_->SetLayer(kCurtainLayer);

    mixture_ = new MixObj(this, FindAnimSprite(kMixturePicture));
    // Targets are added in kTargets order, so their indexes, and the keys saved with them, are 0
    // left, 1 middle and 2 right.
    for (const TargetRow& target : kTargets)
        mixture_->AddTarget(target.colour, CreateSceneVao(this, target.animation));
    for (int index = 0; index < kBottleCount; ++index) {
        const BottleRow& row = kBottles[index];
        // A bottle's index is its place in kBottles and in its saved key. Its liquid picture may
        // be null when the element is missing.
        bottles_[index] = new GameObj(this, index, row.channel, FindAnimSprite(row.liquid), row.x, row.y);
    }

    switch (GetGameState()) {
    // A first visit clears the mixture, lays the drop area for the weight and saves the empty
    // puzzle.
    case kNotStarted:
        mixture_->Reset(0.0f);
        new ApplyObj(this);
        SaveAll();
        break;
    case kPlaying:
        // The curtain was opened on an earlier visit: it is held on its last frame and the cover
        // hidden, with no sound.
        HoldVertexAnimationFrame(*curtain_, 0.0f, true);
        if (BaseGameObj* cover = FindObject(kCover))
            cover->SetAlpha(0);
        LoadAll();
        break;
    case kSolved:
        // A solved puzzle shows its saved targets and leaves almost at once, with input held.
        HoldInputToTheEnd();
        LoadAll();
        AddTimer(kLeaveTimer, kLeaveAtOnce);
        break;
    default:
        break;
    }
}

void CH3_LairTolvaren_MG2::SaveAll() const
{
    mixture_->SaveTargets();
    for (const GameObj* bottle : bottles_)
        bottle->Save();
}

void CH3_LairTolvaren_MG2::LoadAll()
{
    // Bottles load first, each setting its channel of the mixture. The single ApplyColour after
    // the targets then tints the picture with all three channels.
    for (GameObj* bottle : bottles_)
        bottle->Load();
    mixture_->LoadTargets();
    mixture_->ApplyColour(0.0f);
}

void CH3_LairTolvaren_MG2::HangWeight()
{
    using namespace colourmix;
    CompleteHint(kWeightObjective);
    GetInventory()->ConsumeHeldItem();
    if (BaseGameObj* cover = FindObject(kCover))
        cover->SetAlpha(0);
    // Until the curtain is open; a curtain with no animation to play would never report its end.
    if (PlayVertexAnimationObject(*curtain_, 0.0f) > 0.0f)
        SetGuiLayerCount(1);
    PlaySfx(kWeightSound);
    // The cloth sound comes 0.8 seconds after the weight sound, through the cloth timer.
    AddTimer(kClothTimer, kClothDelay);
    // The next load takes the playing branch, which holds the curtain open.
    SetGameState(kPlaying);
}

void CH3_LairTolvaren_MG2::OnVaoFinished(VertexAnimObj* object)
{
    // Ends the input hold set in HangWeight; other finished animations, such as the targets, do
    // not release input here.
    if (object == curtain_)
        SetGuiLayerCount(0);
}

void CH3_LairTolvaren_MG2::HoldInput(float seconds)
{
    SetGuiLayerCount(1);
    SetGuiLayerCountLater(0, seconds);
}

void CH3_LairTolvaren_MG2::EmptyBottles(float seconds)
{
    for (GameObj* bottle : bottles_)
        bottle->SetLevel(0, seconds);
}

void CH3_LairTolvaren_MG2::ResetPuzzle()
{
    using namespace colourmix;
    PlaySfx(kResetSound);
    // Input is held 0.5 seconds, a little longer than the 0.4-second drain, so no click lands
    // while the liquid sinks.
    HoldInput(kLairTolvaren2ResetHoldSeconds);
    EmptyBottles(kResetPourSeconds);
    // Every target made so far is undone too, not only the current mixture.
    mixture_->Reset(kResetPourSeconds);
}

void CH3_LairTolvaren_MG2::OnToolButtonClick(int, MgToolButton* button)
{
    // Buttons are told apart by pointer; the button id is not used.
    if (button == resetButton_)
        ResetPuzzle();
    else if (button == mixButton_)
        mixture_->CheckMix(kMixSeconds);
    // Saved after either button, so a reset or a newly made target is kept when the scene is left.
    SaveAll();
}

void CH3_LairTolvaren_MG2::OnAllTargetsMade()
{
    using namespace colourmix;
    CompleteHint(kSolvedObjective);
    SetGameState(kSolved);
    // A solved puzzle is not to be undone by a reset while the scene is on its way out.
    HoldInputToTheEnd();
    // The leave comes 4 seconds later, after the last target's animation has started.
    AddTimer(kLeaveTimer, kLeaveAfterWin);
}

void CH3_LairTolvaren_MG2::OnTimer(int timerId)
{
    using namespace colourmix;
    if (timerId == kLeaveTimer)
        PressBackCatcher(*this);
    else if (timerId == kClothTimer)
        PlaySfx(kClothSound);
}

void CH3_LairTolvaren_MG2::Skip()
{
    using namespace colourmix;
    MiniGameSceneBase::Skip();
    HoldInputToTheEnd();
    CompleteHint(kSolvedObjective);
    // Every target is made with its animation playing, then saved, and the scene is left 2.7
    // seconds later.
    mixture_->CompleteAll(kSkipColourSeconds);
    SaveAll();
    AddTimer(kLeaveTimer, kLeaveAfterSkip);
}

CH3_LairTolvaren_MG2::ApplyObj::ApplyObj(CH3_LairTolvaren_MG2* game)
    : StartItemDropArea(game, colourmix::kWeightItem, colourmix::kNeedWeightRemark), game_(game)
{
}

// An incomplete weight is any other item.
bool CH3_LairTolvaren_MG2::ApplyObj::IsStartItem(const std::u16string& held) const
{
    using namespace colourmix;
    // Both the item's name and a complete weight in the inventory are needed; a weight that lacks
    // a piece is not taken.
    return held == kWeightItem && game_->GetInventory()->HasCompleteItem(kWeightItem);
}

void CH3_LairTolvaren_MG2::ApplyObj::OnStartItem()
{
    game_->HangWeight();
    // The drop area removes itself after one use, so the weight is hung only once.
    Remove();
}

} // namespace Zuvo
