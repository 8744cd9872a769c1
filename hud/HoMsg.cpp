#include "hud/HoMsg.h"

#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

HoMsg* theStrip = nullptr;

} // namespace

HoMsg::HoMsg(ZuvoScene* scene) : BaseGameObj(scene)
{
    theStrip = this;
    scene->AddToRender(this, ZuvoScene::kHudLayer);
}

HoMsg::~HoMsg()
{
    if (theStrip == this)
        theStrip = nullptr;
}

HoMsg* HoMsg::GetInstance()
{
    return theStrip;
}

void HoMsg::Show(const std::u16string& key, float)
{
    shownKey_ = key;
}

void ShowRemark(const std::u16string& key, float delay)
{
    if (theStrip)
        theStrip->Show(key, delay);
}

void HideRemark()
{
    if (theStrip)
        theStrip->Hide();
}

} // namespace Zuvo
