/*
 * Provides the shared frame for the extras pages. The constructor puts the page on its GUI layer
 * over the whole 1280 by 768 screen and fades it in. AddPicture makes sprites attached to the
 * page. The ExitBtn press narrows input at once, shows its pressed picture, turns off its own
 * mouse, and after 0.2 s calls the page's Close. Close runs the OnClose hook, fades the page out,
 * removes it, and later gives the layer count back.
 */
#include "menus/extras/CeContentDlgBase.h"

#include "app/Ease.h"
#include "app/ProfileVariables.h"
#include "app/UserAccounts.h"
#include "audio/SoundEffectList.h"
#include "menus/AttachInPlace.h"
#include "objects/EmptyMouseListener.h"
#include "objects/MouseButtons.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr int kCeContentDlgBaseClosingGuiCount = 3;
constexpr int kCeContentDlgBaseBonusChapterSlot = 1;
constexpr char16_t kCeContentDlgBaseWonKey[] = u"IS_GAME_WIN_113";
constexpr float kGiveBackExtra = 0.1f;
constexpr float kCeContentDlgBasePressSeconds = 0.2f;
constexpr int kCeContentDlgBasePressTimer = 0;

} // namespace

CeContentDlgBase::CeContentDlgBase(ZuvoScene* owner, int gui) : BaseGameObj(owner)
{
    AddToScene(gui);
    SetHoverPriority(true);
    // A mouse listener is set only if none exists, so the page takes clicks on its area even
    // without its own handling.
    if (!mouseListener)
        SetMouseListener(EmptyMouseListener::Instance());
    SetPos(640, 384);
    SetSize(1280, 768);
    SetAlpha(0);
    FadeTo(255, kFadeSeconds, EaseLinear);
}

AnimSprite* CeContentDlgBase::AddPicture(const std::u16string& picture, float x, float y, float width, float height)
{
    auto* sprite = new AnimSprite(scene);
    sprite->SetImage(picture, 0);
    sprite->SetPos(x, y);
    sprite->SetSize(width, height);
    sprite->AddToScene(guiLayer);
    AttachInPlace(sprite, this);
    return sprite;
}

void CeContentDlgBase::Close()
{
    OnClose();
    // Input is narrowed to three layers at once. The page's own layer count comes back at 0.3 +
    // 0.1 = 0.4 s, after its removal at 0.3 s.
    scene->SetGuiLayerCount(kCeContentDlgBaseClosingGuiCount);
    scene->SetGuiLayerCountLater(guiLayer, kFadeSeconds + kGiveBackExtra);
    FadeTo(0, kFadeSeconds, EaseLinear);
    RemoveAfter(kFadeSeconds);
}

// ---- ExitBtn ----

CeContentDlgBase::ExitBtn::ExitBtn(CeContentDlgBase* page, const std::u16string& normal, const std::u16string& hover,
                                   const std::u16string& pressed)
    : AnimSprite(page->GetScene()), page_(page), normal_(normal), hover_(hover), pressed_(pressed)
{
    SetId("page_exit");
    SetImage(normal_, 0);
    Place(0, 640, 704, 186, 76);
    AddToScene(page->guiLayer);
    SetMouseListener(this);
    AttachInPlace(this, page);
}

void CeContentDlgBase::ExitBtn::OnMouseEnter(BaseGameObj*)
{
    PlaySfx("misc/cursor");
    SetImage(hover_, 0);
}

void CeContentDlgBase::ExitBtn::OnMouseLeave(BaseGameObj*)
{
    SetImage(normal_, 0);
}

void CeContentDlgBase::ExitBtn::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    if (button != kMouseLeftButton || clickCount != 1)
        return;
    // From the press until the timer fires, only the first three GUI layers take input.
    scene->SetGuiLayerCount(kCeContentDlgBaseClosingGuiCount);
    SetTimer(kCeContentDlgBasePressSeconds, kCeContentDlgBasePressTimer);
    SetImage(pressed_, 0);
    // With its mouse off, the button cannot take a second press and start another timer; the page
    // is then removed.
    EnableMouse(false);
    PlaySfx("misc/click");
}

void CeContentDlgBase::ExitBtn::OnTimer(int timerId)
{
    if (timerId != kCeContentDlgBasePressTimer)
        return;
    // The count goes back to the button's layer, then Close narrows it to three again and
    // schedules the delayed give-back.
    scene->SetGuiLayerCount(guiLayer);
    SetImage(normal_, 0);
    page_->Close();
}

bool CeContentDlgBase::IsBonusChapterWon()
{
    bool won = false;
    // The read happens with slot 1 selected; only a stored value of exactly 1 counts as won, and a
    // missing value reads as 0.
    InSaveSlot(kCeContentDlgBaseBonusChapterSlot, [&] { won = GetGlobalInt(kCeContentDlgBaseWonKey, 0) == 1; });
    return won;
}

} // namespace Zuvo
