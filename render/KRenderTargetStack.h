#pragma once
// The render targets open at one time, innermost last. It holds four: opening a fifth drops the
// oldest, which is then never returned to.

#include <array>

class KGraphicBase;

class KRenderTargetStack {
public:
    static constexpr int kDepth = 4;

    void push(KGraphicBase* target);
    void pop();
    // The innermost open target, or null.
    KGraphicBase* top() const;
    int size() const { return size_; }
    bool contains(const KGraphicBase* target) const;
    // Takes out every entry of the target, keeping the order of the others.
    void remove(const KGraphicBase* target);
    void clear();

private:
    std::array<KGraphicBase*, kDepth> entries_{};
    int size_ = 0;
};
