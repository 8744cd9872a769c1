/*
 * Builds a heads-up plate and the menu button attached to it, so moving the plate carries the
 * button. SlideOut and SlideIn move only the plate, between its shown and hidden heights. The
 * button swaps its image on hover and opens a pause menu on a single click.
 */
#include "hud/GameMenuBtn.h"

#include "app/Ease.h"
#include "menus/dialogs/GamePauseMenu.h"
#include "resources/Profile.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr int kReplaySlot = 3;
constexpr float kOutOfSightX = -5000.0f;
constexpr char16_t kNormalImage[] = u"IMAGE_MenuBtnNormal";
constexpr char16_t kHoverImage[] = u"IMAGE_MenuBtnOn";

} // namespace

GameMenuBtn::GameMenuBtn(ZuvoScene* scene) : AnimSprite(scene)
{
    scene->AddToRender(this, ZuvoScene::kHudLayer);
    plate_ = new AnimSprite(scene);
    scene->AddToRender(plate_, ZuvoScene::kHudLayer);
    plate_->Place(0, kPlateX, kPlateY, 200.0f, 94.0f);
    plate_->SetImage(u"IMAGE_MENU_BTN", 0);

    Place(0, 243.0f, 735.0f, 96.0f, 66.0f);
    SetImage(kNormalImage, 0);
    SetMouseListener(this);
    SetHoverPriority(true);
    // The button's offset on the plate comes from its scene position, so it keeps its spot on the
    // plate while the plate slides.
    const FPoint at = plate_->WorldToLocal(x, y);
    AttachTo(plate_, false, false, false, true, at.x, at.y);

    if (Profile::GetInstance()->GetCurrentSlot() == kReplaySlot)
        plate_->SetPos(kOutOfSightX, 0.0f);
}

void GameMenuBtn::BringToFront()
{
    scene->BringToFront(this);
    scene->BringToFront(plate_);
}

void GameMenuBtn::SlideOut()
{
    plate_->MoveTo(EaseLinear, kSlideSeconds, kPlateX, kPlateHiddenY);
}

void GameMenuBtn::SlideIn()
{
    plate_->MoveTo(EaseLinear, kSlideSeconds, kPlateX, kPlateY);
}

void GameMenuBtn::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    // Only a single click of button 0 opens the menu. The normal image is restored first so that
    // the hover look does not stay on under the menu.
    if (button != 0 || clickCount != 1)
        return;
    SetImage(kNormalImage, 0);
    new GamePauseMenu(scene);
}

void GameMenuBtn::OnMouseEnter(BaseGameObj*)
{
    SetImage(kHoverImage, 0);
}

void GameMenuBtn::OnMouseLeave(BaseGameObj*)
{
    SetImage(kNormalImage, 0);
}

} // namespace Zuvo
