/*
 * Base widget behaviour. Each change of visibility, disabled state, geometry or colours marks the
 * widget for repaint through MarkDirty or MarkDirtyFull, and changes that can alter what lies
 * under the pointer ask the manager to recheck it. Press and release codes are decoded into a
 * button and click count and passed to the four-argument mouse handlers, which, like most hooks
 * here, do nothing by default. DetachWidgetTree takes a subtree out of its manager, deepest
 * widgets first.
 */
#include "app/Widget.h"

#include "app/KInput.h"
#include "app/WidgetManager.h"

#include <cstdint>

namespace Zuvo {
namespace {

// Fills gaps when the colour table grows and is what GetColor returns past its end; its static
// lifetime lets GetColor hand out a reference to it.
const Color kOpaqueBlack{0, 0, 0, 255};

// The button (0 left, 1 right, 2 middle) and click count that a press or release code stands for.
void DecodeMouseCode(int code, int& button, int& clickCount)
{
    // For example, 3 gives the middle button with one click, -2 the right button with two clicks,
    // and 2 the left button with two.
    if (code == 3) {
        button = 2;
        clickCount = 1;
    } else if (code < 0) {
        button = 1;
        clickCount = -code;
    } else {
        button = 0;
        clickCount = code;
    }
}

} // namespace

Widget::Widget() = default;

Widget::~Widget()
{
    // RemoveWidget detaches the whole subtree from the manager before unlinking this widget from
    // the parent's list.
    if (parent_)
        parent_->RemoveWidget(this);
    colors_.clear();
}

void Widget::OnZOrderChanged() {}

void Widget::OnScreenResized(int, int) {}

void Widget::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    // Hiding uses the full mark so that what lay underneath is repainted as well.
    if (visible)
        MarkDirty();
    else
        MarkDirtyFull();
    if (manager_)
        manager_->RecheckMouseOver();
}

void Widget::SetColors(const int (*rows)[4], int count)
{
    colors_.clear();
    for (int i = 0; i < count; ++i)
        SetColor(i, Color{rows[i][0], rows[i][1], rows[i][2], rows[i][3]});
    MarkDirty();
}

void Widget::SetColorsRGB(const int (*rows)[3], int count)
{
    colors_.clear();
    for (int i = 0; i < count; ++i)
        SetColor(i, Color{rows[i][0], rows[i][1], rows[i][2], 255});
    MarkDirty();
}

void Widget::SetColor(int index, const Color& color)
{
    if (index < 0)
        return;
    // Gaps are filled with opaque black: SetColor(3, c) on an empty table leaves entries 0 to 2
    // black and c at 3. Negative indexes are ignored.
    if (static_cast<size_t>(index) >= colors_.size())
        colors_.resize(static_cast<size_t>(index) + 1, kOpaqueBlack);
    colors_[static_cast<size_t>(index)] = color;
    MarkDirty();
}

Color Widget::GetColorOr(int index, const Color& fallback) const
{
    if (index < 0 || static_cast<size_t>(index) >= colors_.size())
        return fallback;
    return colors_[static_cast<size_t>(index)];
}

const Color& Widget::GetColor(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= colors_.size())
        return kOpaqueBlack;
    return colors_[static_cast<size_t>(index)];
}

void Widget::SetDisabled(bool disabled)
{
    if (disabled == disabled_)
        return;
    disabled_ = disabled;
    // When the widget is re-enabled under the pointer, the current pointer position is sent to the
    // manager again so it can re-evaluate the widget.
    if (disabled && manager_)
        manager_->ForgetWidget(this);
    MarkDirty();
    if (!disabled && manager_ && Contains(manager_->GetMouseX(), manager_->GetMouseY()))
        manager_->SetMousePosition(manager_->GetMouseX(), manager_->GetMouseY());
}

void Widget::ShowHandCursor(bool) {}

void Widget::ResizeRect(const Rect& r)
{
    Resize(r.x, r.y, r.width, r.height);
}

void Widget::Resize(int newX, int newY, int newWidth, int newHeight)
{
    if (newX == x && newY == y && newWidth == width && newHeight == height)
        return;
    // The full mark, made before the move, repaints the old area; MarkDirty after the move covers
    // the new one.
    MarkDirtyFull();
    x = newX;
    y = newY;
    if (newWidth >= 0)
        width = newWidth;
    if (newHeight >= 0)
        height = newHeight;
    MarkDirty();
    if (manager_)
        manager_->RecheckMouseOver();
}

void Widget::Move(int newX, int newY)
{
    Resize(newX, newY, width, height);
}

bool Widget::WantsFocus()
{
    return wantsFocus;
}

void Widget::DrawOverlay(Graphics* g)
{
    DrawOverlayAt(g, overlayPriority);
}

void Widget::DrawOverlayAt(Graphics*, int) {}

void Widget::GotFocus()
{
    hasFocus_ = true;
}

void Widget::LostFocus()
{
    hasFocus_ = false;
}

void Widget::OnAppActivated() {}

void Widget::OnAppDeactivated() {}

void Widget::KeyChar(char16_t) {}

void Widget::KeyDown(int key)
{
    if (key != K_KEY_TAB || !manager_)
        return;
    // Either Shift key reverses the direction; a missing link leaves the focus where it is.
    const bool shift = manager_->IsKeyDown(K_KEY_SHIFT) || manager_->IsKeyDown(K_KEY_SHIFT_2);
    Widget* target = shift ? tabPrevious : tabNext;
    if (target)
        manager_->SetFocus(target);
}

void Widget::KeyUp(int) {}

void Widget::MouseEnter() {}

void Widget::MouseLeave() {}

void Widget::MouseMove(int, int) {}

void Widget::MouseDown(int, int, int, int) {}

void Widget::MouseDownCount(int px, int py, int code)
{
    int button = 0;
    int clickCount = 0;
    DecodeMouseCode(code, button, clickCount);
    MouseDown(px, py, button, clickCount);
}

void Widget::MouseUp(int, int, int, int) {}

void Widget::MouseUpCount(int px, int py, int code)
{
    MouseUpAt(px, py);
    int button = 0;
    int clickCount = 0;
    DecodeMouseCode(code, button, clickCount);
    MouseUp(px, py, button, clickCount);
}

void Widget::MouseUpAt(int, int) {}

void Widget::MouseDrag(int, int) {}

void Widget::MouseWheel(int) {}

bool Widget::IsPointVisible(int, int)
{
    return true;
}

int Widget::CountDigits(int n)
{
    int digits = 1;
    // The 64-bit power keeps the loop from overflowing near INT_MAX. For 0 to 9 the result is 1,
    // for 10 it is 2, and for 999 it is 3; a negative n gives 1.
    for (int64_t power = 10; power <= n; power *= 10)
        ++digits;
    return digits;
}

bool Widget::Contains(int px, int py) const
{
    return px >= x && px < x + width && py >= y && py < y + height;
}

Rect Widget::GetInsetRect() const
{
    // The insets shrink the rect from each side: x 10, width 100, insetLeft 5 and insetRight 3
    // give x 15 and width 92.
    return Rect{x + insetLeft, y + insetTop, width - insetRight - insetLeft, height - insetBottom - insetTop};
}

void DetachWidgetTree(Widget* w)
{
    // A copy: the hooks below may reorder the children.
    const std::list<Widget*> children = w->children_;
    for (Widget* child : children)
        DetachWidgetTree(child);
    WidgetManager* manager = w->manager_;
    if (!manager)
        return;
    manager->ForgetWidget(w);
    w->RemovedFromManager(manager);
    w->MarkDirtyFull();
    w->manager_ = nullptr;
}

} // namespace Zuvo
