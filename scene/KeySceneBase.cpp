#include "scene/KeySceneBase.h"

#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {

KeySceneBase::KeySceneBase(ZuvoAppBase* app, std::string backSceneKey, bool withHintButton)
    : HoGameScene(app, std::move(backSceneKey)), withHintButton_(withHintButton)
{
}

void KeySceneBase::PushCloseUp(CloseUpLoaderBase* closeUp)
{
    openCloseUps_.push_back(closeUp);
    SetOpenCloseUpId(closeUp->GetCloseUpId());
}

void KeySceneBase::PopCloseUp()
{
    if (openCloseUps_.empty())
        return;
    openCloseUps_.pop_back();
    SetOpenCloseUpId(openCloseUps_.empty() ? std::string() : openCloseUps_.back()->GetCloseUpId());
}

} // namespace Zuvo
