#include "menus/extras/CeMain.h"

#include "app/Ease.h"
#include "audio/SoundEffectList.h"
#include "objects/EmptyMouseListener.h"
#include "scene/AmbientSound.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr float kPageFadeSeconds = 0.3f;
constexpr int kClosingGuiCount = 3;
constexpr float kPageBackSeconds = 0.4f;
constexpr float kMenuBackSeconds = 0.6f;
constexpr int kLeftButton = 0;
const char16_t* const kMenuAmbience = u"Res/Sounds/Music/Main_Menu_amb.ogg";

} // namespace

CeMain::CeMain(ZuvoScene* owner) : BaseGameObj(owner)
{
    AddToScene(kGui);
    SetHoverPriority(true);
    SetPos(640, 384);
    SetSize(1280, 768);
    SetAlpha(0);
    FadeTo(255, kPageFadeSeconds, EaseLinear);
    StopAmbient();
    auto* background = new AnimSprite(owner);
    background->SetImage(u"IMAGE_Music-menu_background_f", 0);
    background->SetPos(640, 384);
    background->SetSize(1280, 768);
    background->AddToScene(kGui);
    background->AttachTo(this, false, true, true, true, 0, 0);
    exit_ = new Btn(this, kGui, u"IMAGE_Music-menu_exit-off_f", u"IMAGE_Music-menu_exit-on_f", 648, 538, 68, 32);
}

void CeMain::OnButton(Btn* button)
{
    if (button != exit_)
        return;
    scene->hideObjects = false;
    Close();
    PlayAmbient(scene, kMenuAmbience, true);
    scene->SetGuiLayerCountLater(0, kMenuBackSeconds);
}

void CeMain::Close()
{
    scene->SetGuiLayerCount(kClosingGuiCount);
    scene->SetGuiLayerCountLater(guiLayer, kPageBackSeconds);
    FadeTo(0, kPageFadeSeconds, EaseLinear);
    RemoveAfter(kPageFadeSeconds);
}

CeMain::Btn::Btn(CeMain* menu, int gui, const std::u16string& offPicture, const std::u16string& onPicture, float x,
                 float y, float width, float height)
    : HoverPictureButton(menu->GetScene(), offPicture, onPicture, x, y, width, height, 0, gui), menu_(menu)
{
    const FPoint at = menu->WorldToLocal(x, y);
    AttachTo(menu, false, true, true, true, at.x, at.y);
}

void CeMain::Btn::OnMouseEnter(BaseGameObj* object)
{
    HoverPictureButton::OnMouseEnter(object);
    PlaySfx("misc/cursor");
}

void CeMain::Btn::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    if (button != kLeftButton || clickCount != 1)
        return;
    PlaySfx("misc/click");
    ShowOff();
    menu_->OnButton(this);
}

} // namespace Zuvo
