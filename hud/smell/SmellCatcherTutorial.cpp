#include "hud/smell/SmellCatcherTutorial.h"

#include "hud/tutorial/TutorialArrow.h"
#include "hud/tutorial/TutorialInfoDlg.h"
#include "menus/dialogs/DialogKit.h"
#include "objects/TextML.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr int kGui = 2;
constexpr int kArrowLayer = 1;
constexpr float kCentreX = 640.0f;
constexpr float kCentreY = 384.0f;
constexpr float kScreenWidth = 1280.0f;
constexpr float kScreenHeight = 768.0f;
constexpr float kDialogX = 765.18f;
constexpr float kDialogY = 387.0f;
constexpr float kDialogWidth = 590.0f * 0.7f;
constexpr float kDialogHeight = 360.0f * 0.7f;
constexpr float kCasketX = 1015.53f;
constexpr float kCasketY = 739.0f;
constexpr float kFadeInSeconds = 0.2f;
constexpr float kDeafSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kInputBackSeconds = 0.4f;
constexpr int kListenTimer = 0;
constexpr int kLeftButton = 0;

} // namespace

SmellCatcherTutorial::SmellCatcherTutorial(ZuvoScene* scene) : AnimSprite(scene)
{
    scene->SetGuiLayerCount(kGui);
    blocker = new BaseGameObj(scene);
    blocker->AddToScene(kGui);
    blocker->Place(0, kCentreX, kCentreY, kScreenWidth, kScreenHeight);
    blocker->SetHoverPriority(true);

    AddToScene(kGui);
    SetImage(u"IMAGE_helpsmall", 0);
    Place(0, kDialogX, kDialogY, kDialogWidth, kDialogHeight);
    arrow = new Tutorial::TutorialArrow(scene, 0.0f, kGui, kArrowLayer, kDialogX, kDialogY, kCasketX, kCasketY);
    Tutorial::TutorialInfoDlg::CreateCaption(scene, kGui, 0, this, u"TT_TUTORIAL_DLG_CAPTION");
    TextML* body = Tutorial::TutorialInfoDlg::CreateBody(scene, kGui, 0, this, u"TT_TUTORIAL_PERFUME_BOX_NEED_OPEN");
    ShowMeasuredText(body);

    SetAlpha(0);
    FadeTo(255, kFadeInSeconds, 0);
    SetTimer(kDeafSeconds, kListenTimer);
}

void SmellCatcherTutorial::OnTimer(int timerId)
{
    if (timerId == kListenTimer)
        blocker->SetMouseListener(this);
}

void SmellCatcherTutorial::OnMouseDown(BaseGameObj* object, float, float, int button, int clickCount)
{
    if (button != kLeftButton || clickCount != 1)
        return;
    object->EnableMouse(false);
    for (BaseGameObj* part : {static_cast<BaseGameObj*>(arrow), static_cast<BaseGameObj*>(this)}) {
        part->FadeTo(0, kFadeOutSeconds, 0);
        part->RemoveAfter(kFadeOutSeconds);
    }
    // The blocker has done its work; it goes with the dialog.
    blocker->RemoveAfter(kFadeOutSeconds);
    scene->SetGuiLayerCountLater(0, kInputBackSeconds);
}

} // namespace Zuvo
