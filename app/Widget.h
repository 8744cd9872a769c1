#pragma once
// An on-screen element of the widget tree: visibility, the disabled state, a colour table, focus
// with tab links, and the mouse and key entry points that the widget manager calls. Every screen
// and scene is a Widget. Mouse coordinates arrive relative to the widget itself.

#include "app/WidgetContainer.h"
#include "gfx/Color.h"

#include <vector>

namespace Zuvo {

class Widget : public WidgetContainer {
public:
    Widget();
    // A widget still in a tree takes itself out of it first, so nothing keeps a pointer to it.
    ~Widget() override;

    virtual void OnZOrderChanged();
    virtual void OnScreenResized(int width, int height);
    virtual void SetVisible(bool visible);
    virtual void SetColors(const int (*rows)[4], int count);
    virtual void SetColorsRGB(const int (*rows)[3], int count);
    virtual void SetColor(int index, const Color& color);
    virtual Color GetColorOr(int index, const Color& fallback) const;
    // Opaque black past the end of the table, which does not grow.
    virtual const Color& GetColor(int index) const;
    virtual void SetDisabled(bool disabled);
    virtual void ShowHandCursor(bool show);
    virtual void ResizeRect(const Rect& r);
    // A negative width or height keeps the old one.
    virtual void Resize(int x, int y, int width, int height);
    virtual void Move(int x, int y);
    virtual bool WantsFocus();
    virtual void DrawOverlay(Graphics* g);
    virtual void DrawOverlayAt(Graphics* g, int priority);
    virtual void GotFocus();
    virtual void LostFocus();
    virtual void OnAppActivated();
    virtual void OnAppDeactivated();
    virtual void KeyChar(char16_t ch);
    // Tab moves the focus along the tab links, backwards while a Shift key is down.
    virtual void KeyDown(int key);
    virtual void KeyUp(int key);
    virtual void MouseEnter();
    virtual void MouseLeave();
    virtual void MouseMove(int x, int y);
    // button: 0 left, 1 right, 2 middle.
    virtual void MouseDown(int x, int y, int button, int clickCount);
    // code: 3 middle, negative the right button with click count -code, else the left button.
    virtual void MouseDownCount(int x, int y, int code);
    virtual void MouseUp(int x, int y, int button, int clickCount);
    virtual void MouseUpCount(int x, int y, int code);
    virtual void MouseUpAt(int x, int y);
    virtual void MouseDrag(int x, int y);
    virtual void MouseWheel(int delta);
    virtual bool IsPointVisible(int x, int y);
    virtual int CountDigits(int n);
    // Half-open test in the parent's coordinates.
    virtual bool Contains(int x, int y) const;
    virtual Rect GetInsetRect() const;

    bool IsVisible() const { return visible_; }
    bool IsDisabled() const { return disabled_; }
    bool HasFocus() const { return hasFocus_; }

    bool mouseVisible = true; // takes part in the search for the widget under the pointer
    bool isDown = false;      // kept by the manager between a press and its release
    bool isOver = false;      // kept by the manager between enter and leave
    bool hasTransparencies = false;
    int insetLeft = 0;
    int insetTop = 0;
    int insetRight = 0;
    int insetBottom = 0;
    bool wantsHandCursor = false;
    bool wantsFocus = false;
    Widget* tabPrevious = nullptr; // not owned
    Widget* tabNext = nullptr;     // not owned

protected:
    bool visible_ = true;
    bool disabled_ = false;
    bool hasFocus_ = false;
    std::vector<Color> colors_;
};

// Takes a subtree out of its manager, children first: the manager forgets each widget, the widget
// hears RemovedFromManager, its area is repainted and its manager cleared.
void DetachWidgetTree(Widget* w);

} // namespace Zuvo
