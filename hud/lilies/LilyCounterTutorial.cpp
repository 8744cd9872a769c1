/*
 * Builds the lily explanation: a scaled-down help panel with a caption and a multi-line body,
 * shown over the panel base's cover. Closing it gives the scene its input back after a delay and
 * sends away the counter it was handed. That counter must still exist when the explanation closes.
 */
#include "hud/lilies/LilyCounterTutorial.h"

#include "hud/AttachedText.h"
#include "hud/lilies/LilyCongratulationCounter.h"
#include "menus/dialogs/DialogKit.h"
#include "objects/Text.h"
#include "objects/TextML.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr char16_t kTutorialImage[] = u"IMAGE_helpsmall";
constexpr FPoint kTutorialCentre{721.0f, 265.0f};
constexpr FPoint kTutorialSize{590.0f, 360.0f};
constexpr float kScale = 0.7f;
constexpr FPoint kCaptionAt{0.0f, -0.8f};
constexpr Color kTutorialInk{62, 42, 15, 255};
constexpr TextLook kTutorialBodyLook{u"FONT_GABRIOLA60", 30.0f, kTutorialInk, Text::kAlignCentre};
constexpr FPoint kTutorialBodyBox{360.641f, 163.0f};
constexpr float kTutorialLineSpacing = 0.8f;

} // namespace

// The panel is drawn at 0.7 of its picture's size, so 590 by 360 becomes 413 by 252.
LilyCounterTutorial::LilyCounterTutorial(ZuvoScene* scene, LilyCongratulationCounter* counter)
    : LilyModalPanel(scene, kTutorialImage, kTutorialCentre.x, kTutorialCentre.y, kTutorialSize.x * kScale, kTutorialSize.y * kScale), counter(counter)
{
    Text* caption = CreateDialogText(scene, kGui, this, kCaptionAt.x, kCaptionAt.y, u"HIDDEN_SYMBOLS_CAPTION");
    caption->SetColor(kTutorialInk);
    auto* body = new TextML(scene);
    body->lineSpacing = kTutorialLineSpacing;
    AttachTextAt(this, body, kGui, kTutorialCentre, kTutorialBodyBox, kTutorialBodyLook, u"HIDDEN_SYMBOLS_TEXT");
    // The body's box height is replaced by the height of its laid-out lines at 0.8 spacing, so the
    // box fits the text.
    body->SetSize(body->width, body->GetTextHeight());
    SetId("LILY_EXPLANATION");
    StartShowing();
}

void LilyCounterTutorial::OnClosing()
{
    // The GUI layer count drops to 0 only after 0.4 s, which is longer than the panel's 0.3 s fade
    // out.
    scene->SetGuiLayerCountLater(0, kInputBackAfter);
    counter->Hide();
}

} // namespace Zuvo
