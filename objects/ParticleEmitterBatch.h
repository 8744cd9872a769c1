#pragma once
// The process-wide batch of the built-in particle emitters (500 quads), made by start-up for the
// renderer of the window and owned by its holder.

class KBatch;

namespace Zuvo {

inline constexpr int kParticleEmitterBatchQuads = 500;

KBatch* GetParticleEmitterBatch();
// Replaces (and deletes) the batch held before; null empties the holder.
void SetParticleEmitterBatch(KBatch* batch);

// A batch of the current renderer (or of the makers a test installed, gfx/RenderObjects.h) with room
// for the quads; null without a renderer.
KBatch* CreateQuadBatch(int quads);

} // namespace Zuvo
