/*
 * Shows the collected-lily count as a sprite that slides down from above the top edge to a resting
 * point, stays there, then slides back up and removes itself. Two timers chain the stay to the
 * arrival. With autoHide the stay's end slides the sprite away; otherwise Hide does.
 */
#include "hud/lilies/LilyCongratulationCounter.h"

#include "app/TextTools.h"
#include "hud/AttachedText.h"
#include "hud/lilies/Lily.h"
#include "objects/Text.h"

namespace Zuvo {
namespace {

constexpr char16_t kCounterImage[] = u"IMAGE_HIDDEN-OBJECT_hidden-object-score-window_f";
constexpr FPoint kRestingPoint{234.0f, 59.0f};
constexpr FPoint kCounterSize{146.0f, 118.0f};
constexpr FPoint kTextPoint{233.0f, 58.0f};
constexpr FPoint kTextBox{68.0f, 2.0f};
constexpr TextLook kCountLook{u"FONT_MINION24", 28.0f, Color{101, 55, 36, 255}, 1};
constexpr int kSceneLayers = 0;

} // namespace

LilyCongratulationCounter::LilyCongratulationCounter(ZuvoScene* scene, int total, bool autoHide)
    : AnimSprite(scene), autoHide(autoHide)
{
    AddToScene(kSceneLayers);
    SetImage(kCounterImage, 0);
    Place(0, kRestingPoint.x, kRestingPoint.y, kCounterSize.x, kCounterSize.y);
    Text* count = AttachTextAt(this, new Text(scene), kSceneLayers, kTextPoint, kTextBox, kCountLook, u"");
    // Reads, for example, "15/35" for the fifteenth lily.
    count->SetText(StrFormatW(u"%d/%d", total, Lily::kLilyTotal));
    SetId("LILY_COUNTER");
    // In from above the top edge.
    SetPos(kRestingPoint.x, -height);
    MoveTo(0, kSlideSeconds, kRestingPoint.x, kRestingPoint.y);
    SetTimer(kSlideSeconds, kArrivedTimer);
}

void LilyCongratulationCounter::OnTimer(int timerId)
{
    // The stay timer starts on arrival, so the stay counts from the end of the slide.
    if (timerId == kArrivedTimer)
        SetTimer(kStaySeconds, kStayOverTimer);
    else if (timerId == kStayOverTimer && autoHide)
        SlideAway();
}

void LilyCongratulationCounter::Hide()
{
    // Hide does nothing for an auto-hiding counter, so the sprite never slides away twice.
    if (!autoHide)
        SlideAway();
}

void LilyCongratulationCounter::SlideAway()
{
    MoveTo(0, kSlideSeconds, kRestingPoint.x, -height);
    // Removal waits until the slide-away has finished.
    RemoveAfter(kSlideSeconds);
}

} // namespace Zuvo
