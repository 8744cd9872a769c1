/*
 * Keeps up to kDepth targets in a fixed array whose unused slots stay null.
 */
#include "render/KRenderTargetStack.h"

#include <algorithm>

void KRenderTargetStack::push(KGraphicBase* target)
{
    if (size_ == kDepth) {
        // When full, shifts every entry down one, dropping entries_[0], so the new target still
        // lands on top.
        std::move(entries_.begin() + 1, entries_.end(), entries_.begin());
        --size_;
    }
    entries_[size_++] = target;
}

void KRenderTargetStack::pop()
{
    if (size_ > 0)
        entries_[--size_] = nullptr;
}

KGraphicBase* KRenderTargetStack::top() const
{
    return size_ > 0 ? entries_[size_ - 1] : nullptr;
}

bool KRenderTargetStack::contains(const KGraphicBase* target) const
{
    return std::find(entries_.begin(), entries_.begin() + size_, target) != entries_.begin() + size_;
}

void KRenderTargetStack::remove(const KGraphicBase* target)
{
    // Compacts the remaining entries to the front, then nulls the tail, so unused slots stay null.
    const auto end = std::remove(entries_.begin(), entries_.begin() + size_, target);
    std::fill(end, entries_.end(), nullptr);
    size_ = static_cast<int>(end - entries_.begin());
}

void KRenderTargetStack::clear()
{
    entries_.fill(nullptr);
    size_ = 0;
}
