/*
 * Holds the particle batch in a function-local static unique_ptr, so setting a new one deletes the
 * old.
 */
#include "objects/ParticleEmitterBatch.h"

#include "gfx/RenderObjects.h"
#include "render/KBatch.h"

#include <memory>

namespace Zuvo {
namespace {

std::unique_ptr<KBatch>& particleEmitterBatch()
{
    static std::unique_ptr<KBatch> batch;
    return batch;
}

} // namespace

KBatch* GetParticleEmitterBatch()
{
    return particleEmitterBatch().get();
}

void SetParticleEmitterBatch(KBatch* batch)
{
    particleEmitterBatch().reset(batch);
}

KBatch* CreateQuadBatch(int quads)
{
    KBatch* batch = MakeBatch();
    // A failed make returns null with no quads.
    if (batch)
        batch->allocateQuads(quads);
    return batch;
}

} // namespace Zuvo
