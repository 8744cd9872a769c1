#pragma once
// The widget flag bits and the record that carries the inherited flags down an update or draw walk
// of the widget tree, with the guard that gives each level its own modifiers.

namespace Zuvo {

// Widget flag bits.
constexpr int WIDGET_FLAG_UPDATE = 0x01;     // Update and UpdateF are called
constexpr int WIDGET_FLAG_MARK_DIRTY = 0x02; // marks itself dirty on every fixed step
constexpr int WIDGET_FLAG_DRAW = 0x04;       // its own Draw is called
constexpr int WIDGET_FLAG_CLIP = 0x08;       // drawing is clipped to its rectangle
constexpr int WIDGET_FLAG_MOUSE = 0x10;      // it and its subtree take part in the hit test
constexpr int WIDGET_FLAG_RESERVED = 0x20;   // handed out by the manager, tested nowhere
// The set the widget manager hands to its top-level widgets.
constexpr int WIDGET_DEFAULT_FLAGS = WIDGET_FLAG_UPDATE | WIDGET_FLAG_DRAW | WIDGET_FLAG_CLIP |
                                     WIDGET_FLAG_MOUSE | WIDGET_FLAG_RESERVED;

inline int ApplyWidgetFlagModifiers(int flags, int add, int remove)
{
    return (flags | add) & ~remove;
}

struct WidgetFlagsState {
    int aboveModal = 0; // for the modal widget and everything visited after it
    int belowModal = 0; // for widgets visited before the modal widget
    bool reachedModal = true;

    int Current() const { return reachedModal ? aboveModal : belowModal; }
};

// Applies one level's modifiers to both flag words for the scope of a walk step; reachedModal is
// deliberately left alone, so it stays set for the rest of the walk once the modal widget was seen.
class WidgetFlagsRestorer {
public:
    WidgetFlagsRestorer(WidgetFlagsState& state, int add, int remove)
        : state_(state), aboveModal_(state.aboveModal), belowModal_(state.belowModal)
    {
        state.aboveModal = ApplyWidgetFlagModifiers(state.aboveModal, add, remove);
        state.belowModal = ApplyWidgetFlagModifiers(state.belowModal, add, remove);
    }
    ~WidgetFlagsRestorer()
    {
        state_.aboveModal = aboveModal_;
        state_.belowModal = belowModal_;
    }
    WidgetFlagsRestorer(const WidgetFlagsRestorer&) = delete;
    WidgetFlagsRestorer& operator=(const WidgetFlagsRestorer&) = delete;

private:
    WidgetFlagsState& state_;
    int aboveModal_;
    int belowModal_;
};

} // namespace Zuvo
