/*
 * Keeps one particle batch in a file-level pointer. Create builds it on first call, Get only reads
 * it, and the test hook swaps it.
 */
#include "scene/ParticleBatch.h"

#include "render/Factories.h"
#include "render/KBatch.h"

namespace Zuvo {

namespace {

constexpr int kParticleQuads = 5000;

KBatch* particleBatch = nullptr;

} // namespace

KBatch* CreateParticleBatch()
{
    if (particleBatch)
        return particleBatch;
    particleBatch = createKBatch();
    // When createKBatch yields null the pointer stays null, so a later Create call tries again.
    if (particleBatch)
        particleBatch->allocateQuads(kParticleQuads);
    return particleBatch;
}

KBatch* GetParticleBatch()
{
    return particleBatch;
}

KBatch* ReplaceParticleBatchForTests(KBatch* batch)
{
    KBatch* previous = particleBatch;
    particleBatch = batch;
    return previous;
}

} // namespace Zuvo
