#pragma once
// Where the drawing code gets its pictures and batches: from the current renderer's factories, or
// from makers that a test installs to record what the drawing code asks of them.

class KBatch;
class KGraphic;

namespace Zuvo {

using PictureMaker = KGraphic* (*)();
using BatchMaker = KBatch* (*)();

// A new picture or batch; null when there is no renderer.
KGraphic* MakePicture();
KBatch* MakeBatch();

// Null for either maker puts back the renderer's factory.
void SetRenderObjectMakers(PictureMaker pictureMaker, BatchMaker batchMaker);

} // namespace Zuvo
