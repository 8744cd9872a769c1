/*
 * Builds and drives the ship's suspended-weight game. The constructor makes four ActionObj
 * buttons, and CreateObject hands the loaded button, light and pushed pictures to them.
 * OnSceneLoaded creates the rope animation, the ship and the weights from a fixed table, then
 * shows the not-started, playing or solved state stored for the scene. Before the start item is
 * given, the ship sits clipped in its berth; ApplyObj sails it onto the rail and sets the game to
 * playing. Timers chain the ship's finishing moves, layout saves, the win and the leave, and
 * winStarted_ keeps a win, including one caused by Skip, from starting twice.
 */
#include "minigames/Chapter1_Ship_SuspendedWeight_MiniGame.h"

#include "audio/SoundEffectList.h"
#include "hud/inventory/InventoryPanel.h"
#include "minigames/Chapter1_Ship_SuspendedWeight_MiniGameKeys.h"
#include "minigames/common/BackCatcherPress.h"
#include "minigames/common/MiniGameBlocks.h"
#include "objects/TextML.h"
#include "objects/VertexAnimObj.h"
#include "resources/Profile.h"
#include "scene/AmbientSound.h"
#include "scene/ObjectDescription.h"

namespace Zuvo {
namespace {

using ShipSuspendedWeightGame = Chapter1_Ship_SuspendedWeight_MiniGame;

constexpr char16_t kShipSuspendedWeightAmbient[] = u"Res/Sounds/Music/ambients_ch1/ship.ogg";
constexpr int kRopeLayer = 24;
// The rules title's font is set to 0.84 of the text's height and attached to the panel at a
// relative y of 0.3.
constexpr float kShipSuspendedWeightTitleSizeFactor = 0.84f;
constexpr float kShipSuspendedWeightTitleRelativeY = 0.3f;

// Each weight's kind, picture, and homeSlot, the slot it starts on. The eight home slots in the
// table are all different.
struct WeightRow {
    int kind;
    const char16_t* image;
    int homeSlot;
};
constexpr WeightRow kWeights[ShipSuspendedWeightGame::kWeightCount] = {
    {ShipSuspendedWeightGame::kAir, u"IMAGE_CH1-Ship-SuspendedWeightMG_air-1-weight_f", 6},
    {ShipSuspendedWeightGame::kAir, u"IMAGE_CH1-Ship-SuspendedWeightMG_air-2-weight_f", 0},
    {ShipSuspendedWeightGame::kAir, u"IMAGE_CH1-Ship-SuspendedWeightMG_air-3-weight_f", 2},
    {ShipSuspendedWeightGame::kAir, u"IMAGE_CH1-Ship-SuspendedWeightMG_air-4-weight_f", 1},
    {ShipSuspendedWeightGame::kWater, u"IMAGE_CH1-Ship-SuspendedWeightMG_water-1-weight_f", 9},
    {ShipSuspendedWeightGame::kWater, u"IMAGE_CH1-Ship-SuspendedWeightMG_water-2-weight_f", 8},
    {ShipSuspendedWeightGame::kWater, u"IMAGE_CH1-Ship-SuspendedWeightMG_water-3-weight_f", 3},
    {ShipSuspendedWeightGame::kWater, u"IMAGE_CH1-Ship-SuspendedWeightMG_water-4-weight_f", 7},
};

// The ship waits in its berth until it is given: its picture is cut to the berth.
constexpr float kBerthX = 645.0f;
constexpr float kBerthY = 471.0f;
// While the ship is in the berth, its picture is clipped to a 200 by 317 rectangle at 670,464;
// OnStartItem widens the clip.
constexpr float kBerthClipX = 670.0f;
constexpr float kBerthClipY = 464.0f;
constexpr float kBerthClipWidth = 200.0f;
constexpr float kBerthClipHeight = 317.0f;

// Given, the ship sails out of the berth onto the rail.
constexpr char kShipSuspendedWeightInsertSound[] = "ch1_ship/insert_wood";
// Sailing out takes 0.8 s: the wheel, ship and waves fade in, the ship moves to 649,583, and input
// returns once this ends.
constexpr float kSailOutSeconds = 0.8f;
constexpr float kShipSuspendedWeightButtonShowSeconds = 0.4f;
constexpr float kRailStartX = 649.0f;
constexpr float kShipSuspendedWeightRailY = 583.0f;

// The ship sinks back from the hooks, and the player's clicks come back a little later.
constexpr float kSinkSeconds = 0.4f;
constexpr float kInputBackSeconds = 0.5f;
// A solved board wins 0.6 s after its last hang and leaves 3 s after the win. A skip wins after
// 0.9 s, and a reloaded solved scene leaves after 0.2 s.
constexpr float kWinAfterHangSeconds = 0.6f;
constexpr float kLeaveAfterLoadSeconds = 0.2f;
constexpr float kLeaveAfterWinSeconds = 3.0f;
constexpr float kWinAfterSkipSeconds = 0.9f;
constexpr float kSkipFadeSeconds = 0.8f;
constexpr float kSkipShowSeconds = 0.9f;

} // namespace

// The buttons exist before loading so that CreateObject can hand the loaded pictures to them; each
// is bound to its handler through a member pointer.
Chapter1_Ship_SuspendedWeight_MiniGame::Chapter1_Ship_SuspendedWeight_MiniGame(ZuvoAppBase* app, std::string parent)
    : MiniGameSceneBase(app, std::move(parent), false),
      resetButton_(new ActionObj(this, &ShipSuspendedWeightGame::OnResetPressed)),
      takeButton_(new ActionObj(this, &ShipSuspendedWeightGame::OnTakePressed)),
      leftButton_(new ActionObj(this, &ShipSuspendedWeightGame::OnLeftPressed)),
      rightButton_(new ActionObj(this, &ShipSuspendedWeightGame::OnRightPressed))
{
    ResetOccupancy();
}

BaseGameObj* Chapter1_Ship_SuspendedWeight_MiniGame::CreateObject(const std::string& id,
                                                                  const ObjectDescription& description)
{
    const auto has = [&id](const char* fragment) { return id.find(fragment) != std::string::npos; };
    if (has("-weight_f"))
        return HoGameScene::CreateObject(id, description);
    struct ButtonParts {
        const char* name;
        ActionObj* button;
    };
    // The id fragment picks the part: name_f is the button, name-light_f its light, and
    // name-push_f its pushed picture. For example, an id containing reset-button-light_f fills the
    // reset button's light.
    for (const ButtonParts& parts : {ButtonParts{"left-button", leftButton_}, ButtonParts{"right-button", rightButton_},
                                     ButtonParts{"top-button", takeButton_}, ButtonParts{"reset-button", resetButton_}}) {
        const std::string name = parts.name;
        if (has((name + "_f").c_str()))
            return ApplySpriteDesc(parts.button, description);
        if (has((name + "-light_f").c_str()))
            return ApplySpriteDesc(parts.button->GetLight(), description);
        if (has((name + "-push_f").c_str()))
            return ApplySpriteDesc(parts.button->GetPushed(), description);
    }
    // Other pictures are the loader's plain ones; a zone (the way back) is still a zone.
    return description.type == "Picture" ? nullptr : HoGameScene::CreateObject(id, description);
}

void Chapter1_Ship_SuspendedWeight_MiniGame::OnSceneLoaded()
{
    using namespace shipweights;
    MiniGameSceneBase::OnSceneLoaded();
    PlayAmbient(this, kShipSuspendedWeightAmbient, true);

    TextML* title = GetRulesText();
    title->SetTextByKey(kTitleText);
    title->SetFontSize(title->sizeY * kShipSuspendedWeightTitleSizeFactor);
    title->Detach();
    title->AttachToSnapped(GetPanel(), 0.0f, kShipSuspendedWeightTitleRelativeY, false, false, false);

    cover_ = FindObject(kCover);
    // Placeholder pictures found in the scene are hidden; missing ones are skipped.
    for (const char* placeholder : kWeightPlaceholders)
        if (BaseGameObj* picture = FindObject(placeholder))
            picture->SetAlpha(0);

    rope_ = CreateSceneVao(this, kRopeAnimation);
    rope_->SetLayer(kRopeLayer);
    rope_->SetListener(this);
    ship_ = new ShipObj(this);
    for (int index = 0; index < kWeightCount; ++index) {
        const WeightRow& row = kWeights[index];
        weights_[index] = new WeightObj(this, index, row.kind, row.homeSlot, row.image);
    }

    if (Profile::GetInstance()->GetCurrentSlot() == kReplaySlot) {
        // A replay from the extras starts from the start layout, whatever an earlier replay left.
        ship_->SetPos(kBerthX, kBerthY);
        // Saving right after placing the ship in its berth overwrites whatever layout an earlier
        // replay stored.
        SaveLayout();
    }

    // Any state other than not started or playing is treated as solved.
    switch (GetGameState()) {
    case kNotStarted:
        ShowNotStarted();
        break;
    case kPlaying:
        ShowPlaying();
        break;
    default:
        ShowSolvedThenLeave();
        break;
    }
}

void Chapter1_Ship_SuspendedWeight_MiniGame::ShowNotStarted()
{
    resetButton_->SetAlpha(0);
    resetButton_->GetLight()->SetAlpha(0);
    resetButton_->GetPushed()->SetAlpha(0);
    ship_->GetPicture()->SetClipRect(kBerthClipX, kBerthClipY, kBerthClipWidth, kBerthClipHeight);
    ship_->SetPos(kBerthX, kBerthY);
    ship_->GetWheel()->SetAlpha(0);
    ship_->GetWaves()->SetAlpha(0);
    // The drop area is created only in the not-started state and removes itself once the ship is
    // given.
    new ApplyObj(this);
    SaveLayout();
}

void Chapter1_Ship_SuspendedWeight_MiniGame::ShowPlaying()
{
    if (cover_)
        cover_->SetAlpha(0);
    ship_->SetAlpha(255);
    RestoreLayout();
}

void Chapter1_Ship_SuspendedWeight_MiniGame::ShowSolvedThenLeave()
{
    // Setting winStarted_ first stops a later hang or skip from starting the win again; input
    // stays blocked until the leave 0.2 s later.
    winStarted_ = true;
    SetGuiLayerCount(1);
    RestoreLayout();
    AddTimer(kLeaveTimer, kLeaveAfterLoadSeconds);
}

void Chapter1_Ship_SuspendedWeight_MiniGame::OnTimer(int timerId)
{
    using namespace shipweights;
    switch (timerId) {
    case kLiftReachedTimer:
        // The ship sinks back in 0.4 s, and input returns 0.5 s later only when DoAction reports
        // true.
        if (ship_->DoAction(ShipObj::kFinish, kSinkSeconds, true))
            SetGuiLayerCountLater(0, kInputBackSeconds);
        break;
    case kHangReachedTimer:
        if (ship_->DoAction(ShipObj::kFinish, kSinkSeconds, false))
            SetGuiLayerCountLater(0, kInputBackSeconds);
        break;
    // After each hang the layout is saved. Once a win has started nothing more happens; otherwise
    // a solved board starts the win and an unsolved one frees input at once.
    case kHangDoneTimer:
        SaveLayout();
        if (winStarted_)
            break;
        if (IsSolved())
            StartWin();
        else
            SetGuiLayerCount(0);
        break;
    case kWinTimer:
        // The win marks the scene solved, completes the hint, plays the rope animation and leaves
        // after 3 s.
        SetGameState(kSolved);
        CompleteHint(kSolvedObjective);
        rope_->PlayAnimation(0.0f);
        AddTimer(kLeaveTimer, kLeaveAfterWinSeconds);
        break;
    case kLeaveTimer:
        PressBackCatcher(*this);
        break;
    default:
        break;
    }
}

void Chapter1_Ship_SuspendedWeight_MiniGame::StartWin()
{
    winStarted_ = true;
    AddTimer(kWinTimer, kWinAfterHangSeconds);
}

void Chapter1_Ship_SuspendedWeight_MiniGame::Skip()
{
    MiniGameSceneBase::Skip();
    // A skip while the solved board waits for its win changes nothing more.
    if (winStarted_)
        return;
    winStarted_ = true;
    SetGuiLayerCount(1);
    // Each weight belongs to its solved hook at once, so that the layout saved now is the solved one.
    for (WeightObj* weight : weights_) {
        // Water weights take index minus half the count and air weights index plus kSlotCount
        // minus half the count. For instance, with 8 weights and 10 slots, water weight 4 goes to
        // slot 0 and air weight 0 to slot 6.
        const int solvedSlot = weight->GetKind() == kWater ? weight->GetIndex() - kWeightCount / 2
                                                           : weight->GetIndex() + kSlotCount - kWeightCount / 2;
        weight->Rehang(solvedSlot, kSkipFadeSeconds, kSkipShowSeconds);
    }
    // The ship is reset over the same fade and occupancy is cleared before saving; the win follows
    // 0.9 s later.
    ship_->Reset(kSkipFadeSeconds);
    ResetOccupancy();
    SaveLayout();
    AddTimer(kWinTimer, kWinAfterSkipSeconds);
}

// ---- The drop area ----

Chapter1_Ship_SuspendedWeight_MiniGame::ApplyObj::ApplyObj(Chapter1_Ship_SuspendedWeight_MiniGame* game)
    : StartItemDropArea(game, shipweights::kStartItem, shipweights::kEmptyHandText), game_(game)
{
}

void Chapter1_Ship_SuspendedWeight_MiniGame::ApplyObj::OnStartItem()
{
    using namespace shipweights;
    ShipObj* ship = game_->ship_;
    // Input is blocked while the ship sails out and freed after 0.8 s; the held item is consumed
    // and the game state set to playing.
    game_->resetButton_->ShowNormalLook(kShipSuspendedWeightButtonShowSeconds);
    PlaySfx(kShipSuspendedWeightInsertSound);
    game_->SetGuiLayerCount(1);
    ship->GetWheel()->FadeTo(255, kSailOutSeconds, 0);
    // The clip widens to 1280 by 768 around 640,384, so the whole ship shows once it leaves the
    // berth.
    ship->GetPicture()->SetClipRect(640.0f, 384.0f, 1280.0f, 768.0f);
    if (game_->cover_)
        game_->cover_->SetAlpha(0);
    game_->CompleteHint(kShipGivenObjective);
    game_->GetInventory()->ConsumeHeldItem();
    ship->FadeTo(255, kSailOutSeconds, 0);
    ship->MoveTo(0, kSailOutSeconds, kRailStartX, kShipSuspendedWeightRailY);
    ship->GetWaves()->FadeTo(255, kSailOutSeconds, 0);
    game_->SetGuiLayerCountLater(0, kSailOutSeconds);
    game_->SetGameState(kPlaying);
    Remove();
}

} // namespace Zuvo
