#pragma once
// The program's one batch for particle drawing, shared by every particle-library effect.

class KBatch;

namespace Zuvo {

// Made once by the application's initialisation: a batch of the current renderer kind with room for
// 5000 quads, kept for the whole run; later calls return it. Null when the renderer makes no batch.
KBatch* CreateParticleBatch();
KBatch* GetParticleBatch();
// Puts another batch in its place, for tests; returns the previous one, which the caller then owns.
KBatch* ReplaceParticleBatchForTests(KBatch* batch);

} // namespace Zuvo
