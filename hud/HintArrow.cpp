/*
 * Keeps a count of live arrows in a file-wide counter, raised in the constructor and lowered in
 * the destructor. Each arrow sits at its point on the heads-up layer.
 */
#include "hud/HintArrow.h"

#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

int liveArrows = 0;

} // namespace

HintArrow::HintArrow(FPoint point, ZuvoScene* scene, int) : BaseGameObj(scene)
{
    ++liveArrows;
    AddToScene(ZuvoScene::kHudLayer);
    SetPos(point);
}

HintArrow::~HintArrow()
{
    --liveArrows;
}

int HintArrow::GetCount()
{
    return liveArrows;
}

} // namespace Zuvo
