#pragma once
// Large blocks asked for with an alignment (the GL driver's texture storage) get a mapping of their
// own instead of a piece of the C heap, and go back to the system when freed.
//
// The driver keeps each texture's texels in such a block. A scene change frees the old scene's
// textures and makes the new one's, between the decoder's buffers and the scene's objects; in the
// heap, the smaller blocks of the new scene settled into the holes the textures left, and every walk
// through the scenes left the heap with more free pieces than the walk before (70 MB after three
// walks, against 43 MB after the first). In mappings of their own the textures leave no holes.
//
// The program replaces the C library's aligned allocation functions and the ones that take a block
// back (free, realloc, reallocarray, malloc_usable_size); every block that is not one of these
// mappings goes on to the C library. Sanitizer builds keep their runtime's allocator: there the
// replacement is left out, and MappedAlignedBytes is always 0.

#include <cstddef>

namespace platform {

// Blocks of at least this many bytes, with an alignment of at most a page, are mapped on their own.
inline constexpr size_t kOwnMappingFrom = 256 * 1024;

// Whether this program was built with the replacement.
bool AlignedBlocksMapped();

// The bytes of the blocks that lie in mappings of their own now (whole pages).
size_t MappedAlignedBytes();

} // namespace platform
