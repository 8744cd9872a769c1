#pragma once
// Textures a picture gave up, kept for the next picture that needs one of the same kind and size:
// a scene change frees the old scene's pictures and makes the new one's, mostly in the same few
// sizes (texture sides are powers of two). Refilling a kept texture spares the device allocating
// and clearing storage that the upload overwrites at once. The pool holds at most a given number of
// texel bytes; past that the texture kept longest goes back to the caller to be deleted. Device
// free: names are the back end's.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

struct KPooledTextureKind {
    uint32_t target = 0;
    int32_t format = 0;
    int width = 0;
    int height = 0;

    bool operator==(const KPooledTextureKind&) const = default;
};

class KTexturePool {
public:
    explicit KTexturePool(size_t byteLimit) : byteLimit_(byteLimit) {}

    // A kept texture of the kind, taken out of the pool, or 0 when there is none.
    uint32_t take(const KPooledTextureKind& kind);
    // Keeps the texture (name not 0) that holds 'bytes' texel bytes; returns the names that no
    // longer fit, oldest first, for the caller to delete: the texture itself when it alone is over
    // the limit.
    std::vector<uint32_t> give(const KPooledTextureKind& kind, uint32_t name, size_t bytes);
    // Every kept name, for the caller to delete; the pool is empty afterwards.
    std::vector<uint32_t> drain();

    size_t bytes() const { return bytes_; }
    size_t count() const { return kept_.size(); }

private:
    struct Kept {
        KPooledTextureKind kind;
        uint32_t name = 0;
        size_t bytes = 0;
    };

    size_t byteLimit_;
    size_t bytes_ = 0;
    // Oldest first.
    std::deque<Kept> kept_;
};
