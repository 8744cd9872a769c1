/*
 * Builds the window shown after the first lily: the panel base supplies the picture and the
 * invisible cover, and the constructor hangs a heading and a multi-line body on the panel, then
 * starts the fade in. When a click closes the window, OnClosing creates the lily counter and
 * passes it to the explanation dialog.
 */
#include "hud/lilies/LilyCongratulationWindow.h"

#include "hud/AttachedText.h"
#include "hud/lilies/LilyCongratulationCounter.h"
#include "hud/lilies/LilyCounterTutorial.h"
#include "objects/Text.h"
#include "objects/TextML.h"

namespace Zuvo {
namespace {

constexpr char16_t kLilyWindowImage[] = u"IMAGE_HIDDEN-OBJECT_hidden-object-find-window_f";
constexpr FPoint kLilyWindowCentre{721.0f, 265.0f};
constexpr FPoint kLilyWindowSize{374.0f, 478.0f};
constexpr Color kLilyWindowInk{101, 55, 36, 255};
constexpr TextLook kHeadingLook{u"FONT_GABRIOLA60", 40.0f, kLilyWindowInk, Text::kAlignCentre};
constexpr FPoint kLilyHeadingPoint{724.0f, 178.0f};
constexpr FPoint kHeadingBox{226.0f, 2.0f};
constexpr TextLook kBodyLook{u"FONT_GABRIOLA60", 30.0f, kLilyWindowInk, Text::kAlignCentre};
constexpr FPoint kBodyPoint{722.0f, 363.0f};
constexpr FPoint kBodyBox{210.0f, 2.0f};

} // namespace

LilyCongratulationWindow::LilyCongratulationWindow(ZuvoScene* scene, int total)
    : LilyModalPanel(scene, kLilyWindowImage, kLilyWindowCentre.x, kLilyWindowCentre.y, kLilyWindowSize.x, kLilyWindowSize.y), total(total)
{
    AttachTextAt(this, new Text(scene), kGui, kLilyHeadingPoint, kHeadingBox, kHeadingLook, u"HIDEN_COMPLETE_WINDOW_TEXT1");
    AttachTextAt(this, new TextML(scene), kGui, kBodyPoint, kBodyBox, kBodyLook, u"HIDEN_ITEMS_TEXT");
    SetId("LILY_WINDOW");
    // Called after both texts are attached, so the fade in covers them as well.
    StartShowing();
}

void LilyCongratulationWindow::OnClosing()
{
    // The counter is told not to hide itself, so it stays on screen until the explanation's own
    // close calls Hide on it.
    auto* counter = new LilyCongratulationCounter(scene, total, false);
    new LilyCounterTutorial(scene, counter);
}

} // namespace Zuvo
