/*
 * Shows the casket tip as a modal dialog on GUI layer 2: a full-screen blocker covers the scene,
 * an arrow points from the dialog to the casket, and the caption and body come from text keys. The
 * blocker gets its listener only when the half-second timer fires, so earlier clicks are swallowed
 * unanswered. After that, a left single click fades everything out.
 */
#include "hud/smell/SmellCatcherTutorial.h"

#include "hud/tutorial/TutorialArrow.h"
#include "hud/tutorial/TutorialInfoDlg.h"
#include "menus/dialogs/DialogKit.h"
#include "objects/MouseButtons.h"
#include "objects/TextML.h"
#include "scene/SceneScreen.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr int kTutorialGui = 2;
constexpr int kArrowLayer = 1;
constexpr float kTutorialCentreX = 640.0f;
constexpr float kTutorialCentreY = 384.0f;
constexpr float kTutorialDialogX = 765.18f;
constexpr float kTutorialDialogY = 387.0f;
// Seventy percent of the base 590 by 360 size, which makes the dialog 413 by 252.
constexpr float kTutorialDialogWidth = 590.0f * 0.7f;
constexpr float kTutorialDialogHeight = 360.0f * 0.7f;
constexpr float kCasketX = 1015.53f;
constexpr float kCasketY = 739.0f;
constexpr float kTutorialFadeInSeconds = 0.2f;
constexpr float kDeafSeconds = 0.5f;
constexpr float kTutorialFadeOutSeconds = 0.3f;
constexpr float kInputBackSeconds = 0.4f;
constexpr int kListenTimer = 0;

} // namespace

SmellCatcherTutorial::SmellCatcherTutorial(ZuvoScene* scene) : AnimSprite(scene)
{
    // The count goes up to the tutorial layer before anything is added to it, and OnMouseDown
    // schedules it back to 0.
    scene->SetGuiLayerCount(kTutorialGui);
    blocker = new BaseGameObj(scene);
    blocker->AddToScene(kTutorialGui);
    blocker->Place(0, kTutorialCentreX, kTutorialCentreY, kScreenWidth, kScreenHeight);
    blocker->SetHoverPriority(true);

    AddToScene(kTutorialGui);
    SetId("CASKET_TIP");
    SetImage(u"IMAGE_helpsmall", 0);
    Place(0, kTutorialDialogX, kTutorialDialogY, kTutorialDialogWidth, kTutorialDialogHeight);
    arrow = new Tutorial::TutorialArrow(scene, 0.0f, kTutorialGui, kArrowLayer, kTutorialDialogX, kTutorialDialogY, kCasketX, kCasketY);
    Tutorial::TutorialInfoDlg::CreateCaption(scene, kTutorialGui, 0, this, u"TT_TUTORIAL_DLG_CAPTION");
    TextML* body = Tutorial::TutorialInfoDlg::CreateBody(scene, kTutorialGui, 0, this, u"TT_TUTORIAL_PERFUME_BOX_NEED_OPEN");
    ShowMeasuredText(body);

    SetAlpha(0);
    FadeTo(255, kTutorialFadeInSeconds, 0);
    SetTimer(kDeafSeconds, kListenTimer);
}

void SmellCatcherTutorial::OnTimer(int timerId)
{
    if (timerId == kListenTimer)
        blocker->SetMouseListener(this);
}

void SmellCatcherTutorial::OnMouseDown(BaseGameObj* object, float, float, int button, int clickCount)
{
    if (button != kMouseLeftButton || clickCount != 1)
        return;
    // Only the blocker has this listener, so the blocker goes deaf at once and a second click
    // cannot start the fade-out again.
    object->EnableMouse(false);
    for (BaseGameObj* part : {static_cast<BaseGameObj*>(arrow), static_cast<BaseGameObj*>(this)}) {
        part->FadeTo(0, kTutorialFadeOutSeconds, 0);
        part->RemoveAfter(kTutorialFadeOutSeconds);
    }
    // The blocker has done its work; it goes with the dialog.
    blocker->RemoveAfter(kTutorialFadeOutSeconds);
    // Input comes back 0.4 s after the click, a tenth of a second after the 0.3 s fade and
    // removal.
    scene->SetGuiLayerCountLater(0, kInputBackSeconds);
}

} // namespace Zuvo
