#pragma once
// The program's one batch for particle drawing, shared by every particle-library effect.

class KBatch;

namespace Zuvo {

// Made once by the application's initialisation: a batch of the current renderer kind with room for
// 5000 quads, kept while the application lives; later calls return it. Null when the renderer makes
// no batch.
KBatch* CreateParticleBatch();
KBatch* GetParticleBatch();
// Deletes the batch with the application whose renderer made it.
void ReleaseParticleBatch();
// Puts another batch in its place, for tests; returns the previous one, which the caller then owns.
KBatch* ReplaceParticleBatchForTests(KBatch* batch);

} // namespace Zuvo
