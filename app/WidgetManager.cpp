/*
 * Routes each window input to a single widget and drives the update and draw walks from the root
 * of the tree. StartWalk builds the inherited flags for every walk: the effective default flags
 * (with the lost-focus modifiers while the window lacks focus) for widgets above the modal one,
 * and those same flags with the below-modal modifiers for widgets visited before it. The pointer
 * state lives in over_ (the hovered widget), captured_ (the widget that takes drags and releases
 * from a press until its last held button goes up) and heldButtons_. ForgetWidget clears each of
 * these references and the focus for a widget that leaves.
 */
#include "app/WidgetManager.h"

#include "app/KInput.h"
#include "app/Widget.h"
#include "app/WidgetDrawContext.h"

namespace Zuvo {
namespace {

// The bit of a press or release code in the held-buttons words: 1 left, 2 right, 4 middle.
int ButtonBit(int code)
{
    // Negative codes, right (-1) and right double (-2), map to bit 2.
    if (code < 0)
        return 2;
    // Only the middle code maps to bit 4.
    if (code == 3)
        return 4;
    // Every other code counts as left: 1 and the left double click 2 both give bit 1.
    return 1;
}

} // namespace

WidgetManager::WidgetManager(ZuvoAppBase* app) : app_(app)
{
    // The manager is the root of its own tree, so GetManager on the manager returns the manager.
    manager_ = this;
}

WidgetManager::~WidgetManager()
{
    // Widgets that outlive the manager must not point back to it.
    for (Widget* child : children_) {
        // A breadth-first walk over each top-level subtree: each widget taken from the front has
        // its children appended at the back, so every descendant is visited once.
        std::list<Widget*> subtree{child};
        while (!subtree.empty()) {
            Widget* w = subtree.front();
            subtree.pop_front();
            w->manager_ = nullptr;
            subtree.insert(subtree.end(), w->GetChildren().begin(), w->GetChildren().end());
        }
    }
}

void WidgetManager::SetRects(const Rect& view, const Rect& second)
{
    // Example: a view at (10, 5) sized 800x600 gives a manager of 820x610, with the same offset
    // left after the view as before it.
    width = view.width + 2 * view.x;
    height = view.height + 2 * view.y;
    viewRect_ = view;
    secondRect_ = second;
}

void WidgetManager::SetBelowModalFlags(int add, int remove)
{
    belowModalAdd_ = add;
    belowModalRemove_ = remove;
}

void WidgetManager::SetLostFocusFlags(int add, int remove)
{
    lostFocusAdd_ = add;
    lostFocusRemove_ = remove;
}

int WidgetManager::GetEffectiveDefaultFlags() const
{
    // With the window focused, the default flags apply unchanged.
    if (hasFocus_)
        return defaultFlags_;
    // Example: lost-focus modifiers that remove WIDGET_FLAG_UPDATE turn the defaults 0x3D into
    // 0x3C, so the tree's Update calls stop until the window is focused again.
    return ApplyWidgetFlagModifiers(defaultFlags_, lostFocusAdd_, lostFocusRemove_);
}

bool WidgetManager::IsKeyDown(int key) const
{
    // The range check makes a key outside the 255-entry table read as up instead of indexing past
    // keyDown_.
    return key >= 0 && key <= kHighestRecordedKey && keyDown_[static_cast<size_t>(key)];
}

bool WidgetManager::CtrlDown() const
{
    // Either control key counts as held.
    return IsKeyDown(K_KEY_CONTROL) || IsKeyDown(K_KEY_CONTROL_2);
}

WidgetFlagsState WidgetManager::StartWalk() const
{
    WidgetFlagsState state;
    state.aboveModal = GetEffectiveDefaultFlags();
    // The below-modal word starts from the above-modal one, so it differs only by the below-modal
    // modifiers.
    state.belowModal = ApplyWidgetFlagModifiers(state.aboveModal, belowModalAdd_, belowModalRemove_);
    // Without a modal widget the walk starts as if the modal widget had been reached, so Current
    // gives the above-modal flags everywhere; with one, it stays false until the draw walk meets
    // modal_.
    state.reachedModal = modal_ == nullptr;
    return state;
}

bool WidgetManager::UpdateAll()
{
    // updateCounter_ counts fixed steps only; NoteInput stamps lastInputStep_ with it, so
    // comparing the two tells whether input came in the current step.
    ++updateCounter_;
    // The manager's own Update never runs.
    lastUpdateCount_ = updateCounter_;
    WidgetFlagsState state = StartWalk();
    WidgetContainer::UpdateAll(state);
    // The flag as the walk leaves it, which is what the caller reads back.
    return dirty;
}

bool WidgetManager::UpdateAllF(float frame)
{
    WidgetFlagsState state = StartWalk();
    // The frame-rate walk does not advance updateCounter_: only fixed steps are counted.
    WidgetContainer::UpdateAllF(state, frame);
    return dirty;
}

bool WidgetManager::DrawScreen(Graphics* g)
{
    return WalkScreen(g, true);
}

void WidgetManager::PrepareScreen()
{
    WalkScreen(nullptr, false);
}

bool WidgetManager::WalkScreen(Graphics* g, bool paint)
{
    int dirtyCount = 0;
    // Counts the dirty top-level widgets; with none, the translation and the child loop are
    // skipped but the outer state is still pushed and popped.
    for (const Widget* w : children_)
        dirtyCount += w->dirty ? 1 : 0;
    WidgetFlagsState state = StartWalk();
    // Without paint no draw-state call is made, which is why PrepareScreen can pass a null
    // Graphics.
    WidgetDrawContext* context = paint ? drawContext_ : nullptr;
    // GetCurrentGraphics names the context only while this walk runs; it is null again after it.
    currentGraphics_ = g;
    bool drewSomething = false;
    // This outer push pairs with the pop after the dirty branch.
    if (context)
        context->PushState(g);
    if (dirtyCount != 0) {
        if (context) {
            context->PushState(g);
            // Shifts everything by the view offset: with the view at x 10, a widget at x 10 lands
            // at x 0 of the target.
            context->Translate(g, -viewRect_.x, -viewRect_.y);
        }
        for (Widget* w : children_) {
            // The modal flag is set before the dirty and visibility test, so the modal widget and
            // every top-level widget after it get the above-modal flags even when the modal one is
            // skipped.
            if (w == modal_)
                state.reachedModal = true;
            // A clean or hidden widget is passed over; its dirty mark stays as it was.
            if (!w->dirty || !w->IsVisible())
                continue;
            if (context) {
                // Each top-level widget draws in a state of its own, with smoothing on and its own
                // offset, so nothing it sets carries over to the next one.
                context->PushState(g);
                context->SetSmoothImages(g, true);
                context->Translate(g, w->x, w->y);
            }
            if (paint) {
                w->DrawAll(state, g);
                // Only painting clears the mark; the preparation pass leaves it so the next drawn
                // frame still paints the widget.
                w->dirty = false;
                drewSomething = true;
            } else {
                w->PrepareDrawAll(state);
            }
            if (context)
                context->PopState(g);
        }
        if (context)
            context->PopState(g);
    }
    if (context)
        context->PopState(g);
    currentGraphics_ = nullptr;
    // True as soon as one widget was painted; always false for the preparation pass.
    return drewSomething;
}

Widget* WidgetManager::GetWidgetAt(int px, int py, int* localX, int* localY)
{
    bool found = false;
    // The hit test uses the effective default flags, so a lost-focus modifier removing
    // WIDGET_FLAG_MOUSE makes the pointer find nothing.
    Widget* w = FindWidgetAt(px, py, GetEffectiveDefaultFlags(), found, localX, localY);
    // A disabled widget counts as no widget: it is neither hovered nor pressed.
    return w && w->IsDisabled() ? nullptr : w;
}

void WidgetManager::Enter(Widget* w)
{
    // isOver is set before MouseEnter so the handler already sees it.
    w->isOver = true;
    w->MouseEnter();
    if (w->wantsHandCursor)
        w->ShowHandCursor(true);
}

void WidgetManager::Leave(Widget* w)
{
    w->isOver = false;
    w->MouseLeave();
    if (w->wantsHandCursor)
        w->ShowHandCursor(false);
}

void WidgetManager::LeaveOver()
{
    Widget* old = over_;
    if (!old)
        return;
    // over_ is cleared before Leave, so a handler that asks for the hovered widget gets null.
    over_ = nullptr;
    Leave(old);
}

void WidgetManager::SetMousePosition(int px, int py)
{
    const int oldX = mouseX_;
    const int oldY = mouseY_;
    mouseX_ = px;
    mouseY_ = py;
    int localX = 0;
    int localY = 0;
    Widget* w = GetWidgetAt(px, py, &localX, &localY);
    // When the widget under the pointer changed, the old one gets its leave first, then the new
    // one its enter and a move at the local point.
    if (w != over_) {
        LeaveOver();
        over_ = w;
        if (w) {
            Enter(w);
            w->MouseMove(localX, localY);
        }
    } else if (w && (px != oldX || py != oldY)) {
        w->MouseMove(localX, localY);
    }
}

void WidgetManager::RecheckMouseOver()
{
    // While a widget holds the capture no new hover widget is chosen; the current one is only left
    // when the captured widget is no longer under the pointer.
    if (captured_) {
        if (over_ && GetWidgetAt(mouseX_, mouseY_, nullptr, nullptr) != captured_)
            LeaveOver();
    } else if (mouseInside_) {
        // Without a capture the hover is recomputed only while the pointer is inside the game
        // area.
        SetMousePosition(mouseX_, mouseY_);
    }
}

bool WidgetManager::MouseMove(int px, int py)
{
    NoteInput();
    // Any held button turns a move into a drag.
    if (heldButtons_ != 0) {
        MouseDrag(px, py);
    } else {
        mouseInside_ = true;
        SetMousePosition(px, py);
    }
    return true;
}

bool WidgetManager::MouseDrag(int px, int py)
{
    NoteInput();
    mouseInside_ = true;
    mouseX_ = px;
    mouseY_ = py;
    // During a drag only the captured widget may stay hovered.
    if (over_ && over_ != captured_)
        LeaveOver();
    if (captured_) {
        const IntPoint pos = captured_->GetAbsPos();
        // Drag coordinates are relative to the captured widget's absolute position.
        captured_->MouseDrag(px - pos.x, py - pos.y);
        // The drag handler may have let go of the capture.
        if (captured_ && GetWidgetAt(px, py, nullptr, nullptr) == captured_) {
            // The pointer came back over the captured widget: it is hovered again.
            if (!over_) {
                over_ = captured_;
                Enter(captured_);
            }
        } else {
            LeaveOver();
        }
    }
    return true;
}

bool WidgetManager::MouseDown(int px, int py, int code)
{
    NoteInput();
    const int bit = ButtonBit(code);
    // buttonsDown_ is cleared by every release; heldButtons_ is also reset by ForgetWidget, so the
    // two can differ after a captured widget is forgotten.
    buttonsDown_ |= bit;
    SetMousePosition(px, py);
    // A press outside the popup removes it before the hit test, so the press can reach what lay
    // under the popup.
    if (popup_ && !popup_->Contains(px, py)) {
        Widget* popup = popup_;
        popup_ = nullptr;
        RemoveWidget(popup);
    }
    Widget* w = GetWidgetAt(px, py, nullptr, nullptr);
    // While a widget holds the capture, every further press goes to it wherever the pointer is.
    if (captured_)
        w = captured_;
    heldButtons_ |= bit;
    // Example: -2 gives -1, 3 gives 2, and 1 or 2 give 1.
    lastButton_ = code < 0 ? -1 : (code == 3 ? 2 : 1);
    captured_ = w;
    if (w) {
        // The focus moves before isDown and the press handler, so the handler runs with the widget
        // already focused.
        if (w->WantsFocus())
            SetFocus(w);
        w->isDown = true;
        const IntPoint pos = w->GetAbsPos();
        w->MouseDownCount(px - pos.x, py - pos.y, code);
    }
    return true;
}

bool WidgetManager::MouseUp(int code, int px, int py)
{
    NoteInput();
    const int bit = ButtonBit(code);
    buttonsDown_ &= ~bit;
    // The captured widget gets the release only when this button was held; otherwise the bit is
    // just cleared.
    if (captured_ && (heldButtons_ & bit)) {
        heldButtons_ &= ~bit;
        Widget* w = captured_;
        // The capture ends with the last held button; that release still goes to the widget.
        if (heldButtons_ == 0)
            captured_ = nullptr;
        w->isDown = false;
        const IntPoint pos = w->GetAbsPos();
        w->MouseUpCount(px - pos.x, py - pos.y, code);
    } else {
        heldButtons_ &= ~bit;
    }
    // The hover is recomputed after the release, when the capture may be over and the hover free
    // to move.
    SetMousePosition(px, py);
    return true;
}

bool WidgetManager::MouseWheel(int notches)
{
    NoteInput();
    // The focused widget takes the wheel before the hovered one.
    Widget* target = focus_ ? focus_ : over_;
    if (!target)
        return false;
    target->MouseWheel(notches);
    return true;
}

bool WidgetManager::KeyChar(char16_t ch)
{
    NoteInput();
    // Ctrl+Tab types character 23; it belongs to the ctrl-tab receiver, never to the focus.
    if (ch == 23 && CtrlDown()) {
        if (ctrlTabReceiver_)
            ctrlTabReceiver_->KeyChar(ch);
    } else if (focus_) {
        focus_->KeyChar(ch);
    }
    return true;
}

bool WidgetManager::KeyDown(int key)
{
    NoteInput();
    // The table is updated before delivery so a KeyDown handler asking IsKeyDown sees the key
    // held.
    if (key >= 0 && key <= kHighestRecordedKey)
        keyDown_[static_cast<size_t>(key)] = true;
    if (focus_)
        focus_->KeyDown(key);
    return true;
}

bool WidgetManager::KeyUp(int key)
{
    NoteInput();
    if (key >= 0 && key <= kHighestRecordedKey)
        keyDown_[static_cast<size_t>(key)] = false;
    // The Tab release of a Ctrl+Tab is swallowed, as its character goes to the ctrl-tab receiver.
    if (key == K_KEY_TAB && CtrlDown())
        return true;
    if (focus_)
        focus_->KeyUp(key);
    return true;
}

void WidgetManager::MouseExit()
{
    mouseInside_ = false;
    LeaveOver();
}

void WidgetManager::SetFocus(Widget* w)
{
    // Focusing the focused widget again sends no lost and got pair.
    if (w == focus_)
        return;
    Widget* old = focus_;
    // The focus is null while the old widget's LostFocus runs.
    focus_ = nullptr;
    if (old)
        old->LostFocus();
    // Only a widget of this manager's tree takes the focus; any other leaves it null. GotFocus
    // waits while the window lacks focus.
    if (w && w->GetManager() == this) {
        focus_ = w;
        if (hasFocus_)
            w->GotFocus();
    }
}

void WidgetManager::ForgetWidget(Widget* w)
{
    if (w == over_)
        LeaveOver();
    if (w == captured_) {
        // The capture is cleared before the release handlers run, so they run with no captured
        // widget.
        captured_ = nullptr;
        // In the widget's own coordinates, as MouseUp gives a release; for the top-level widgets
        // (every screen) that is the pointer less the widget's position.
        const IntPoint pos = w->GetAbsPos();
        const int held = heldButtons_;
        // Clearing the held buttons keeps a later MouseUp from delivering a second release.
        heldButtons_ = 0;
        // Example: left and right held gives held 3, so releases go out with codes 1 and -1 and
        // none with 3.
        for (const int code : {1, -1, 3}) {
            if (held & ButtonBit(code)) {
                w->isDown = false;
                w->MouseUpCount(mouseX_ - pos.x, mouseY_ - pos.y, code);
            }
        }
    }
    if (w == focus_) {
        focus_ = nullptr;
        w->LostFocus();
    }
    if (w == modal_)
        modal_ = nullptr;
    if (w == ctrlTabReceiver_)
        ctrlTabReceiver_ = nullptr;
}

} // namespace Zuvo
