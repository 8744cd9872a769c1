/*
 * Builds a tutorial text box from one picture scaled to 413 by 252, a skip button 150 below its
 * centre, a caption and a hidden multi-line body, all attached to the picture. The body shows only
 * in OnMounted, once the box has been drawn, and the button's click skips the whole tutorial.
 */
#include "hud/tutorial/TutorialInfoDlg.h"

#include "gfx/Color.h"
#include "menus/dialogs/ButtonWithText.h"
#include "menus/dialogs/DialogKit.h"
#include "objects/TextML.h"

namespace Zuvo {
namespace {

constexpr char16_t kPicture[] = u"IMAGE_helpsmall";
constexpr float kPictureWidth = 590.0f;
constexpr float kPictureHeight = 360.0f;
constexpr float kPictureScale = 0.7f;
constexpr char16_t kSkipLabel[] = u"TT_SKIP_TUTORIAL_BTN";
constexpr float kSkipButtonBelowCentre = 150.0f;
constexpr float kCaptionRelativeY = -0.8f;
constexpr Color kDialogInk{62, 42, 15, 255};
constexpr float kBodyWidth = 360.641f;
constexpr float kBodyHeight = 163.0f;
constexpr float kBodySize = 30.0f;
constexpr float kBodyLineSpacing = 0.8f;

} // namespace

Tutorial::TutorialInfoDlg::TutorialInfoDlg(ZuvoScene* scene, float x, float y, const std::u16string& bodyKey,
                                           const std::u16string& captionKey, int guiLayer, int layer)
    : AnimSpriteExt_mount(scene)
{
    // The button's label is built while snapping is off, so that it moves smoothly with the fades.
    const bool snapping = Text::GetPixelSnapping();
    Text::SetPixelSnapping(false);
    SetLayer(layer);
    SetImage(kPicture, 0);
    SetPos(x, y);
    SetSize(kPictureWidth * kPictureScale, kPictureHeight * kPictureScale);
    // The box goes in before its button, which would otherwise lie beneath it.
    AddToScene(guiLayer);
    // The button is placed in the box's own coordinates, 150 units below the centre given in world
    // coordinates.
    const FPoint buttonAt = WorldToLocal(x, y + kSkipButtonBelowCentre);
    skipButton_ = CreateDialogButton(this, buttonAt.x, buttonAt.y, kSkipLabel, this, 0, guiLayer,
                                     ButtonWithText::kStyleSkipTutorial);
    // The caller's snapping setting comes back before the caption and body are built, so only the
    // button's label is made unsnapped.
    Text::SetPixelSnapping(snapping);

    caption_ = CreateCaption(scene, guiLayer, layer, this, captionKey);
    bodyText = CreateBody(scene, guiLayer, layer, this, bodyKey);
}

Text* Tutorial::TutorialInfoDlg::CreateCaption(ZuvoScene* scene, int guiLayer, int layer, BaseGameObj* box,
                                               const std::u16string& captionKey)
{
    // Placed at the relative point (0, -0.8) that CreateDialogText takes, then given the scene
    // layer and the box's ink.
    Text* caption = CreateDialogText(scene, guiLayer, box, 0.0f, kCaptionRelativeY, captionKey);
    caption->SetLayer(layer);
    caption->SetColor(kDialogInk);
    return caption;
}

TextML* Tutorial::TutorialInfoDlg::CreateBody(ZuvoScene* scene, int guiLayer, int layer, BaseGameObj* box,
                                              const std::u16string& bodyKey)
{
    auto* body = new TextML(scene);
    body->AddToScene(guiLayer);
    body->SetLayer(layer);
    body->SetSize(kBodyWidth, kBodyHeight);
    body->SetFont(GetDialogFontName(), kBodySize);
    body->alignment = Text::kAlignCentre;
    body->SetTextByKey(bodyKey);
    body->AttachToSnapped(box, 0.0f, 0.0f, false, false, false);
    body->inheritAlphaOnly = true;
    body->SetColor(kDialogInk);
    body->lineSpacing = kBodyLineSpacing;
    // Stays hidden until ShowMeasuredText is called on it, as OnMounted does for this box's body.
    body->SetVisible(false);
    return body;
}

void Tutorial::TutorialInfoDlg::OnButton(BaseGameObj*)
{
    // done is set before SkipAll, whose closes lead the hooks to take the box away.
    done = true;
    Tutorial::SkipAll();
}

void Tutorial::TutorialInfoDlg::OnMounted()
{
    ShowMeasuredText(bodyText);
}

} // namespace Zuvo
