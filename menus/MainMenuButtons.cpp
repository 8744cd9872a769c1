// The main menu's entries.

#include "menus/MainMenuScene.h"

#include "app/Ease.h"
#include "app/TextTools.h"
#include "app/TolvarenApp.h"
#include "audio/SoundEffectList.h"
#include "menus/dialogs/DialogKit.h"
#include "menus/extras/CeMain.h"
#include "menus/guide/StrategicGuideMenu.h"
#include "objects/MouseButtons.h"
#include "objects/Text.h"
#include "resources/ResourceManager.h"

namespace Zuvo {
namespace {

// One timer id serves every entry: each entry sets the timer on itself, so presses of different
// entries do not meet.
constexpr int kMainMenuButtonsPressTimer = 0;
constexpr float kMainMenuButtonsPressSeconds = 0.3f;
// The label sits slightly above its entry's centre, given as an attach offset.
constexpr float kLabelOffsetY = -0.6f;
constexpr float kAchievementsNormalSize = 30.0f;
constexpr float kAchievementsHoverSize = 31.0f;
// The achievements label moves 13 right and 38 down from where the base entry placed it.
constexpr float kAchievementsLabelShiftX = 13.0f;
constexpr float kAchievementsLabelShiftY = 38.0f;
constexpr float kActiveFadeSeconds = 0.2f;
constexpr float kActiveBackSeconds = 0.1f;
constexpr float kMainMenuButtonsExtrasFadeSeconds = 0.3f;
constexpr char16_t kMainMenuButtonsExtrasGroup[] = u"ce-main";
const char16_t* const kExtraInactive = u"IMAGE_mainmenu_BonusContent-inacktive_f";
const char16_t* const kExtraActive = u"IMAGE_mainmenu_BonusContent-acktive_f";
const char16_t* const kGuideInactive = u"IMAGE_mainmenu_strategic_f";
const char16_t* const kGuideActive = u"IMAGE_mainmenu_strategic-acktive_f";

// The entries' pictures lie one layer behind their entry, so that its label stays in front.
constexpr int kBehindEntry = 1;

// A hidden picture of the scene's drawing layers, behind the entry.
Sprite* HiddenPicture(ZuvoScene* scene, const std::u16string& image, float x, float y, float width, float height,
                      int layer)
{
    // Drawn one layer behind the entry, in the scene's drawing layers, and hidden until a hover or
    // a press shows it.
    Sprite* picture = scene->AddSpriteByName(image, x, y, width, height, layer + kBehindEntry, 0);
    picture->SetVisible(false);
    return picture;
}

} // namespace

// ---- TextBtn ----

MainMenuScene::TextBtn::TextBtn(MainMenuScene* owner, const std::u16string& labelKey, float x, float y, float width,
                                float height, float rotation)
    : BaseGameObj(owner), owner_(owner)
{
    Place(0, x, y, width, height);
    SetRotation(rotation);
    AddToScene(0);
    SetMouseListener(this);
    // The id is the label's key, so "TT_OPTIONS" names the options entry.
    SetId(NarrowString(labelKey));
    label_ = new Text(owner);
    label_->SetSize(width, height);
    label_->AddToScene(0);
    label_->SetFont(GetDialogFontName(), normalSize_);
    label_->alignment = Text::kAlignCentre;
    label_->SetTextByKey(labelKey);
    // Attached so the label moves and turns with the entry, offset by kLabelOffsetY.
    label_->AttachTo(this, true, true, false, true, 0.0f, kLabelOffsetY);
}

void MainMenuScene::TextBtn::OnMouseEnter(BaseGameObj*)
{
    label_->SetFontSize(hoverSize_);
}

void MainMenuScene::TextBtn::OnMouseLeave(BaseGameObj*)
{
    label_->SetFontSize(normalSize_);
}

void MainMenuScene::TextBtn::OnMouseDown(BaseGameObj* object, float, float, int button, int)
{
    if (button != kMouseLeftButton)
        return;
    // The menu takes no other press until this one has resolved.
    owner_->SetGuiLayerCount(1);
    EnableMouse(false);
    // Called directly to drop the hover look at once; being virtual, it also clears the
    // subclasses' hover pictures.
    OnMouseLeave(object);
    SetTimer(kMainMenuButtonsPressSeconds, kMainMenuButtonsPressTimer);
    ShowPressed();
}

void MainMenuScene::TextBtn::OnTimer(int timerId)
{
    if (timerId != kMainMenuButtonsPressTimer)
        return;
    owner_->SetGuiLayerCount(0);
    EnableMouse(true);
    ShowResolved();
    // The owner acts on the entry only here, 0.3 s after the press, once the menu accepts input
    // again.
    owner_->OnButton(this);
}

// ---- ImageBtn ----

MainMenuScene::ImageBtn::ImageBtn(MainMenuScene* owner, const std::u16string& labelKey,
                                  const std::u16string& hoverPicture, const std::u16string& pressedPicture, float x,
                                  float y, float width, float height, float rotation)
    : TextBtn(owner, labelKey, x, y, width, height, rotation)
{
    // The label keeps one size; the hover picture alone marks the pointer.
    hoverSize_ = normalSize_;
    // Both pictures copy the entry's place and layer, and are turned with it below.
    hover_ = HiddenPicture(owner, hoverPicture, x, y, width, height, layer);
    pressed_ = HiddenPicture(owner, pressedPicture, x, y, width, height, layer);
    hover_->SetRotation(rotation);
    pressed_->SetRotation(rotation);
}

void MainMenuScene::ImageBtn::OnMouseEnter(BaseGameObj* object)
{
    TextBtn::OnMouseEnter(object);
    hover_->SetVisible(true);
}

void MainMenuScene::ImageBtn::OnMouseLeave(BaseGameObj* object)
{
    TextBtn::OnMouseLeave(object);
    hover_->SetVisible(false);
}

void MainMenuScene::ImageBtn::ShowPressed()
{
    pressed_->SetVisible(true);
}

void MainMenuScene::ImageBtn::ShowResolved()
{
    pressed_->SetVisible(false);
}

// ---- AchievementsBtn ----

MainMenuScene::AchievementsBtn::AchievementsBtn(MainMenuScene* owner, const std::u16string& labelKey, float x,
                                                float y, float width, float height)
    : TextBtn(owner, labelKey, x, y, width, height, 0.0f)
{
    normalSize_ = kAchievementsNormalSize;
    hoverSize_ = kAchievementsHoverSize;
    label_->SetFontSize(normalSize_);
    // The shifted world point is turned into the entry's frame and written as the label's offset;
    // PlaceChild then moves the label there.
    const FPoint shifted = WorldToLocal(label_->x + kAchievementsLabelShiftX, label_->y + kAchievementsLabelShiftY);
    label_->relX = shifted.x;
    label_->relY = shifted.y;
    PlaceChild(this, label_);
    // The inactive picture lies two layers back and the active one layer back, so the active
    // picture, starting at alpha 0, fades in over it.
    inactive_ = owner->AddSpriteByName(u"IMAGE_mainmenu_achieve-inacktive_f", x, y, width, height,
                                       1 + kBehindEntry, 0);
    active_ = owner->AddSpriteByName(u"IMAGE_mainmenu_achieve-acktive_f", x, y, width, height, kBehindEntry, 0);
    active_->SetAlpha(0);
}

void MainMenuScene::AchievementsBtn::OnMouseEnter(BaseGameObj* object)
{
    TextBtn::OnMouseEnter(object);
    active_->FadeTo(255, kActiveFadeSeconds, EaseLinear);
}

void MainMenuScene::AchievementsBtn::OnMouseLeave(BaseGameObj* object)
{
    TextBtn::OnMouseLeave(object);
    active_->FadeTo(0, kActiveFadeSeconds, EaseLinear);
}

void MainMenuScene::AchievementsBtn::ShowPressed()
{
    // Fades out over the whole 0.3-second press; ShowResolved brings it back in 0.1 s.
    active_->FadeTo(0, kMainMenuButtonsPressSeconds, EaseLinear);
}

void MainMenuScene::AchievementsBtn::ShowResolved()
{
    active_->FadeTo(255, kActiveBackSeconds, EaseLinear);
}

// ---- ExtraBtn ----

MainMenuScene::ExtraBtn::ExtraBtn(MainMenuScene* owner)
    : HoverPictureButton(owner, kExtraInactive, kExtraActive, 1007, 497, 148, 118, 0, 0), owner_(owner)
{
    label_ = new Text(owner);
    // The label stands 17 above the button's centre and is not attached to it.
    label_->Place(0, 1007, 480, 186, 60);
    label_->AddToScene(0);
    label_->SetFont(GetDialogFontName(), 30);
    label_->alignment = Text::kAlignCentre;
    label_->SetTextByKey(u"MAIN_MENU_EXTRA_BTN");
}

void MainMenuScene::ExtraBtn::OnMouseDown(BaseGameObj*, float, float, int button, int)
{
    if (button != kMouseLeftButton)
        return;
    ShowOff();
    // Input is held while the screen fades out; the extras open when the timer, which matches the
    // fade's length, fires.
    owner_->SetGuiLayerCount(1);
    owner_->GetApplication()->StartFadeOut(kMainMenuButtonsExtrasFadeSeconds, nullptr);
    SetTimer(kMainMenuButtonsExtrasFadeSeconds, kMainMenuButtonsPressTimer);
    PlaySfx("misc/click");
}

void MainMenuScene::ExtraBtn::OnTimer(int timerId)
{
    if (timerId != kMainMenuButtonsPressTimer)
        return;
    if (ResourceManager* resources = owner_->GetApplication()->GetResourceManager())
        resources->LoadGroup(kMainMenuButtonsExtrasGroup);
    owner_->hideObjects = true;
    owner_->GetApplication()->StartFadeIn(kMainMenuButtonsExtrasFadeSeconds, nullptr);
    new CeMain(owner_);
}

// ---- StrategicGuideBtn ----

MainMenuScene::StrategicGuideBtn::StrategicGuideBtn(MainMenuScene* owner)
    : HoverPictureButton(owner, kGuideInactive, kGuideActive, 697, 724, 390, 74, 1, 0), owner_(owner)
{
    Sprite* caption = owner->AddSpriteByName(u"IMAGE_mainmenu_strategic-text_f", 698, 725, 144, 28, 1, 0);
    // The caption is attached at its present offset, as AttachInPlace does, with the colour flag
    // off.
    const FPoint at = WorldToLocal(caption->x, caption->y);
    caption->AttachTo(this, false, true, false, true, at.x, at.y);
}

void MainMenuScene::StrategicGuideBtn::OnMouseDown(BaseGameObj*, float, float, int button, int)
{
    if (button != kMouseLeftButton)
        return;
    ShowOff();
    // Unlike the text entries, the guide opens at once, with no press delay and no input hold.
    new StrategicGuideMenu(owner_);
}

} // namespace Zuvo
