#include "scene/ParticleBatch.h"

#include "objects/ParticleEmitterBatch.h"
#include "render/KBatch.h"

namespace Zuvo {

namespace {

constexpr int kParticleQuads = 5000;

KBatch* particleBatch = nullptr;

} // namespace

KBatch* CreateParticleBatch()
{
    if (!particleBatch)
        particleBatch = CreateQuadBatch(kParticleQuads);
    return particleBatch;
}

void ReleaseParticleBatch()
{
    delete particleBatch;
    particleBatch = nullptr;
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
