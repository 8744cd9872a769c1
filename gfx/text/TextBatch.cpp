/*
 * Keeps one batch in a file-local pointer, made on first need. A failed make leaves the pointer
 * null, so the next call tries again.
 */
#include "gfx/text/TextBatch.h"

#include "render/Factories.h"
#include "render/KBatch.h"

namespace {

KBatch* sharedBatch = nullptr;

} // namespace

KBatch* SharedTextBatch()
{
    if (!sharedBatch) {
        sharedBatch = createKBatch();
        // Quad room is allocated only once, right after the batch is made.
        if (sharedBatch)
            sharedBatch->allocateQuads(kTextBatchQuads);
    }
    return sharedBatch;
}

void DeleteSharedTextBatch()
{
    delete sharedBatch;
    sharedBatch = nullptr;
}

KBatch* textdetail::ReplaceSharedTextBatchForTests(KBatch* batch)
{
    KBatch* previous = sharedBatch;
    sharedBatch = batch;
    return previous;
}
