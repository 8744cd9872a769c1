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

} // namespace Zuvo
