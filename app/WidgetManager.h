#pragma once
// The root of the widget tree. Its children are the top-level widgets (screens, scenes, overlays).
// It keeps the keyboard focus, the widget under the pointer, the mouse capture and the held buttons,
// delivers each input to one widget in that widget's own coordinates, and drives the update and
// draw walks.

#include "app/WidgetContainer.h"

#include <array>

namespace Zuvo {

class ZuvoAppBase;

class WidgetManager : public WidgetContainer {
public:
    explicit WidgetManager(ZuvoAppBase* app);
    ~WidgetManager() override;

    // The manager's size becomes the view's size plus twice its offset.
    void SetRects(const Rect& view, const Rect& second);

    using WidgetContainer::DrawAll;
    using WidgetContainer::UpdateAll;
    using WidgetContainer::UpdateAllF;
    // One fixed step of the tree; returns the manager's dirty flag.
    bool UpdateAll();
    bool UpdateAllF(float frame);
    // Draws the dirty top-level widgets with their subtrees; true when something was drawn.
    bool DrawScreen(Graphics* g);
    // What DrawScreen would change besides pixels, for a frame that is not drawn; the dirty marks
    // stay for the next drawing.
    void PrepareScreen();

    // Input, in game coordinates; codes 1 left, 2 left double, -1 right, -2 right double, 3 middle.
    bool MouseMove(int x, int y);
    bool MouseDrag(int x, int y);
    bool MouseDown(int x, int y, int code);
    bool MouseUp(int code, int x, int y);
    // Returns whether a widget received the notches.
    bool MouseWheel(int notches);
    bool KeyChar(char16_t ch);
    bool KeyDown(int key);
    bool KeyUp(int key);
    // The pointer left the game area.
    void MouseExit();
    // Records that input arrived in the current fixed step.
    void NoteInput() { lastInputStep_ = updateCounter_; }

    void SetMousePosition(int x, int y);
    void RecheckMouseOver();
    Widget* GetWidgetAt(int x, int y, int* localX, int* localY);

    void SetFocus(Widget* w) override;
    // Drops every reference to w: hover, capture (with releases for the held buttons), focus, modal.
    void ForgetWidget(Widget* w) override;

    void SetDrawContext(WidgetDrawContext* context) { drawContext_ = context; }
    WidgetDrawContext* GetDrawContext() const { return drawContext_; }
    void SetModalWidget(Widget* w) { modal_ = w; }
    void SetPopup(Widget* w) { popup_ = w; }
    void SetCtrlTabReceiver(Widget* w) { ctrlTabReceiver_ = w; }
    void SetBelowModalFlags(int add, int remove);
    void SetLostFocusFlags(int add, int remove);
    // Whether the application window has the focus; without it the lost-focus modifiers apply.
    void SetHasFocus(bool hasFocus) { hasFocus_ = hasFocus; }

    ZuvoAppBase* GetApplication() const { return app_; }
    Graphics* GetCurrentGraphics() const { return currentGraphics_; }
    Widget* GetFocus() const { return focus_; }
    Widget* GetOverWidget() const { return over_; }
    Widget* GetCapturedWidget() const { return captured_; }
    Widget* GetModalWidget() const { return modal_; }
    Widget* GetPopup() const { return popup_; }
    int GetBelowModalAdd() const { return belowModalAdd_; }
    int GetBelowModalRemove() const { return belowModalRemove_; }
    const Rect& GetViewRect() const { return viewRect_; }
    bool IsMouseInside() const { return mouseInside_; }
    int GetMouseX() const { return mouseX_; }
    int GetMouseY() const { return mouseY_; }
    // Bits 1 left, 2 right, 4 middle.
    int GetHeldButtons() const { return heldButtons_; }
    int GetButtonsDown() const { return buttonsDown_; }
    // 1 left, -1 right, 2 middle.
    int GetLastButton() const { return lastButton_; }
    int GetLastInputStep() const { return lastInputStep_; }
    int GetUpdateCounter() const { return updateCounter_; }
    bool IsKeyDown(int key) const;
    int GetEffectiveDefaultFlags() const;

    // Key indices up to this one are recorded in the key-down table.
    static constexpr int kHighestRecordedKey = 254;

private:
    // The walk of DrawScreen; without paint only the preparation, and the dirty marks stay.
    bool WalkScreen(Graphics* g, bool paint);

    WidgetFlagsState StartWalk() const;
    void Enter(Widget* w);
    void Leave(Widget* w);
    void LeaveOver();
    bool CtrlDown() const;

    Widget* ctrlTabReceiver_ = nullptr;
    Graphics* currentGraphics_ = nullptr;
    ZuvoAppBase* app_;
    Widget* popup_ = nullptr;
    WidgetDrawContext* drawContext_ = nullptr;
    bool hasFocus_ = true;
    Widget* focus_ = nullptr;
    Widget* captured_ = nullptr;
    Widget* over_ = nullptr;
    Widget* modal_ = nullptr;
    int lostFocusAdd_ = 0;
    int lostFocusRemove_ = 0;
    int belowModalAdd_ = 0;
    int belowModalRemove_ = 0;
    Rect viewRect_;
    Rect secondRect_;
    bool mouseInside_ = false;
    int mouseX_ = 0;
    int mouseY_ = 0;
    int heldButtons_ = 0;
    int buttonsDown_ = 0;
    int lastInputStep_ = 0;
    std::array<bool, kHighestRecordedKey + 1> keyDown_{};
    int lastButton_ = 0;
    int defaultFlags_ = WIDGET_DEFAULT_FLAGS;
};

} // namespace Zuvo
