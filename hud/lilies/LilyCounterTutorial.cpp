#include "hud/lilies/LilyCounterTutorial.h"

#include "hud/AttachedText.h"
#include "hud/lilies/LilyCongratulationCounter.h"
#include "menus/dialogs/DialogKit.h"
#include "objects/Text.h"
#include "objects/TextML.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr char16_t kImage[] = u"IMAGE_helpsmall";
constexpr FPoint kCentre{721.0f, 265.0f};
constexpr FPoint kSize{590.0f, 360.0f};
constexpr float kScale = 0.7f;
constexpr FPoint kCaptionAt{0.0f, -0.8f};
constexpr Color kInk{62, 42, 15, 255};
constexpr TextLook kBodyLook{u"FONT_GABRIOLA60", 30.0f, kInk, Text::kAlignCentre};
constexpr FPoint kBodyBox{360.641f, 163.0f};
constexpr float kBodyLineSpacing = 0.8f;

} // namespace

LilyCounterTutorial::LilyCounterTutorial(ZuvoScene* scene, LilyCongratulationCounter* counter)
    : LilyModalPanel(scene, kImage, kCentre.x, kCentre.y, kSize.x * kScale, kSize.y * kScale), counter(counter)
{
    Text* caption = CreateDialogText(scene, kGui, this, kCaptionAt.x, kCaptionAt.y, u"HIDDEN_SYMBOLS_CAPTION");
    caption->SetColor(kInk);
    auto* body = new TextML(scene);
    body->lineSpacing = kBodyLineSpacing;
    AttachTextAt(this, body, kGui, kCentre, kBodyBox, kBodyLook, u"HIDDEN_SYMBOLS_TEXT");
    body->SetSize(body->width, body->GetTextHeight());
    SetId("LILY_EXPLANATION");
    StartShowing();
}

void LilyCounterTutorial::OnClosing()
{
    scene->SetGuiLayerCountLater(0, kInputBackAfter);
    counter->Hide();
}

} // namespace Zuvo
