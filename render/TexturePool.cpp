/*
 * Keeps released textures in a deque, oldest at the front, with a running byte total. take removes
 * the newest entry of the kind, give evicts from the front until the new one fits, and drain
 * empties everything.
 */
#include "render/TexturePool.h"

#include <algorithm>

uint32_t KTexturePool::take(const KPooledTextureKind& kind)
{
    // The most recently kept first: its pages are the likeliest still to be warm.
    const auto found = std::find_if(kept_.rbegin(), kept_.rend(), [&](const Kept& kept) { return kept.kind == kind; });
    if (found == kept_.rend())
        return 0;
    const uint32_t name = found->name;
    bytes_ -= found->bytes;
    // std::next(found).base() is the forward iterator of the element the reverse iterator points
    // at.
    kept_.erase(std::next(found).base());
    return name;
}

std::vector<uint32_t> KTexturePool::give(const KPooledTextureKind& kind, uint32_t name, size_t bytes)
{
    std::vector<uint32_t> dropped;
    if (name == 0)
        return dropped;
    if (bytes > byteLimit_) {
        dropped.push_back(name);
        return dropped;
    }
    // Oldest first; stops once the new texture fits or nothing is left to drop.
    while (!kept_.empty() && bytes_ + bytes > byteLimit_) {
        dropped.push_back(kept_.front().name);
        bytes_ -= kept_.front().bytes;
        kept_.pop_front();
    }
    kept_.push_back({kind, name, bytes});
    bytes_ += bytes;
    return dropped;
}

std::vector<uint32_t> KTexturePool::drain()
{
    std::vector<uint32_t> names;
    names.reserve(kept_.size());
    for (const Kept& kept : kept_)
        names.push_back(kept.name);
    kept_.clear();
    bytes_ = 0;
    return names;
}
