#include "scene/CloseUpLoaderBase.h"

#include "app/Ease.h"
#include "scene/KeySceneBase.h"

namespace Zuvo {
namespace {

constexpr float kCentreX = 640.0f;
constexpr float kCentreY = 384.0f;
constexpr float kScreenWidth = 1280.0f;
constexpr float kScreenHeight = 768.0f;
constexpr int kVeilAlpha = 128;
constexpr float kFadeSeconds = 0.25f;
constexpr float kRemoveSeconds = 0.28f;

} // namespace

CloseUpLoaderBase::CloseUpLoaderBase(KeySceneBase* owner) : Sprite(owner), owner_(owner) {}

void CloseUpLoaderBase::Build(const std::string& closeUpId, int layer, int gui, bool, std::string)
{
    SetImage(u"IMAGE_FG_BLACK", 0);
    SetAlpha(0);
    Place(layer, kCentreX, kCentreY, kScreenWidth, kScreenHeight);
    scene->AddToRender(this, gui);
    FadeTo(kVeilAlpha, kFadeSeconds, EaseLinear);
    closeUpId_ = closeUpId;
    owner_->PushCloseUp(this);
}

void CloseUpLoaderBase::OnTimer(int timerId)
{
    if (timerId == kCloseTimer)
        Close(this);
}

void CloseUpLoaderBase::PopFromScene(CloseUpLoaderBase* closeUp)
{
    if (closeUp->popped_)
        return;
    closeUp->popped_ = true;
    closeUp->owner_->PopCloseUp();
}

void CloseUpLoaderBase::Close(CloseUpLoaderBase* closeUp)
{
    PopFromScene(closeUp);
    if (closeUp->closing_)
        return;
    closeUp->closing_ = true;
    closeUp->FadeTo(0, kFadeSeconds, EaseLinear);
    closeUp->RemoveAfter(kRemoveSeconds);
    closeUp->owner_->OnCloseUpClosed(closeUp->closeUpId_);
}

void CloseUpLoaderBase::CloseAfter(CloseUpLoaderBase* closeUp, float delay)
{
    closeUp->SetTimer(delay, kCloseTimer);
    PopFromScene(closeUp);
}

} // namespace Zuvo
