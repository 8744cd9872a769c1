/*
 * Keeps a widget's children in a list ordered by zPriority, bottom first, and runs the walks over
 * that list: update and draw go bottom to top, and hit-testing goes top to bottom. Repaint
 * requests climb to the top-level container, which also marks overlapping siblings so that stacked
 * widgets repaint together. Adding, removing and reordering all pass through InsertChild and
 * UnlinkChild. UnlinkChild steps updateIterator_ past a child removed during an update walk, so
 * the walk can carry on.
 */
#include "app/WidgetContainer.h"

#include "app/Widget.h"
#include "app/WidgetDrawContext.h"
#include "app/WidgetManager.h"

#include <algorithm>
#include <iterator>

namespace Zuvo {

WidgetContainer::WidgetContainer() : updateIterator_(children_.end()) {}

WidgetContainer::~WidgetContainer()
{
    // Clearing each child's parent_ keeps a child deleted later from calling RemoveWidget on this
    // destroyed container.
    for (Widget* child : children_)
        child->parent_ = nullptr;
    children_.clear();
}

Rect WidgetContainer::GetRect() const
{
    return Rect{x, y, width, height};
}

bool WidgetContainer::Intersects(const Widget* other) const
{
    // Strict overlap in the parent's coordinates: widgets that only touch edges, such as x 0 width
    // 10 against x 10, do not intersect.
    return other->x < x + width && other->y < y + height && x < other->x + other->width &&
           y < other->y + other->height;
}

WidgetContainer::ChildIterator WidgetContainer::FindChild(const Widget* w)
{
    return std::find(children_.begin(), children_.end(), w);
}

bool WidgetContainer::HasWidget(const Widget* w) const
{
    return std::find(children_.begin(), children_.end(), w) != children_.end();
}

void WidgetContainer::InsertChild(Widget* w, ChildIterator position)
{
    // Equal priorities keep request order. Tracing priorities [0, 5]: adding 3 at the end walks
    // back past 5 and lands between the two. Adding 0 at the front stops at the equal first child
    // and goes before it. Adding 3 at the front skips 0, meets 5 away from the front, and also
    // settles between them.
    const int priority = w->zPriority;
    while (position != children_.end() && (*position)->zPriority < priority)
        ++position;
    if (position != children_.end() && ((*position)->zPriority == priority || position == children_.begin())) {
        children_.insert(position, w);
        return;
    }
    // At the end or before a child that must stay above: settle just above the nearest child that
    // does not outrank the new one.
    while (position != children_.begin() && (*std::prev(position))->zPriority > priority)
        --position;
    children_.insert(position, w);
}

void WidgetContainer::UnlinkChild(ChildIterator position)
{
    // std::list::erase invalidates only the erased node, so the walk's iterator is moved on first,
    // and iteratorMoved_ tells the walk not to advance it again.
    if (updateIterator_ == position) {
        ++updateIterator_;
        iteratorMoved_ = true;
    }
    children_.erase(position);
}

void WidgetContainer::AddWidget(Widget* w)
{
    if (!w || HasWidget(w))
        return;
    // A widget lives in one child list only.
    if (w->parent_)
        w->parent_->RemoveWidget(w);
    InsertChild(w, children_.end());
    w->manager_ = manager_;
    w->parent_ = this;
    // OnFirstAdd runs once in a widget's lifetime, however often the widget is re-added.
    if (!w->addedOnce_) {
        w->addedOnce_ = true;
        w->OnFirstAdd();
    }
    // Without a manager, the widget gets one later, when this container's AddedToManager passes it
    // down.
    if (manager_) {
        w->AddedToManager(manager_);
        w->MarkDirtyFull();
        manager_->RecheckMouseOver();
    }
    MarkDirty();
}

void WidgetContainer::RemoveWidget(Widget* w)
{
    if (!HasWidget(w))
        return;
    // Detaching runs while the widget is still in the list, so the repaint it requests can still
    // find it among its siblings.
    DetachWidgetTree(w);
    w->parent_ = nullptr;
    // The detach hooks may have reordered the list; look the widget up again.
    const ChildIterator current = FindChild(w);
    if (current != children_.end())
        UnlinkChild(current);
}

void WidgetContainer::ForgetWidget(Widget*) {}

void WidgetContainer::RemoveAllWidgets(bool deleteThem, bool recursive)
{
    while (!children_.empty()) {
        // RemoveWidget clears the child's parent_, so deleting the child afterwards does not call
        // back into this container.
        Widget* child = children_.front();
        RemoveWidget(child);
        if (recursive)
            child->RemoveAllWidgets(deleteThem, recursive);
        if (deleteThem)
            delete child;
    }
}

void WidgetContainer::SetFocus(Widget*) {}

bool WidgetContainer::SearchBelow(const Widget* a, const Widget* b, bool& decided) const
{
    // The search is depth-first in list order, bottom first, with each subtree searched before the
    // next sibling. Whichever of a and b comes first decides the result, and finding neither gives
    // false. With children [p, q], a inside q and b equal to p, p is met first, so the result is
    // false.
    for (const Widget* child : children_) {
        if (child == a) {
            decided = true;
            return true;
        }
        if (child == b) {
            decided = true;
            return false;
        }
        const bool result = child->SearchBelow(a, b, decided);
        if (decided)
            return result;
    }
    return false;
}

bool WidgetContainer::IsBelow(const Widget* a, const Widget* b) const
{
    bool decided = false;
    return SearchBelow(a, b, decided);
}

void WidgetContainer::MarkAllDirty()
{
    MarkDirty();
    for (Widget* child : children_) {
        // Setting dirty before the child's own MarkDirty makes MarkChildDirty return at once, so
        // no overlap search runs for each descendant.
        child->dirty = true;
        child->MarkAllDirty();
    }
}

template <class PositionFor>
void WidgetContainer::Reorder(Widget* w, PositionFor requestedPosition)
{
    // The target position is computed after unlinking, so it never refers to the removed node. An
    // unknown reference yields end, the front. zPriority still overrides the requested place.
    const ChildIterator position = FindChild(w);
    if (position == children_.end())
        return;
    UnlinkChild(position);
    InsertChild(w, requestedPosition());
    w->OnZOrderChanged();
}

void WidgetContainer::BringToFront(Widget* w)
{
    Reorder(w, [this] { return children_.end(); });
}

void WidgetContainer::BringToBack(Widget* w)
{
    Reorder(w, [this] { return children_.begin(); });
}

void WidgetContainer::PutBehind(Widget* w, Widget* reference)
{
    Reorder(w, [this, reference] { return FindChild(reference); });
}

void WidgetContainer::PutInFront(Widget* w, Widget* reference)
{
    Reorder(w, [this, reference] {
        const ChildIterator position = FindChild(reference);
        return position == children_.end() ? position : std::next(position);
    });
}

IntPoint WidgetContainer::GetAbsPos() const
{
    if (!parent_)
        return IntPoint{x, y};
    const IntPoint parentPos = parent_->GetAbsPos();
    return IntPoint{x + parentPos.x, y + parentPos.y};
}

void WidgetContainer::MarkDirty()
{
    if (parent_)
        parent_->MarkChildDirty(static_cast<Widget*>(this));
    else
        dirty = true;
}

void WidgetContainer::MarkDirtyFull()
{
    if (parent_)
        parent_->MarkChildDirtyFull(static_cast<Widget*>(this));
    else
        dirty = true;
}

void WidgetContainer::MarkChildDirty(Widget* child)
{
    // An already dirty child stops here, which also ends the recursion between overlapping
    // widgets.
    if (child->dirty)
        return;
    MarkDirty();
    child->dirty = true;
    // Only the top-level container repaints what overlaps.
    if (parent_)
        return;
    // A translucent child shows what lies beneath it, so it takes the full mark.
    if (child->hasAlpha) {
        MarkChildDirtyFull(child);
        return;
    }
    ChildIterator it = FindChild(child);
    if (it == children_.end())
        return;
    // Only widgets after the child in the list, which are drawn above it, are marked.
    for (++it; it != children_.end(); ++it) {
        Widget* above = *it;
        if (above->IsVisible() && above->Intersects(child))
            MarkChildDirty(above);
    }
}

void WidgetContainer::MarkChildDirtyFull(Widget* child)
{
    MarkDirtyFull();
    child->dirty = true;
    if (parent_)
        return;
    const ChildIterator position = FindChild(child);
    if (position == children_.end())
        return;
    // The downward walk stops at the first visible opaque widget that holds both corners of the
    // child's rect clipped to this container. For example, a full-window opaque background at
    // index 0 covers a child at (10, 10, 50, 50) through (10, 10) and (59, 59).
    const Rect area = IntersectRects(child->GetRect(), Rect{0, 0, width, height});
    for (auto below = std::make_reverse_iterator(position); below != children_.rend(); ++below) {
        Widget* w = *below;
        if (!w->IsVisible())
            continue;
        if (!w->hasTransparencies && !w->hasAlpha && w->Contains(area.x, area.y) &&
            w->Contains(area.x + area.width - 1, area.y + area.height - 1)) {
            // An opaque widget covers the repainted area: nothing beneath it shows.
            w->MarkDirty();
            break;
        }
        if (w->Intersects(child))
            MarkChildDirty(w);
    }
    // This walk starts at the child itself, which MarkChildDirty skips because it is already
    // dirty.
    for (ChildIterator it = FindChild(child); it != children_.end(); ++it) {
        Widget* w = *it;
        if (w->IsVisible() && w->Intersects(child))
            MarkChildDirty(w);
    }
}

void WidgetContainer::AddedToManager(WidgetManager* m)
{
    // Hands the manager down the tree; each child takes it before its own children do.
    for (Widget* child : children_) {
        child->manager_ = m;
        child->AddedToManager(m);
        MarkDirty();
    }
}

void WidgetContainer::RemovedFromManager(WidgetManager* m)
{
    for (Widget* child : children_) {
        m->ForgetWidget(child);
        child->RemovedFromManager(m);
        child->manager_ = nullptr;
    }
    // A container that was the manager's popup stops being one when it leaves.
    if (m->GetPopup() == this)
        m->SetPopup(nullptr);
}

void WidgetContainer::Update()
{
    ++updateCounter_;
}

bool WidgetContainer::IsModal(const Widget* w) const
{
    return manager_ && manager_->GetModalWidget() == w;
}

WidgetDrawContext* WidgetContainer::DrawContext() const
{
    return manager_ ? manager_->GetDrawContext() : nullptr;
}

void WidgetContainer::UpdateAll(WidgetFlagsState& s)
{
    WidgetFlagsRestorer restore(s, flagsToAdd, flagsToRemove);
    const int current = s.Current();
    if (current & WIDGET_FLAG_MARK_DIRTY)
        MarkDirty();
    // Without a manager, neither Update nor the children's walk runs.
    if (!manager_)
        return;
    if ((current & WIDGET_FLAG_UPDATE) && lastUpdateCount_ != manager_->updateCounter_) {
        // At most one Update per fixed step, even when a reorder lets the walk meet this widget twice.
        lastUpdateCount_ = manager_->updateCounter_;
        Update();
    }
    // updateIterator_ drives the walk so that UnlinkChild can advance it when a child removes
    // itself or a sibling during its UpdateAll.
    for (updateIterator_ = children_.begin(); updateIterator_ != children_.end();) {
        iteratorMoved_ = false;
        Widget* child = *updateIterator_;
        if (IsModal(child))
            s.reachedModal = true;
        child->UpdateAll(s);
        if (!iteratorMoved_)
            ++updateIterator_;
    }
    iteratorMoved_ = true;
}

void WidgetContainer::UpdateF(float) {}

void WidgetContainer::UpdateAllF(WidgetFlagsState& s, float frame)
{
    WidgetFlagsRestorer restore(s, flagsToAdd, flagsToRemove);
    if (s.Current() & WIDGET_FLAG_UPDATE)
        UpdateF(frame);
    for (updateIterator_ = children_.begin(); updateIterator_ != children_.end();) {
        iteratorMoved_ = false;
        Widget* child = *updateIterator_;
        if (IsModal(child))
            s.reachedModal = true;
        child->UpdateAllF(s, frame);
        if (!iteratorMoved_)
            ++updateIterator_;
    }
    iteratorMoved_ = true;
}

void WidgetContainer::Draw(Graphics*) {}

void WidgetContainer::DrawAll(WidgetFlagsState& s, Graphics* g)
{
    WalkForDrawing(s, g, true);
}

void WidgetContainer::PrepareDrawAll(WidgetFlagsState& s)
{
    WalkForDrawing(s, nullptr, false);
}

void WidgetContainer::WalkForDrawing(WidgetFlagsState& s, Graphics* g, bool paint)
{
    WidgetFlagsRestorer restore(s, flagsToAdd, flagsToRemove);
    const int current = s.Current();
    // PrepareDrawAll passes no Graphics and no paint, so no draw context is used: no clipping, no
    // state pushes and no translation.
    WidgetDrawContext* context = paint ? DrawContext() : nullptr;
    if (clip && (current & WIDGET_FLAG_CLIP) && context)
        context->IntersectClip(g, 0, 0, width, height);
    const auto drawSelf = [&] {
        if (paint)
            Draw(g);
        else
            PrepareDraw();
    };
    if (children_.empty()) {
        if (current & WIDGET_FLAG_DRAW)
            drawSelf();
        return;
    }
    // The container's own Draw is wrapped in a push and pop, so state changes it makes do not
    // carry into its children.
    if (current & WIDGET_FLAG_DRAW) {
        if (context)
            context->PushState(g);
        drawSelf();
        if (context)
            context->PopState(g);
    }
    for (Widget* child : children_) {
        // Hidden children are skipped along with their subtrees and are not checked for modality.
        if (!child->IsVisible())
            continue;
        if (IsModal(child))
            s.reachedModal = true;
        if (context) {
            context->PushState(g);
            // Each child draws in its own coordinates, offset by its x and y; dirty is cleared
            // only after painting.
            context->Translate(g, child->x, child->y);
        }
        if (paint) {
            child->DrawAll(s, g);
            child->dirty = false;
        } else {
            child->PrepareDrawAll(s);
        }
        if (context)
            context->PopState(g);
    }
}

void WidgetContainer::NotifyAll()
{
    OnNotify();
    for (Widget* child : children_)
        child->NotifyAll();
}

void WidgetContainer::OnNotify() {}

void WidgetContainer::OnFirstAdd() {}

Widget* WidgetContainer::FindWidgetAt(int px, int py, int flags, bool& found, int* localX, int* localY)
{
    // Children are searched from the top of the stack down, in this container's coordinates. Once
    // a modal child has been passed, widgets below it also get the manager's below-modal flag
    // modifiers.
    const int effective = ApplyWidgetFlagModifiers(flags, flagsToAdd, flagsToRemove);
    bool pastModal = false;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Widget* child = *it;
        int childFlags = ApplyWidgetFlagModifiers(effective, child->flagsToAdd, child->flagsToRemove);
        if (pastModal)
            childFlags = ApplyWidgetFlagModifiers(childFlags, manager_->GetBelowModalAdd(), manager_->GetBelowModalRemove());
        const Rect inset = child->GetInsetRect();
        const bool inInset = px >= inset.x && px < inset.x + inset.width && py >= inset.y && py < inset.y + inset.height;
        if ((childFlags & WIDGET_FLAG_MOUSE) && child->IsVisible() && inInset) {
            // Converts to the child's coordinates: px 50 over a child at x 20 gives 30.
            const int childX = px - child->x;
            const int childY = py - child->y;
            Widget* deeper = child->FindWidgetAt(childX, childY, childFlags, found, localX, localY);
            // A hit deeper in the child's subtree wins over the child itself.
            if (found)
                return deeper;
            if (child->mouseVisible && child->IsPointVisible(childX, childY)) {
                if (localX)
                    *localX = childX;
                if (localY)
                    *localY = childY;
                found = true;
                return child;
            }
        }
        if (IsModal(child))
            pastModal = true;
    }
    found = false;
    return nullptr;
}

} // namespace Zuvo
