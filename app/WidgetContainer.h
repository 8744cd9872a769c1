#pragma once
// The base of every node of the widget tree (the manager and every widget): its rectangle, the
// z-ordered child list, dirty marking with overlap repaint, the hit test and the update and draw
// walks. A container never owns its children; only RemoveAllWidgets with its delete flag deletes.

#include "app/WidgetFlagsState.h"
#include "gfx/IntPoint.h"
#include "gfx/Rect.h"

#include <list>

namespace Zuvo {

class Graphics;
class Widget;
class WidgetDrawContext;
class WidgetManager;

class WidgetContainer {
public:
    WidgetContainer();
    virtual ~WidgetContainer();
    WidgetContainer(const WidgetContainer&) = delete;
    WidgetContainer& operator=(const WidgetContainer&) = delete;

    virtual Rect GetRect() const;
    // True when the two rectangles overlap; rectangles that only touch do not.
    virtual bool Intersects(const Widget* other) const;
    virtual void AddWidget(Widget* w);
    virtual void RemoveWidget(Widget* w);
    virtual bool HasWidget(const Widget* w) const;
    virtual void ForgetWidget(Widget* w);
    virtual void RemoveAllWidgets(bool deleteThem, bool recursive);
    virtual void SetFocus(Widget* w);
    // Depth first from the bottom-most child: true when a is met before b.
    virtual bool IsBelow(const Widget* a, const Widget* b) const;
    virtual void MarkAllDirty();
    virtual void BringToFront(Widget* w);
    virtual void BringToBack(Widget* w);
    virtual void PutBehind(Widget* w, Widget* reference);
    virtual void PutInFront(Widget* w, Widget* reference);
    // Position in the manager's coordinates.
    virtual IntPoint GetAbsPos() const;
    virtual void MarkChildDirty(Widget* child);
    virtual void MarkDirty();
    virtual void MarkChildDirtyFull(Widget* child);
    virtual void MarkDirtyFull();
    virtual void AddedToManager(WidgetManager* m);
    virtual void RemovedFromManager(WidgetManager* m);
    virtual void Update();
    virtual void UpdateAll(WidgetFlagsState& s);
    virtual void UpdateF(float frame);
    virtual void UpdateAllF(WidgetFlagsState& s, float frame);
    virtual void Draw(Graphics* g);
    virtual void DrawAll(WidgetFlagsState& s, Graphics* g);
    // What drawing the widget changes besides pixels (screen places, a movie's progress): a frame
    // that is not drawn runs it where the drawing would have; Draw runs it itself.
    virtual void PrepareDraw() {}
    // PrepareDraw over the subtree DrawAll would reach, in its order.
    void PrepareDrawAll(WidgetFlagsState& s);
    virtual void NotifyAll();
    virtual void OnNotify();
    // Runs once, the first time the widget is added to any container.
    virtual void OnFirstAdd();

    // The deepest, topmost widget under (x, y), given in this container's coordinates; the local
    // point is stored where the outputs are given.
    Widget* FindWidgetAt(int x, int y, int flags, bool& found, int* localX, int* localY);

    WidgetContainer* GetParent() const { return parent_; }
    WidgetManager* GetManager() const { return manager_; }
    // Bottom-most first.
    const std::list<Widget*>& GetChildren() const { return children_; }

    bool dirty = true;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool hasAlpha = false; // a repaint also repaints what lies below
    bool clip = true;
    int flagsToAdd = 0;
    int flagsToRemove = 0;
    int overlayPriority = 0;
    int zPriority = 0; // set before the widget is added: the child list is kept sorted by it

protected:
    friend class WidgetManager;
    friend void DetachWidgetTree(Widget* w);

    // The manager's draw-state operations, or null outside a managed tree.
    WidgetDrawContext* DrawContext() const;
    // The walk of DrawAll; without paint only the preparation, and the dirty marks stay.
    void WalkForDrawing(WidgetFlagsState& s, Graphics* g, bool paint);
    bool IsModal(const Widget* w) const;

    bool addedOnce_ = false;
    std::list<Widget*> children_;
    WidgetManager* manager_ = nullptr;
    WidgetContainer* parent_ = nullptr;
    bool iteratorMoved_ = false;
    std::list<Widget*>::iterator updateIterator_;
    int lastUpdateCount_ = 0;
    int updateCounter_ = 0;

private:
    using ChildIterator = std::list<Widget*>::iterator;

    void InsertChild(Widget* w, ChildIterator requested);
    // Takes w out of the list, stepping a running update walk past it.
    void UnlinkChild(ChildIterator position);
    ChildIterator FindChild(const Widget* w);
    template <class PositionFor>
    void Reorder(Widget* w, PositionFor requestedPosition);
    bool SearchBelow(const Widget* a, const Widget* b, bool& decided) const;
};

} // namespace Zuvo
