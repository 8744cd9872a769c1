/*
 * Adds the inventory strip, an optional hint button and a stack of open close-ups to a game scene.
 * The constructor builds the back zone, inventory and hint button, then raises the journal and
 * game-menu buttons above them. The first tick that finds no heads-up layer open shows pending
 * achievement popups, and each running tick keeps the back zone clear of a pinned inventory strip.
 * Mouse input reaches the base scene first, then the inventory in scene coordinates.
 */
#include "scene/KeySceneBase.h"

#include "app/TextTools.h"
#include "hud/GameMenuBtn.h"
#include "hud/devtools/HintCheatViewBase.h"
#include "hud/windows/HidenCompleteWindow.h"
#include "hud/hints/HintArrow.h"
#include "hud/hints/HintObj.h"
#include "hud/hints/HintPanelBtn.h"
#include "hud/hints/HintSystem.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalBtn.h"
#include "hud/smell/SmellCatcher.h"
#include "hud/smell/SmellTypes.h"
#include "menus/AchievementsViewSistem.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcherTeleport.h"

#include <algorithm>

namespace Zuvo {

KeySceneBase::KeySceneBase(ZuvoAppBase* app, std::string backScene, bool withHintButton)
    : HoGameScene(app, std::move(backScene))
{
    CreateBackCatcher();
    inventory_ = new InventoryPanel(this);
    inventory_->AddListener(this);
    if (withHintButton)
        hintButton_ = new HintPanelBtn(this, u"", true, this);
    HidenCompleteWindow::RestoreIfOpen(this, false);
    firstUpdate_ = true;
    // Raised after the panel and hint button exist, so the two buttons are not covered by them.
    GetJournalButton()->BringToFront();
    GetGameMenuButton()->BringToFront();
    UpdateSmellCatcherBlink();
}

KeySceneBase::~KeySceneBase() = default;

void KeySceneBase::SetOpenCloseUpId(const std::string& id)
{
    openCloseUpId_ = id;
    if (HintCheatViewBase* viewer = GetHintViewer())
        viewer->SetOpenCloseUpId(WidenString(id));
}

void KeySceneBase::PopCloseUp(const CloseUpLoaderBase* closeUp)
{
    // Popping a close-up that is not on the stack changes nothing. Otherwise the open id becomes
    // that of the close-up now on top, or "" when none is left.
    const auto found = std::find(openCloseUps_.begin(), openCloseUps_.end(), closeUp);
    if (found == openCloseUps_.end())
        return;
    openCloseUps_.erase(found);
    SetOpenCloseUpId(openCloseUps_.empty() ? std::string() : openCloseUps_.back()->GetCloseUpId());
}

void KeySceneBase::CompleteHint(int objective) const
{
    if (HintSystem* hints = GetHintSystem())
        hints->Complete(objective);
}

bool KeySceneBase::IsHandEmpty() const
{
    return inventory_->GetHeldItem() == InventoryPanel::kNothing;
}

bool KeySceneBase::IsSmellTaskOpen() const
{
    const HintSystem* hints = GetHintSystem();
    if (!hints)
        return false;
    const auto anyAvailable = [&](int first, int last) {
        // The range is inclusive, and an id with no objective is skipped.
        for (int id = first; id <= last; ++id)
            if (const HintObj* objective = hints->Find(id); objective && objective->IsAvailable(inventory_))
                return true;
        return false;
    };
    // In the bonus chapter the task counts as open only while the smell catcher is also usable.
    if (IsBonusChapterSlot())
        return anyAvailable(kBonusSmellObjectivesFirst, kBonusSmellObjectivesLast) && GetSmellCatcher()->IsUsable();
    return anyAvailable(kSmellObjectivesFirst, kSmellObjectivesLast);
}

void KeySceneBase::UpdateSmellCatcherBlink()
{
    if (IsSmellTaskOpen())
        GetSmellCatcher()->StartBoxHighlight();
}

bool KeySceneBase::OnHintButton(bool& handled, float point[2])
{
    bool elsewhere = false;
    HintSystem* hints = GetHintSystem();
    FPoint at{point[0], point[1]};
    // Without a hint system the request is not handled. Otherwise the search may rewrite at,
    // elsewhere and hintCursor_, which the steps below read.
    handled = hints && hints->FindNextHint(at, openCloseUpId_, inventory_, WidenString(GetSceneName()), elsewhere,
                                           hintCursor_);
    if (handled) {
        // A hint is refined to the open close-up's step only when it lies in this scene and a
        // close-up is open.
        if (!elsewhere && !openCloseUpId_.empty())
            FindCloseUpStep(hints->GetCurrentHintId(), openCloseUpId_, at);
        point[0] = at.x;
        point[1] = at.y;
        if (HintCheatViewBase* viewer = GetHintViewer())
            viewer->Refresh();
        // The way out of the scene is shown with its walking direction, one arrow at a time.
        if (hintCursor_ != 0 && HintArrow::GetCount() == 0)
            new HintArrow(at, this, hintCursor_);
        // A hint found outside this scene still sets handled, but the return is false.
        return !elsewhere;
    }
    // With nothing found, the remark depends on context: inside a close-up, the close-up remark;
    // otherwise the smell remark when a smell objective is open, or the general key-scene remark.
    if (!openCloseUpId_.empty())
        ShowRemark(u"TT_HINT_CLOSE_UP_NONE", 0.0f);
    else
        ShowRemark(IsSmellTaskOpen() ? u"SMELL_HINT" : u"TT_HINT_KEY_SCENE_NONE", 0.0f);
    return false;
}

void KeySceneBase::OnTick(double gameClock)
{
    HoGameScene::OnTick(gameClock);
    // The flag stays set until a tick finds no heads-up layer open, so popups wait for any window
    // that is already up when the scene starts.
    if (!firstUpdate_ || GetGuiLayerCount() != 0)
        return;
    firstUpdate_ = false;
    if (AchievementsViewSistem* popups = GetPopupView())
        popups->ShowPending(AchievementsViewSistem::kMomentNextScene);
}

void KeySceneBase::OnEveryTick(double runningClock)
{
    HoGameScene::OnEveryTick(runningClock);
    KeepBackZoneClearOfStrip();
}

void KeySceneBase::KeepBackZoneClearOfStrip()
{
    MotionCatcherTeleport* back = GetBackCatcher();
    const bool pinned = inventory_->IsPinned();
    // The zone is touched only when the pinned state changes, so it is left alone between changes.
    if (!back || pinned == backZoneAboveStrip_)
        return;
    backZoneAboveStrip_ = pinned;
    // Only the height changes: a scene that has taken its way out off the screen keeps it there.
    constexpr float kClosedTop = InventoryPanel::kClosedY - InventoryPanel::kHeight / 2.0f;
    constexpr float kOpenTop = InventoryPanel::kOpenY - InventoryPanel::kHeight / 2.0f;
    // The band is the gap between the default zone's top edge (758.673 − 125 = 633.673) and the
    // closed strip's top. When the strip is pinned, the zone becomes that tall and its centre sits
    // half a band above the open strip's top, so its bottom edge meets the strip.
    constexpr float kBand = kClosedTop - (kBackZoneY - kBackZoneHeight / 2.0f);
    back->SetPos(back->x, pinned ? kOpenTop - kBand / 2.0f : kBackZoneY);
    back->SetSize(back->width, pinned ? kBand : kBackZoneHeight);
}

void KeySceneBase::MouseDown(int mx, int my, int button, int clickCount)
{
    // A single click dismisses any shown remark before the scene handles the click.
    if (clickCount == 1)
        HideRemark();
    HoGameScene::MouseDown(mx, my, button, clickCount);
    const FPoint point = ScreenToScene(false, static_cast<float>(mx), static_cast<float>(my));
    // The inventory gets the click after the scene, converted to scene coordinates.
    inventory_->OnMouseDown(point.x, point.y, button, clickCount);
}

void KeySceneBase::MouseMove(int mx, int my)
{
    HoGameScene::MouseMove(mx, my);
    const FPoint point = ScreenToScene(false, static_cast<float>(mx), static_cast<float>(my));
    inventory_->OnMouseMove(point.x, point.y);
}

void KeySceneBase::MouseDrag(int mx, int my)
{
    HoGameScene::MouseDrag(mx, my);
    const FPoint point = ScreenToScene(false, static_cast<float>(mx), static_cast<float>(my));
    // A drag only updates the inventory's hover state.
    inventory_->UpdateHover(point.x, point.y);
}

} // namespace Zuvo
