#include "scene/KeySceneBase.h"

#include "app/TextTools.h"
#include "hud/GameMenuBtn.h"
#include "hud/HidenCompleteWindow.h"
#include "hud/HintArrow.h"
#include "hud/HintObj.h"
#include "hud/HintPanelBtn.h"
#include "hud/HintSystem.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/JournalBtn.h"
#include "hud/SmellCatcher.h"
#include "menus/AchievementsViewSistem.h"
#include "scene/CloseUpLoaderBase.h"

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
    GetJournalButton()->BringToFront();
    GetGameMenuButton()->BringToFront();
    UpdateSmellCatcherBlink();
}

KeySceneBase::~KeySceneBase() = default;

void KeySceneBase::PopCloseUp()
{
    if (openCloseUps_.empty())
        return;
    openCloseUps_.pop_back();
    SetOpenCloseUpId(openCloseUps_.empty() ? std::string() : openCloseUps_.back()->GetCloseUpId());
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
        for (int id = first; id <= last; ++id)
            if (const HintObj* objective = hints->Find(id); objective && objective->IsAvailable(inventory_))
                return true;
        return false;
    };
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
    const HintSystem* hints = GetHintSystem();
    handled = hints && hints->FindNextHint(point, WidenString(GetSceneName()), WidenString(openCloseUpId_), inventory_,
                                           elsewhere);
    if (handled) {
        if (point && HintArrow::GetCount() == 0)
            new HintArrow({point[0], point[1]}, this, 0);
        return !elsewhere;
    }
    if (!openCloseUpId_.empty())
        ShowRemark(u"TT_HINT_CLOSE_UP_NONE", 0.0f);
    else
        ShowRemark(IsSmellTaskOpen() ? u"SMELL_HINT" : u"TT_HINT_KEY_SCENE_NONE", 0.0f);
    return false;
}

void KeySceneBase::OnTick(double gameClock)
{
    HoGameScene::OnTick(gameClock);
    if (!firstUpdate_ || GetGuiLayerCount() != 0)
        return;
    firstUpdate_ = false;
    if (AchievementsViewSistem* popups = GetPopupView())
        popups->ShowPending(AchievementsViewSistem::kMomentNextScene);
}

void KeySceneBase::MouseDown(int mx, int my, int button, int clickCount)
{
    if (clickCount == 1)
        HideRemark();
    HoGameScene::MouseDown(mx, my, button, clickCount);
    const FPoint point = ScreenToScene(false, static_cast<float>(mx), static_cast<float>(my));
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
    inventory_->UpdateHover(point.x, point.y);
}

} // namespace Zuvo
