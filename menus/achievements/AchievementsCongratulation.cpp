/*
 * Shows one earned achievement as a modal pop-up. This sprite is a dark full-screen back that
 * fades to partial opacity while the frame, the big icon, a title line, a congratulation line and
 * the description fade in over it on the GUI layer. A screen-sized catcher sends clicks here; the
 * ready timer clears the click guard, and the next click fades everything out. When the closing
 * timer fires, the parts and the back are removed, the GUI layer count is reset, and the listener
 * and any hidden-object scene are told.
 */
#include "menus/achievements/AchievementsCongratulation.h"

#include "app/Ease.h"
#include "app/ZuvoAppBase.h"
#include "audio/SoundEffectList.h"
#include "gfx/ZuvoImage.h"
#include "menus/achievements/AchievementTable.h"
#include "menus/achievements/AchievementsCongratulationLst.h"
#include "objects/TextML.h"
#include "resources/ResourceManager.h"
#include "scene/HoGameScene.h"
#include "scene/SceneScreen.h"

#include <tuple>

namespace Zuvo {
namespace {

constexpr float kAchievementsCongratulationCentreX = 640.0f;
constexpr float kAchievementsCongratulationCentreY = 384.0f;
constexpr float kFrameWidth = 378.0f;
constexpr float kFrameHeight = 478.0f;
constexpr Color kTextColour{43, 5, 0, 255};
constexpr float kAchievementsCongratulationFontOwnSize = -1.0f;
constexpr float kTitleY = 284.0f;
constexpr float kCongratulationY = 477.0f;
constexpr float kDescriptionY = 502.0f;
constexpr float kDescriptionWidth = 235.29f;
constexpr float kDescriptionHeight = 2.0f;
// The texts keep inside the frame's border: a line too wide for it, or a description that would run
// past its bottom, is set smaller (a long text in a wide font otherwise spills over the frame).
constexpr float kFrameBorder = 22.0f;
// Frame width less both borders: 378 - 44 = 334.
constexpr float kInnerWidth = kFrameWidth - 2.0f * kFrameBorder;
// Room from the description box's top edge to the frame's inner bottom: 384 + 239 - 22 - (502 - 1)
// = 100.
constexpr float kDescriptionRoom = kAchievementsCongratulationCentreY + kFrameHeight / 2.0f - kFrameBorder
    - (kDescriptionY - kDescriptionHeight / 2.0f);
constexpr float kAchievementsCongratulationFadeSeconds = 0.5f;
// The back ends at 100 of 255, leaving the scene dimly visible behind the pop-up.
constexpr int kBackAlpha = 100;

} // namespace

AchievementsCongratulation::AchievementsCongratulation(ZuvoScene* owner, int id, int level,
                                                       AchievementsCongratulationLst* listener)
    : Sprite(owner), id_(id), level_(level), listener_(listener)
{
    PlaySfx("misc/achievment.ogg");
    SetImage(u"IMAGE_backBlack", 0);
    SetPos(kAchievementsCongratulationCentreX, kAchievementsCongratulationCentreY);
    SetSize(kScreenWidth, kScreenHeight);
    AddToScene(kGui);

    const auto addPicture = [&](const std::u16string& image, float width, float height) {
        auto* part = new Sprite(owner);
        part->SetImage(image, 0);
        part->SetPos(kAchievementsCongratulationCentreX, kAchievementsCongratulationCentreY);
        part->SetSize(width, height);
        part->AddToScene(kGui);
        parts_.push_back(part);
        return part;
    };
    // Named for the walkthroughs, which check the pop-up is seen before clicking it away.
    addPicture(u"IMAGE_ACHIVMENTS_FRAME", kFrameWidth, kFrameHeight)->SetId("ACHIEVEMENT_POPUP");
    const std::u16string iconId = GetAchievementBigImage(id, level);
    ResourceManager* resources = gApp->GetResourceManager();
    // A missing resource manager or image gives the icon a size of 0 rather than failing.
    const SharedItemRef<ZuvoImage> iconImage = resources ? resources->GetImage(iconId) : SharedItemRef<ZuvoImage>();
    icon_ = addPicture(iconId, iconImage ? static_cast<float>(iconImage->GetWidth()) : 0.0f,
                       iconImage ? static_cast<float>(iconImage->GetHeight()) : 0.0f);

    const auto addText = [&](Text* text, float y, float kerning, const std::u16string& key) {
        text->SetPos(kAchievementsCongratulationCentreX, y);
        text->AddToScene(kGui);
        text->SetFont(u"FONT_MINION24", kAchievementsCongratulationFontOwnSize);
        text->SetColor(kTextColour);
        text->alignment = Text::kAlignCentre;
        text->SetKerning(kerning);
        text->SetTextByKey(key);
        parts_.push_back(text);
    };
    for (const auto& [y, kerning, key] : {std::tuple{kTitleY, 2.0f, u"SMELL_COMPLETE_WINDOW_TEXT1"},
                                          std::tuple{kCongratulationY, 1.0f, u"TT_ACHIEVE_CONGRATULATION"}}) {
        auto* line = new Text(owner);
        addText(line, y, kerning, key);
        // The height is read after the font and text are set; only the width is held to the
        // border.
        line->SetSize(kInnerWidth, line->height);
        line->ShrinkToFit();
    }
    description_ = new TextML(owner);
    // The box width is fixed before the text goes in; ShrinkToHeight then holds it to the 100
    // units of kDescriptionRoom.
    description_->SetSize(kDescriptionWidth, kDescriptionHeight);
    addText(description_, kDescriptionY, 1.0f, GetAchievementTextKey(id, level));
    description_->ShrinkToHeight(kDescriptionRoom);

    // All alphas start at 0 and reach their end at 0.5 s, when the ready timer also fires.
    SetAlpha(0);
    FadeTo(kBackAlpha, kAchievementsCongratulationFadeSeconds, EaseLinear);
    for (BaseGameObj* part : parts_) {
        part->SetAlpha(0);
        part->FadeTo(255, kAchievementsCongratulationFadeSeconds, EaseLinear);
    }
    // Closing sets the count back to 0, not to any earlier value.
    owner->SetGuiLayerCount(kGui);
    // An invisible screen-sized object takes the mouse for the pop-up; being in parts_, it fades
    // and is removed with the rest.
    auto* catcher = new BaseGameObj(owner);
    catcher->SetPos(kAchievementsCongratulationCentreX, kAchievementsCongratulationCentreY);
    catcher->SetSize(kScreenWidth, kScreenHeight);
    catcher->AddToScene(kGui);
    catcher->SetMouseListener(this);
    parts_.push_back(catcher);
    SetTimer(kAchievementsCongratulationFadeSeconds, kReadyTimer);
}

void AchievementsCongratulation::OnMouseDown(BaseGameObj*, float, float, int, int)
{
    // The guard keeps further clicks from restarting the fade-out or scheduling a second close.
    if (ignoringClicks_)
        return;
    ignoringClicks_ = true;
    FadeTo(0, kAchievementsCongratulationFadeSeconds, EaseLinear);
    for (BaseGameObj* part : parts_)
        part->FadeTo(0, kAchievementsCongratulationFadeSeconds, EaseLinear);
    SetTimer(kAchievementsCongratulationFadeSeconds, kClosedTimer);
}

void AchievementsCongratulation::OnTimer(int timerId)
{
    if (timerId == kReadyTimer) {
        ignoringClicks_ = false;
        return;
    }
    if (timerId != kClosedTimer)
        return;
    // Removal waits for the fade-out so nothing vanishes while still visible.
    for (BaseGameObj* part : parts_)
        part->Remove();
    Remove();
    scene->SetGuiLayerCount(0);
    if (listener_)
        listener_->OnCongratulationClosed();
    // Only hidden-object game scenes get this extra notice.
    if (auto* gameScene = dynamic_cast<HoGameScene*>(scene))
        gameScene->OnAchievementPopupClosed();
}

} // namespace Zuvo
