/*
 * Runs a single message strip at the top of the screen: a dark strip and a centred text on the
 * heads-up layer. The strip is reached through a file-wide pointer that the newest strip sets.
 * Show replaces the text and reveals it either at once or by timer. Reveal fades both parts in and
 * resizes the strip to the text, and HideLater fades them out after a short delay. The free
 * functions send remarks to whichever strip exists; outside casual mode the refusals use a random
 * generic key.
 */
#include "hud/HoMsg.h"

#include "app/Ease.h"
#include "app/Random.h"
#include "hud/HardMode.h"
#include "objects/TextML.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

// Holds the last strip constructed. It is cleared only when that same strip is destroyed, so
// destroying an older strip leaves a newer one reachable.
HoMsg* theStrip = nullptr;

constexpr float kMessageCentreX = 640.0f;
constexpr float kStripY = 16.0f;
constexpr float kStripWidth = 1280.0f;
constexpr float kStripHeight = 32.0f;
constexpr float kTextY = 32.0f;
constexpr float kTextWidth = 1024.0f;
constexpr float kMessageTextHeight = 64.0f;
constexpr float kTextMargin = 10.0f;
constexpr float kRevealSeconds = 0.3f;
constexpr float kHideSeconds = 0.1f;
constexpr float kHideDelay = 0.3f;

// Timer ids.
enum : int { kHide = 0, kReveal = 2 };

constexpr const char16_t* kWrongItemKeys[] = {u"NO_CASUAL_WRONG_ITEM2", u"CLICK_HINT_WRONG_ITEM3",
                                              u"NO_CASUAL_WRONG_ITEM4"};
constexpr const char16_t* kVariedWrongItemKeys[] = {u"NO_CASUAL_WRONG_ITEM4", u"NO_CASUAL_WRONG_ITEM3",
                                                    u"NO_CASUAL_WRONG_ITEM2", u"NO_CASUAL_WRONG_ITEM1",
                                                    u"CLICK_HINT_WRONG_ITEM1"};

// Casual mode refuses with the caller's own words; the other modes with a generic one.
template <size_t N>
void ShowRefusal(const std::u16string& key, float delay, const char16_t* const (&generic)[N])
{
    // The random value is converted to an unsigned size before the modulo, so even a negative
    // value gives an index below N. With the three generic keys, the index is 0, 1 or 2.
    if (GetHardMode() == kCasualMode)
        ShowRemark(key, delay);
    else
        ShowRemark(generic[static_cast<size_t>(RandomInt()) % N], delay);
}

} // namespace

HoMsg::HoMsg(ZuvoScene* scene) : Sprite(scene)
{
    theStrip = this;
    SetImage(u"IMAGE_FG_BLACK", 0);
    Place(0, kMessageCentreX, kStripY, kStripWidth, kStripHeight);
    SetAlpha(0);
    scene->AddToRender(this, ZuvoScene::kHudLayer);

    text_ = new TextML(scene);
    scene->AddToRender(text_, ZuvoScene::kHudLayer);
    text_->Place(0, kMessageCentreX, kTextY, kTextWidth, kMessageTextHeight);
    text_->SetFont(u"FONT_VANI24", -1.0f);
    text_->alignment = Text::kAlignCentre;
    text_->SetAlpha(0);
}

HoMsg::~HoMsg()
{
    if (theStrip == this)
        theStrip = nullptr;
}

HoMsg* HoMsg::GetInstance()
{
    return theStrip;
}

void HoMsg::Show(const std::u16string& key, float delay)
{
    // Cancels an earlier message's pending reveal or hide so that it cannot act on the new text.
    KillAllTimers();
    // A reveal still fading in must not bring the new text up early.
    text_->fading = false;
    text_->SetAlpha(0);
    text_->SetTextByKey(key);
    // With a delay, the new text waits invisible until the kReveal timer fires.
    if (delay > 0.0f) {
        SetTimer(delay, kReveal);
        return;
    }
    Reveal();
}

void HoMsg::Reveal()
{
    text_->FadeTo(kTextAlpha, kRevealSeconds, EaseLinear);
    FadeTo(kStripAlpha, kRevealSeconds, EaseLinear);
    // The strip is sized from the text's height, so this call needs the new text already set.
    FitToText();
}

void HoMsg::HideLater()
{
    SetTimer(kHideDelay, kHide);
}

void HoMsg::FitToText()
{
    // The strip's height is the text's height plus the margin, and its y is set to half that
    // height. For example, a text 40 high gives a strip 50 high placed at y 25.
    const float newHeight = text_->GetTextHeight() + kTextMargin;
    SetSize(width, newHeight);
    SetPos(x, newHeight / 2);
}

void HoMsg::OnTimer(int timerId)
{
    if (timerId == kReveal) {
        Reveal();
    } else if (timerId == kHide) {
        text_->FadeTo(0, kHideSeconds, EaseLinear);
        FadeTo(0, kHideSeconds, EaseLinear);
    }
}

void ShowRemark(const std::u16string& key, float delay)
{
    // Does nothing when no strip exists.
    if (HoMsg* strip = HoMsg::GetInstance())
        strip->Show(key, delay);
}

void ShowWrongItemRemark(const std::u16string& key, float delay)
{
    ShowRefusal(key, delay, kWrongItemKeys);
}

void ShowWrongItemRemarkVaried(const std::u16string& key, float delay)
{
    ShowRefusal(key, delay, kVariedWrongItemKeys);
}

void HideRemark()
{
    // Without a strip there is nothing to hide. Otherwise the fade-out starts after the hide
    // delay.
    if (HoMsg* strip = HoMsg::GetInstance())
        strip->HideLater();
}

} // namespace Zuvo
