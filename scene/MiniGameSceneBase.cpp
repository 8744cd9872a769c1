#include "scene/MiniGameSceneBase.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "hud/GameMenuBtn.h"
#include "hud/hints/HintPanelBtn.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalBtn.h"
#include "menus/AchievementsViewSistem.h"
#include "objects/EmptyMouseListener.h"
#include "objects/TextML.h"
#include "scene/MotionCatcherTeleport.h"

#include <algorithm>
#include <list>

namespace Zuvo {
namespace {

constexpr char16_t kGameStateKey[] = u"GAME_STATE";
constexpr char16_t kSkippedKey[] = u"Is_Skip_This_MG___ACHIEVE";
constexpr char kWinSound[] = "misc/minigame_win";

constexpr float kPanelX = 640.0f;
constexpr float kPanelShownY = 702.0f;
constexpr float kPanelWidth = 664.0f;
constexpr float kPanelHeight = 142.0f;
constexpr float kSlideSeconds = 0.3f;
constexpr int kSlideEasing = 2;
constexpr float kRetireSeconds = 0.1f;

constexpr char16_t kRulesFont[] = u"FONT_MINION24";
constexpr float kRulesFontSize = 20.0f;
constexpr float kRulesKerning = 2.0f;
constexpr float kRulesWidth = 600.0f;
constexpr float kRulesHeight = 20.0f;
constexpr float kOutOfSightY = -1000.0f;

constexpr float kHighlightSeconds = 0.2f;
// The rules button stands at the panel's right end, where it leaves the middle of the way back
// (the back zone across the bottom, x 365 to 835) free; at the panel's middle it took the clicks a
// player aimed at the way back.
constexpr float kInfoButtonX = 884.0f;
constexpr float kInfoButtonY = 728.0f;
constexpr float kInfoButtonWidth = 160.0f;
constexpr float kInfoButtonHeight = 74.0f;

} // namespace

MiniGameSceneBase::MiniGameSceneBase(ZuvoAppBase* app, std::string parentLocation, bool keepOpen)
    : KeySceneBase(app, std::move(parentLocation), false), keepOpen_(keepOpen)
{
    panel_ = new AnimSprite(this);
    panel_->SetId("MG_PANEL");
    // The panel is drawn over the heads-up map and guide buttons at its ends and over the bottom of
    // the play field: it takes the clicks it covers, so none reaches a button or piece hidden under it.
    panel_->SetMouseListener(EmptyMouseListener::Instance());
    panel_->SetHoverPriority(true);
    AddToRender(panel_, kHudLayer);

    rulesText_ = new TextML(this);
    AddToRender(rulesText_, kHudLayer);
    rulesText_->SetFont(kRulesFont, kRulesFontSize);
    rulesText_->alignment = Text::kAlignCentre;
    rulesText_->SetKerning(kRulesKerning);
    rulesText_->SetSize(kRulesWidth, kRulesHeight);
    rulesText_->SetColor(60, 32, 4, 255);
    rulesText_->inheritAlphaOnly = true;
    rulesText_->AttachToSnapped(panel_, 0.0f, 0.2f, false, false, false);
    rulesText_->removeWithParent = true;
    rulesText_->SetPos(0.0f, kOutOfSightY);
    rulesText_->SetVisible(false);

    infoButton_ = new Button(this);
}

MiniGameSceneBase::~MiniGameSceneBase()
{
    // What the scene's lists hold, the scene destroys; the rest of the adopted pieces are ours.
    for (BaseGameObj* piece : adopted_)
        if (!piece->inLayers && !piece->addPending && !piece->removed)
            delete piece;
}

void MiniGameSceneBase::Adopt(BaseGameObj* piece)
{
    if (piece)
        adopted_.push_back(piece);
}

void MiniGameSceneBase::OnObjectDeleted(BaseGameObj* object)
{
    KeySceneBase::OnObjectDeleted(object);
    std::erase(adopted_, object);
}

// ---- State ----

void MiniGameSceneBase::SetGameState(int state)
{
    const int old = gameState_;
    if (state == kSolved && !GetSceneBool(kSkippedKey, false)) {
        SetSceneBool(kSkippedKey, true);
        if (AchievementsViewSistem* achievements = GetPopupView())
            achievements->Award(kSolvedAchievement, AchievementsViewSistem::kMomentNextScene);
    }
    if ((state == kSolved || state == kSkippedOpen || state == kFinishedOpen) && old == kPlaying)
        PlaySfx(kWinSound);
    gameState_ = state;
    SetSceneInt(kGameStateKey, state);
    UpdateHintButton();
    if (state == kPlaying) {
        UpdateHintButton();
        GetInventory()->Disable();
        ShowPanel();
        return;
    }
    if (HintPanelBtn* button = GetHintButton(); button && !button->IsHintMode()) {
        button->SetChargingEnabled(false);
        button->EnableMouse(false);
    }
    if (state == kNotStarted || state == kFinishedOpen) {
        SlidePanelAway();
    } else if (state == kSolved && keepOpen_) {
        SlidePanelAway();
        PlaceInfoButton();
    } else {
        GetInventory()->Disable();
        ShowPanel();
    }
}

// A state no game sets would leave the puzzle neither played nor finished: it is played, which its
// skip can always end; not started would want a start item that may be gone.
int MiniGameSceneBase::KnownState(int stored)
{
    return stored < kPlaying || stored > kFinishedOpen ? kPlaying : stored;
}

int MiniGameSceneBase::StoredState(const std::u16string& stateKey)
{
    return KnownState(GetGlobalInt(stateKey, kNotStarted));
}

int MiniGameSceneBase::StoredGameState(const std::u16string& game)
{
    return StoredState(game + u"_GAME_STATE");
}

void MiniGameSceneBase::SlidePanelAway()
{
    GetInventory()->Enable();
    panel_->MoveTo(kSlideEasing, kSlideSeconds, kPanelX, panel_->height + kPanelShownY);
    panelUp_ = false;
    RaiseHudButtons();
}

void MiniGameSceneBase::Skip()
{
    SetSceneBool(kSkippedKey, true);
    SetGameState(keepOpen_ ? kSkippedOpen : kSolved);
}

void MiniGameSceneBase::OnSceneLoaded()
{
    HoGameScene::OnSceneLoaded();
    int state = KnownState(GetSceneInt(kGameStateKey, kNotStarted));
    // A game skipped and left open is finished when it is entered again.
    if (state == kSkippedOpen)
        state = kFinishedOpen;
    gameState_ = state;
    SetGameState(state);
}

bool MiniGameSceneBase::OnHintButton(bool& handled, float point[2])
{
    HintPanelBtn* button = GetHintButton();
    if (!button || button->IsHintMode())
        return KeySceneBase::OnHintButton(handled, point);
    button->SetChargingEnabled(false);
    Skip();
    handled = false;
    return true;
}

void MiniGameSceneBase::OnTick(double gameClock)
{
    KeySceneBase::OnTick(gameClock);
    StackZoneOverPanel();
    rulesText_->SetSize(rulesText_->width, rulesText_->GetTextHeight());
}

// ---- Hint and skip button ----

bool MiniGameSceneBase::WantsHintMode() const
{
    return gameState_ == kFinishedOpen || (gameState_ == kSolved && keepOpen_);
}

void MiniGameSceneBase::CreateHintButton(bool hintMode)
{
    // A skip button keeps its meter under the game's own key.
    const std::u16string prefix = hintMode ? std::u16string() : WidenString(GetSceneName()) + u"_";
    SetHintButton(new HintPanelBtn(this, prefix, hintMode, this));
}

void MiniGameSceneBase::RetireHintButton()
{
    HintPanelBtn* button = GetHintButton();
    button->EnableMouse(false);
    button->RemoveAfter(kRetireSeconds);
}

void MiniGameSceneBase::UpdateHintButton()
{
    HintPanelBtn* button = GetHintButton();
    const bool wantsHint = WantsHintMode();
    if (!button) {
        CreateHintButton(wantsHint || gameState_ == kNotStarted);
        return;
    }
    if (wantsHint) {
        if (!button->IsHintMode()) {
            RetireHintButton();
            CreateHintButton(true);
        }
        return;
    }
    if (gameState_ != kPlaying) {
        if (!button->IsHintMode()) {
            button->SetChargingEnabled(true);
            button->EnableMouse(true);
        }
        return;
    }
    if (button->IsHintMode()) {
        RetireHintButton();
        CreateHintButton(false);
    }
}

// ---- Panel ----

void MiniGameSceneBase::ShowPanel()
{
    if (panelShown_)
        return;
    panelShown_ = true;
    panelUp_ = true;
    BringToFront(panel_);
    panel_->SetImage(u"IMAGE_GAME_SCENE_HIDDEN_PANEL", 0);
    panel_->SetSize(kPanelWidth, kPanelHeight);
    panel_->SetPos(kPanelX, kPanelHeight + kPanelShownY);
    panel_->MoveTo(kSlideEasing, kSlideSeconds, kPanelX, kPanelShownY);
    PlaceInfoButton();
    RaiseButtonsOverPanel();
    PlaceBackZone();
}

void MiniGameSceneBase::RaiseHudButtons()
{
    BringHudButtonsToFront();
    PlaceBackZone();
}

void MiniGameSceneBase::BringHudButtonsToFront()
{
    GetJournalButton()->BringToFront();
    GetGameMenuButton()->BringToFront();
    if (HintPanelBtn* button = GetHintButton())
        button->BringToFront();
}

void MiniGameSceneBase::PlaceBackZone()
{
    MotionCatcherTeleport* back = GetBackCatcher();
    if (!back)
        return;
    RemoveFromRender(back);
    zoneToStack_ = false;
    if (!panelUp_) {
        AddToRender(back, 0);
        return;
    }
    // The panel lies wholly over the zone and hides what lies beneath it in its layer: the zone goes
    // above the panel, under the buttons on it, and takes the clicks on the panel that they leave.
    AddToRender(back, kHudLayer);
    zoneToStack_ = true;
}

void MiniGameSceneBase::StackZoneOverPanel()
{
    // An addition of the zone may wait in the queue behind an earlier one, which lands wherever the
    // layer ended then, below the panel: once the zone is in the layer and nothing of it waits, it
    // goes to the top, and the buttons over the panel above it again.
    MotionCatcherTeleport* back = GetBackCatcher();
    if (!zoneToStack_ || !back || back->addPending || back->removePending)
        return;
    const std::list<BaseGameObj*>& hud = GetGuiLayer(kHudLayer);
    if (std::find(hud.begin(), hud.end(), back) == hud.end())
        return;
    zoneToStack_ = false;
    BringToFront(back);
    RaiseButtonsOverPanel();
}

void MiniGameSceneBase::RaiseButtonsOverPanel()
{
    BringToFront(infoButton_);
    BringToFront(infoButton_->GetHighlight());
    BringToFront(infoButton_->GetIcon());
    BringHudButtonsToFront();
}

void MiniGameSceneBase::PlaceInfoButton()
{
    AnimSprite* highlight = infoButton_->GetHighlight();
    AnimSprite* icon = infoButton_->GetIcon();
    for (BaseGameObj* part : {static_cast<BaseGameObj*>(infoButton_), static_cast<BaseGameObj*>(highlight),
                              static_cast<BaseGameObj*>(icon)})
        part->SetPos(part->x, part->y + panel_->height);
    infoButton_->SetAlpha(255);
    infoButton_->EnableMouse(true);
    icon->SetAlpha(255);
    const auto hang = [](BaseGameObj* child, BaseGameObj* parent) {
        const FPoint relative = parent->WorldToLocal(child->x, child->y);
        child->AttachTo(parent, false, false, false, false, relative.x, relative.y);
    };
    hang(infoButton_, panel_);
    hang(highlight, infoButton_);
    hang(icon, infoButton_);
}

void MiniGameSceneBase::AddBelowBackZone(BaseGameObj* object)
{
    // Removing and adding the zone again would not do: when the zone waits in the addition queue
    // already, as it does in the frame that built the scene, the second addition is dropped.
    MotionCatcherTeleport* back = GetBackCatcher();
    if (back && back->inRender && back->guiLayer == 0)
        AddChildObject(object, back);
    else
        AddToRender(object, 0);
}

// ---- Info button ----

namespace {

AnimSprite* AddHudPicture(ZuvoScene* scene, const char16_t* image, float x, float y, float w, float h)
{
    auto* sprite = new AnimSprite(scene);
    scene->AddToRender(sprite, ZuvoScene::kHudLayer);
    sprite->Place(0, x, y, w, h);
    sprite->SetImage(image, 0);
    sprite->SetAlpha(0);
    return sprite;
}

} // namespace

MiniGameSceneBase::Button::Button(MiniGameSceneBase* owner) : AnimSprite(owner), owner_(owner)
{
    SetId("MG_INFO_BUTTON");
    owner->AddToRender(this, ZuvoScene::kHudLayer);
    Place(0, kInfoButtonX, kInfoButtonY, kInfoButtonWidth, kInfoButtonHeight);
    SetImage(u"IMAGE_MG_BUTTON", 0);
    SetAlpha(0);
    SetMouseListener(this);
    SetHoverPriority(true);
    // Unseen until the panel brings it into view, it would lie over the inventory strip's items,
    // which a game not yet started still hands out, and over the way back: it takes the pointer
    // with the panel.
    EnableMouse(false);
    highlight_ = AddHudPicture(owner, u"IMAGE_MG_BUTTON_INDUCED", kInfoButtonX, kInfoButtonY, kInfoButtonWidth,
                               kInfoButtonHeight);
    icon_ = AddHudPicture(owner, u"IMAGE_MG_INFO", kInfoButtonX + 1.0f, kInfoButtonY + 3.0f, 46.0f, 38.0f);
}

void MiniGameSceneBase::Button::OnMouseEnter(BaseGameObj*)
{
    highlight_->FadeTo(255, kHighlightSeconds, 0);
}

void MiniGameSceneBase::Button::OnMouseLeave(BaseGameObj*)
{
    highlight_->FadeTo(0, kHighlightSeconds, 0);
}

void MiniGameSceneBase::Button::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    if (button != 0 || clickCount != 1)
        return;
    highlight_->FadeTo(0, kHighlightSeconds, 0);
    if (owner_->GetInfoButton() == this)
        new Dialog(owner_, owner_->GetRulesText()->GetText());
}

