#include "hud/tutorial/TutorialInfoDlg.h"

#include "gfx/Color.h"
#include "hud/tutorial/TutorialReCover.h"
#include "menus/dialogs/ButtonWithText.h"
#include "menus/dialogs/DialogKit.h"
#include "menus/dialogs/YesNoDlg.h"
#include "menus/dialogs/YesNoDlgListener.h"
#include "objects/TextML.h"
#include "scene/ZuvoScene.h"

#include <algorithm>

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
constexpr int kSkipQuestion = 1;

// The question before the whole tutorial is skipped: the box often lies over the very thing a step
// points at (the first one's button over the house door), and a click that misses its mark must not
// throw away every lesson unasked. Under the question lies a cover of its own, so that nothing else
// of its GUI layer (the heads-up display's, when the box is there) answers while it is up; the cover
// hears the answer. Both are scene objects: an answer that comes after the box has gone (a step
// closed meanwhile by the scene) still finds its listener.
class SkipQuestion : public Tutorial::TutorialReCover, public YesNoDlgListener {
public:
    SkipQuestion(ZuvoScene* scene, int gui) : TutorialReCover(scene, gui, 0)
    {
        new YesNoDlg(scene, gui, kSkipQuestion, this, u"TT_TUTORIAL_DLG_CAPTION", u"TT_SKIP_TUTORIAL_QUERY",
                     u"TT_YES", u"TT_NO");
    }
    void OnYesNoAnswered(int, bool yes) override
    {
        if (yes)
            Tutorial::SkipAll();
    }
    void OnYesNoClosed(int, bool) override { Remove(); }
};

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
    const FPoint buttonAt = WorldToLocal(x, y + kSkipButtonBelowCentre);
    skipButton_ = CreateDialogButton(this, buttonAt.x, buttonAt.y, kSkipLabel, this, 0, guiLayer,
                                     ButtonWithText::kStyleSkipTutorial);
    Text::SetPixelSnapping(snapping);

    caption_ = CreateCaption(scene, guiLayer, layer, this, captionKey);
    bodyText = CreateBody(scene, guiLayer, layer, this, bodyKey);
}

Text* Tutorial::TutorialInfoDlg::CreateCaption(ZuvoScene* scene, int guiLayer, int layer, BaseGameObj* box,
                                               const std::u16string& captionKey)
{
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
    body->SetVisible(false);
    return body;
}

void Tutorial::TutorialInfoDlg::OnButton(BaseGameObj*)
{
    // Above the box and above whatever layer the scene has raised its input to.
    const int questionGui = std::min(std::max(guiLayer, scene->GetGuiLayerCount()) + 1, ZuvoScene::kGuiLayerCount);
    new SkipQuestion(scene, questionGui);
}

void Tutorial::TutorialInfoDlg::OnMounted()
{
    ShowMeasuredText(bodyText);
}

} // namespace Zuvo
