#pragma once
// The one batch that every text face of the process draws its glyph quads through.

class KBatch;

// Room of the shared text batch, in quads.
constexpr int kTextBatchQuads = 200;

// The shared batch, made for the current renderer kind on first need; null while no renderer
// exists (asked again next time).
KBatch* SharedTextBatch();
// Deletes the shared batch with the window whose device it draws on; the next need makes a new one.
void DeleteSharedTextBatch();

namespace textdetail {
// Puts another batch in its place (null: make one again on next need), for tests; returns the
// previous one, which the caller then owns.
KBatch* ReplaceSharedTextBatchForTests(KBatch* batch);
} // namespace textdetail
