#pragma once
// The two process-wide batches of the game objects: the shared one (5000 quads) that the particle
// library's device draws through, and the built-in particle emitters' one (500 quads). Start-up
// makes them for the renderer of the window; each holder owns its batch.

class KBatch;

namespace Zuvo {

inline constexpr int kGameObjectBatchQuads = 5000;
inline constexpr int kParticleEmitterBatchQuads = 500;

KBatch* GetGameObjectBatch();
KBatch* GetParticleEmitterBatch();
// Each replaces (and deletes) the batch held before; null empties the holder.
void SetGameObjectBatch(KBatch* batch);
void SetParticleEmitterBatch(KBatch* batch);

// A batch of the current renderer with room for the quads; null without a renderer.
KBatch* CreateQuadBatch(int quads);

} // namespace Zuvo