// ---- Rules dialog ----

MiniGameSceneBase::Dialog::Dialog(MiniGameSceneBase* owner, const std::u16string& text)
    : AnimSprite(owner), owner_(owner)
{
    constexpr int kDialogGui = 1;
    backdrop_ = new AnimSprite(owner);
    owner->AddToRender(backdrop_, kDialogGui);
    backdrop_->Place(0, 640.0f, 384.0f, 1280.0f, 768.0f);
    backdrop_->SetImage(u"IMAGE_FG_BLACK", 0);
    backdrop_->SetMouseListener(this);
    backdrop_->SetHoverPriority(true);
    backdrop_->SetAlpha(0);
    backdrop_->FadeTo(128, kHighlightSeconds, 0);

    owner->SetGuiLayerCount(kDialogGui);

    owner->AddToRender(this, kDialogGui);
    SetImage(u"IMAGE_MG_FRAME", 0);
    Place(0, 640.0f, 384.0f, 984.0f, 244.0f);
    SetAlpha(0);
    SetMouseListener(this);

    text_ = new TextML(owner);
    owner->AddToRender(text_, kDialogGui);
    text_->Place(0, 640.0f, 380.0f, 900.0f, 10.0f);
    text_->inheritAlphaOnly = true;
    const FPoint relative = WorldToLocal(text_->x, text_->y);
    text_->AttachToSnapped(this, relative.x, relative.y, false, false, false);
    text_->removeWithParent = true;
    text_->SetFont(u"FONT_MINION24", 28.0f);
    text_->SetText(text);
    text_->SetSize(text_->width, text_->GetTextHeight());
    text_->alignment = Text::kAlignCentre;
    text_->SetColor(56, 36, 10, 255);

    FadeTo(255, kHighlightSeconds, 0);
}

void MiniGameSceneBase::Dialog::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    if (button != 0 || clickCount != 1)
        return;
    for (BaseGameObj* part : {static_cast<BaseGameObj*>(this), static_cast<BaseGameObj*>(backdrop_)}) {
        part->FadeTo(0, kHighlightSeconds, 0);
        part->RemoveAfter(kHighlightSeconds);
    }
    owner_->SetGuiLayerCountLater(0, 0.3f);
}

} // namespace Zuvo
