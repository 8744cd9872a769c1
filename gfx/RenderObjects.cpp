/*
 * Hands out new pictures and batches through the installed function pointers when they are set,
 * and through the renderer's create functions otherwise.
 */
#include "gfx/RenderObjects.h"

#include "render/Factories.h"

namespace Zuvo {

namespace {

PictureMaker pictureMaker = nullptr;
BatchMaker batchMaker = nullptr;

} // namespace

KGraphic* MakePicture()
{
    return pictureMaker ? pictureMaker() : createKGraphic();
}

KBatch* MakeBatch()
{
    return batchMaker ? batchMaker() : createKBatch();
}

void SetRenderObjectMakers(PictureMaker newPictureMaker, BatchMaker newBatchMaker)
{
    pictureMaker = newPictureMaker;
    batchMaker = newBatchMaker;
}

} // namespace Zuvo
