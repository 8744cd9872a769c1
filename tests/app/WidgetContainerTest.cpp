/*
 * Tests the widget tree in WidgetManager and its containers with RecordingWidget, which appends
 * entries such as "a.Update" or "p.Draw" to a shared Journal; the tests compare that journal or
 * the child order. The fixture makes widgets it owns, adds them at top level or under a parent,
 * and drives the manager through updates, dirty marking, drawing, hit tests and reordering. Child
 * lists are read bottom-most first, so the order they return is the z order. Several tests call
 * into the tree from inside callbacks to check that walks in progress survive changes.
 */
#include "app/WidgetManager.h"
#include "tests/app/RecordingWidget.h"

#include <gtest/gtest.h>

#include <memory>

using apptest::Filter;
using apptest::Journal;
using apptest::RecordingDrawContext;
using apptest::RecordingWidget;
using Zuvo::Rect;
using Zuvo::Widget;
using Zuvo::WidgetManager;

namespace {

// The cast assumes every child is a RecordingWidget, which holds for all the containers these
// tests build.
std::vector<std::string> Names(const Zuvo::WidgetContainer& container)
{
    std::vector<std::string> names;
    for (Widget* w : container.GetChildren())
        names.push_back(static_cast<RecordingWidget*>(w)->name());
    return names;
}

class WidgetTreeTest : public ::testing::Test {
protected:
    // Both rects start at the origin and span 1024 by 768; one test resets them to offset the
    // screen.
    WidgetTreeTest() { manager.SetRects(Rect{0, 0, 1024, 768}, Rect{0, 0, 1024, 768}); }

    // Creates a widget owned by the fixture without adding it anywhere, for tests that put it
    // under a parent.
    RecordingWidget& make(const std::string& name, Rect rect = {0, 0, 100, 100}, int z = 0)
    {
        widgets.push_back(std::make_unique<RecordingWidget>(name, journal, rect, z));
        return *widgets.back();
    }
    RecordingWidget& add(const std::string& name, Rect rect = {0, 0, 100, 100}, int z = 0)
    {
        RecordingWidget& w = make(name, rect, z);
        manager.AddWidget(&w);
        return w;
    }
    // Names of the dirty widgets, bottom-most first.
    std::vector<std::string> dirtyOnes() const
    {
        // Only top-level children are looked at, so dirty nested widgets are not listed.
        std::vector<std::string> names;
        for (Widget* w : manager.GetChildren())
            if (w->dirty)
                names.push_back(static_cast<RecordingWidget*>(w)->name());
        return names;
    }
    // Resets only the fixture's own widgets and the manager, which is all the dirty tests read.
    void clearDirty()
    {
        for (auto& w : widgets)
            w->dirty = false;
        manager.dirty = false;
    }

    Journal journal;
    // The manager is built with a null argument; nothing here needs what it would take.
    WidgetManager manager{nullptr};
    // Declared last, so destroyed first: each widget goes while the manager and journal still
    // exist, and a deleted widget takes itself out of the tree.
    std::vector<std::unique_ptr<RecordingWidget>> widgets;
};

struct Reordering {
    const char* name;
    std::vector<std::pair<std::string, int>> added; // name, z priority
    // Receives the widgets in the order they were added, so w[2] is the third name listed.
    std::function<void(std::vector<RecordingWidget*>&, WidgetManager&)> operation;
    std::vector<std::string> expected;
};

} // namespace

TEST_F(WidgetTreeTest, ChildrenStayInZPriorityOrderThroughInsertionsAndReorders)
{
    auto none = [](std::vector<RecordingWidget*>&, WidgetManager&) {};
    // Each row lists names with z priorities, an operation, and the child order expected
    // afterwards. For example, priorities 5, 0, 5, -1 for a, b, c, d sort to d, b, a, c:
    // ascending, with equal priorities in insertion order. A move never crosses another priority,
    // so "put behind a stranger" lifts a only to the top of the zero group, under d at 9.
    const Reordering cases[] = {
        {"equal priorities keep insertion order", {{"a", 0}, {"b", 0}}, none, {"a", "b"}},
        {"mixed priorities sort ascending", {{"a", 5}, {"b", 0}, {"c", 5}, {"d", -1}}, none, {"d", "b", "a", "c"}},
        {"bring to back among equals", {{"a", 0}, {"b", 0}, {"c", 0}},
         [](auto& w, WidgetManager& m) { m.BringToBack(w[2]); }, {"c", "a", "b"}},
        {"bring to back stops at lower priorities", {{"a", -1}, {"b", 0}, {"c", 0}},
         [](auto& w, WidgetManager& m) { m.BringToBack(w[2]); }, {"a", "c", "b"}},
        {"bring to front stays under higher priorities", {{"a", 0}, {"b", 5}, {"c", 0}},
         [](auto& w, WidgetManager& m) { m.BringToFront(w[0]); }, {"c", "a", "b"}},
        {"bring to back of the only highest", {{"a", 0}, {"b", 5}},
         [](auto& w, WidgetManager& m) { m.BringToBack(w[1]); }, {"a", "b"}},
        {"put behind a reference", {{"a", 0}, {"b", 0}, {"c", 0}},
         [](auto& w, WidgetManager& m) { m.PutBehind(w[2], w[0]); }, {"c", "a", "b"}},
        {"put in front of a reference", {{"a", 0}, {"b", 0}, {"c", 0}},
         [](auto& w, WidgetManager& m) { m.PutInFront(w[0], w[1]); }, {"b", "a", "c"}},
        {"put in front of a lower reference keeps priority", {{"a", 0}, {"b", 0}, {"c", 5}, {"d", 5}},
         [](auto& w, WidgetManager& m) { m.PutInFront(w[3], w[0]); }, {"a", "b", "d", "c"}},
        {"put behind a stranger goes to the top of its priority", {{"a", 0}, {"b", 0}, {"c", 0}, {"d", 9}},
         [](auto& w, WidgetManager& m) { m.PutBehind(w[0], nullptr); }, {"b", "c", "a", "d"}},
        {"reordering a non-child does nothing", {{"a", 0}, {"b", 0}},
         [](auto&, WidgetManager& m) {
             // The stranger has its own journal and is destroyed when the lambda returns, never
             // having been a child.
             Journal j;
             RecordingWidget stranger("s", j);
             m.BringToBack(&stranger);
         },
         {"a", "b"}},
    };
    for (const Reordering& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh manager; owned is declared after it, so the widgets are destroyed
        // before the manager.
        WidgetManager m(nullptr);
        std::vector<std::unique_ptr<RecordingWidget>> owned;
        std::vector<RecordingWidget*> w;
        for (const auto& [name, z] : c.added) {
            owned.push_back(std::make_unique<RecordingWidget>(name, journal, Rect{0, 0, 10, 10}, z));
            w.push_back(owned.back().get());
            m.AddWidget(w.back());
        }
        c.operation(w, m);
        EXPECT_EQ(Names(m), c.expected);
    }
}

TEST_F(WidgetTreeTest, EqualPrioritiesTheLaterIsDrawnAboveAndHitFirst)
{
    RecordingDrawContext context(journal);
    manager.SetDrawContext(&context);
    add("first", {0, 0, 100, 100});
    add("second", {50, 50, 100, 100});
    int lx = 0;
    int ly = 0;
    // The local point is taken from the hit widget's origin: 60 - 50 = 10 on both axes.
    EXPECT_EQ(static_cast<RecordingWidget*>(manager.GetWidgetAt(60, 60, &lx, &ly))->name(), "second");
    EXPECT_EQ(lx, 10);
    EXPECT_EQ(ly, 10);
    journal.clear();
    manager.DrawScreen(nullptr);
    Journal draws;
    // The draw context also logs pushes and translations, so only the Draw entries are kept to
    // compare the order.
    for (const std::string& entry : journal)
        if (entry.find(".Draw") != std::string::npos)
            draws.push_back(entry);
    EXPECT_EQ(draws, (Journal{"first.Draw", "second.Draw"}));
}

TEST_F(WidgetTreeTest, ReorderTellsTheMovedWidget)
{
    RecordingWidget& a = add("a");
    add("b");
    journal.clear();
    manager.BringToFront(&a);
    // Only the moved widget is told; b's position shifts too but it gets no entry.
    EXPECT_EQ(journal, (Journal{"a.OnZOrderChanged"}));
}

TEST_F(WidgetTreeTest, UpdateWalkSurvivesRemovalsAndReordersFromInside)
{
    RecordingWidget& a = add("a");
    RecordingWidget& b = add("b");
    RecordingWidget& c = add("c");
    add("d");
    journal.clear();

    // a removes the child after it: the walk goes on with c and skips nobody else.
    a.onUpdate = [&] { manager.RemoveWidget(&b); };
    manager.UpdateAll();
    // Removing b during a's update must not make the walk skip c or visit b.
    EXPECT_EQ(journal, (Journal{"a.Update", "c.Update", "d.Update"}));

    // c removes itself while it is visited: d still follows.
    journal.clear();
    a.onUpdate = nullptr;
    // a's callback is cleared first, so this round only c changes the tree; b is already gone,
    // leaving a, c, d.
    c.onUpdate = [&] { manager.RemoveWidget(&c); };
    manager.UpdateAll();
    EXPECT_EQ(journal, (Journal{"a.Update", "c.Update", "d.Update"}));

    // a moves itself to the top while visited: the walk meets it again but updates it once.
    journal.clear();
    a.onUpdate = [&] { manager.BringToFront(&a); };
    manager.UpdateAll();
    EXPECT_EQ(Filter(journal, "a.Update").size(), 1u);
    EXPECT_EQ(Filter(journal, "d.Update").size(), 1u);
    // After the first two rounds only a and d remain, and bringing a to the front gives d then a.
    EXPECT_EQ(Names(manager), (std::vector<std::string>{"d", "a"}));
}

TEST_F(WidgetTreeTest, UpdateWalkIsOncePerFixedStepAndUpdateFEveryFrame)
{
    RecordingWidget& parent = add("p");
    RecordingWidget& child = make("c");
    // The child lives only under the parent, yet both walks reach it, parent first.
    parent.AddWidget(&child);
    journal.clear();
    manager.UpdateAll();
    manager.UpdateAllF(2.5f);
    manager.UpdateAllF(1.0f);
    // The recorded UpdateF value is the argument times 100, so 2.5 shows as 250.
    EXPECT_EQ(journal, (Journal{"p.Update", "c.Update", "p.UpdateF(250)", "c.UpdateF(250)", "p.UpdateF(100)",
                                "c.UpdateF(100)"}));
}

TEST_F(WidgetTreeTest, FlagModifiersStopUpdatesAndMarkDirtyEachStep)
{
    RecordingWidget& quiet = add("quiet");
    RecordingWidget& restless = add("restless");
    // The removed update flag keeps quiet out of the walk entirely; the added dirty flag marks
    // restless on every update.
    quiet.flagsToRemove = Zuvo::WIDGET_FLAG_UPDATE;
    restless.flagsToAdd = Zuvo::WIDGET_FLAG_MARK_DIRTY;
    clearDirty();
    journal.clear();
    manager.UpdateAll();
    EXPECT_EQ(journal, (Journal{"restless.Update"}));
    EXPECT_FALSE(quiet.dirty);
    EXPECT_TRUE(restless.dirty);
}

TEST_F(WidgetTreeTest, ModalWidgetGivesTheWidgetsBelowItTheBelowModalFlags)
{
    RecordingWidget& below = add("below", {0, 0, 100, 100});
    RecordingWidget& modal = add("modal", {200, 0, 100, 100});
    add("above", {400, 0, 100, 100});
    manager.SetModalWidget(&modal);
    // Widgets below the modal one lose the update and mouse flags; the modal widget and the one
    // added after it keep them.
    manager.SetBelowModalFlags(0, Zuvo::WIDGET_FLAG_UPDATE | Zuvo::WIDGET_FLAG_MOUSE);
    journal.clear();
    manager.UpdateAll();
    EXPECT_EQ(journal, (Journal{"modal.Update", "above.Update"}));
    // The point lies only over the widget below the modal one, which no longer takes the mouse, so
    // nothing is hit.
    EXPECT_EQ(manager.GetWidgetAt(10, 10, nullptr, nullptr), nullptr);
    EXPECT_EQ(manager.GetWidgetAt(210, 10, nullptr, nullptr), &modal);

    manager.RemoveWidget(&modal); // forgetting the modal widget clears it
    EXPECT_EQ(manager.GetModalWidget(), nullptr);
    // With the modal widget gone, the widget below takes the mouse again.
    EXPECT_EQ(manager.GetWidgetAt(10, 10, nullptr, nullptr), &below);
}

TEST_F(WidgetTreeTest, MarkDirtyRepaintsOpaqueOverlapsAboveOnly)
{
    RecordingWidget& bottom = add("bottom", {0, 0, 100, 100});
    RecordingWidget& top = add("top", {50, 50, 100, 100});
    add("apart", {300, 300, 10, 10});
    clearDirty();

    // bottom's area overlaps top, which lies above it, so top is repainted too; apart overlaps
    // nothing and stays clean.
    bottom.MarkDirty();
    EXPECT_EQ(dirtyOnes(), (std::vector<std::string>{"bottom", "top"}));
    EXPECT_TRUE(manager.dirty);

    clearDirty();
    top.MarkDirty();
    // top is opaque, so marking it does not reach bottom under it.
    EXPECT_EQ(dirtyOnes(), (std::vector<std::string>{"top"}));

    clearDirty();
    top.hasAlpha = true; // see-through: what lies below is repainted too
    top.MarkDirty();
    EXPECT_EQ(dirtyOnes(), (std::vector<std::string>{"bottom", "top"}));
}

TEST_F(WidgetTreeTest, FullRepaintStopsAtAnOpaqueWidgetThatCoversTheArea)
{
    add("ground", {0, 0, 600, 600});
    RecordingWidget& cover = add("cover", {0, 0, 500, 500});
    RecordingWidget& small = add("small", {10, 10, 20, 20});
    clearDirty();
    // cover is opaque and contains small's rectangle, from 10 to 30 inside 0 to 500, so the
    // marking stops there and ground stays clean.
    small.MarkDirtyFull();
    EXPECT_EQ(dirtyOnes(), (std::vector<std::string>{"cover", "small"}));

    clearDirty();
    cover.hasTransparencies = true;
    small.MarkDirtyFull();
    EXPECT_EQ(dirtyOnes(), (std::vector<std::string>{"ground", "cover", "small"}));

    // Hiding a widget repaints the area under it.
    cover.hasTransparencies = false;
    clearDirty();
    small.SetVisible(false);
    // Hiding small marks it and the opaque cover under it, but not ground.
    EXPECT_EQ(dirtyOnes(), (std::vector<std::string>{"cover", "small"}));
}

TEST_F(WidgetTreeTest, OnlyDirtyTopLevelWidgetsAreDrawnWithTheirWholeSubtree)
{
    RecordingDrawContext context(journal);
    manager.SetDrawContext(&context);
    manager.SetRects(Rect{3, 4, 1000, 700}, Rect{});
    RecordingWidget& parent = add("p", {10, 20, 100, 100});
    RecordingWidget& child = make("c1", {5, 6, 10, 10});
    RecordingWidget& hidden = make("c2", {0, 0, 10, 10});
    RecordingWidget& last = make("c3", {7, 8, 10, 10});
    parent.AddWidget(&child);
    parent.AddWidget(&hidden);
    parent.AddWidget(&last);
    hidden.SetVisible(false);
    last.clip = false;
    // clean is added but set clean below, so DrawScreen skips it.
    RecordingWidget& clean = add("clean", {500, 500, 10, 10});

    clean.dirty = false;
    journal.clear();
    auto* g = reinterpret_cast<Zuvo::Graphics*>(&journal); // passed along, never used
    EXPECT_TRUE(manager.DrawScreen(g));
    // The screen's offset of 3,4 becomes Translate(-3,-4). Each dirty top-level widget is drawn in
    // its own push with Smooth(1), its offset and a clip to its size. Children nest inside it with
    // their own offset; the hidden c2 is absent, and c3 has no Clip because its clip is off.
    EXPECT_EQ(journal, (Journal{"Push", "Push", "Translate(-3,-4)",                                   //
                                "Push", "Smooth(1)", "Translate(10,20)", "Clip(0,0,100,100)",         //
                                "Push", "p.Draw", "Pop",                                              //
                                "Push", "Translate(5,6)", "Clip(0,0,10,10)", "c1.Draw", "Pop",        //
                                "Push", "Translate(7,8)", "c3.Draw", "Pop",                           //
                                "Pop", "Pop", "Pop"}));
    // Every draw received exactly the pointer DrawScreen was given.
    for (Zuvo::Graphics* seen : context.graphicsSeen)
        EXPECT_EQ(seen, g);
    EXPECT_FALSE(parent.dirty);
    EXPECT_FALSE(child.dirty);

    journal.clear();
    // With nothing dirty, DrawScreen reports false and only the outer push and pop are logged.
    EXPECT_FALSE(manager.DrawScreen(g));
    EXPECT_EQ(journal, (Journal{"Push", "Pop"}));
}

struct HitCase {
    int x;
    int y;
    bool hit;
};

TEST_F(WidgetTreeTest, HitTestUsesTheHalfOpenInsetRectangle)
{
    // The hit area is half-open: x from 10 up to but not including 40, y from 20 up to but not
    // including 60.
    RecordingWidget& w = add("w", {10, 20, 30, 40});
    const HitCase plain[] = {{10, 20, true}, {39, 20, true}, {40, 20, false}, {10, 59, true},
                             {10, 60, false}, {9, 20, false}, {10, 19, false}, {39, 59, true}};
    for (const HitCase& c : plain) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(manager.GetWidgetAt(c.x, c.y, nullptr, nullptr) == &w, c.hit);
    }
    w.insetLeft = 5;
    w.insetTop = 2;
    w.insetRight = 3;
    w.insetBottom = 4;
    // Insets shrink the area to x in [10+5, 40-3) = [15, 37) and y in [20+2, 60-4) = [22, 56).
    const HitCase inset[] = {{14, 25, false}, {15, 25, true}, {36, 25, true}, {37, 25, false},
                             {20, 21, false}, {20, 22, true}, {20, 55, true}, {20, 56, false}};
    for (const HitCase& c : inset) {
        SCOPED_TRACE(testing::Message() << "inset " << c.x << "," << c.y);
        EXPECT_EQ(manager.GetWidgetAt(c.x, c.y, nullptr, nullptr) == &w, c.hit);
    }
}

TEST_F(WidgetTreeTest, HitTestPrefersTheDeepestWidgetAndLooksThroughRefusals)
{
    RecordingWidget& under = add("under", {0, 0, 500, 500});
    RecordingWidget& parent = add("parent", {100, 100, 200, 200});
    RecordingWidget& child = make("child", {10, 10, 50, 50});
    parent.AddWidget(&child);

    int lx = -1;
    int ly = -1;
    // Local coordinates are relative to the child: 115 - 100 - 10 = 5 and 117 - 100 - 10 = 7.
    EXPECT_EQ(manager.GetWidgetAt(115, 117, &lx, &ly), &child);
    EXPECT_EQ(lx, 5);
    EXPECT_EQ(ly, 7);
    EXPECT_EQ(manager.GetWidgetAt(170, 170, &lx, &ly), &parent);
    EXPECT_EQ(lx, 70);

    // The parent refuses the point outside its visible part; the search goes on below it.
    parent.limitVisibleArea = true;
    // The visible area is in parent coordinates, so local 70,70 lies outside it while the child's
    // point at 15,17 lies inside.
    parent.visibleArea = Rect{0, 0, 50, 50};
    EXPECT_EQ(manager.GetWidgetAt(170, 170, nullptr, nullptr), &under);
    EXPECT_EQ(manager.GetWidgetAt(115, 117, nullptr, nullptr), &child);

    // Not mouse-visible: its children are still found, itself never.
    parent.limitVisibleArea = false;
    parent.mouseVisible = false;
    EXPECT_EQ(manager.GetWidgetAt(170, 170, nullptr, nullptr), &under);
    EXPECT_EQ(manager.GetWidgetAt(115, 117, nullptr, nullptr), &child);

    // Without the mouse flag the whole subtree is out of the search.
    parent.flagsToRemove = Zuvo::WIDGET_FLAG_MOUSE;
    EXPECT_EQ(manager.GetWidgetAt(115, 117, nullptr, nullptr), &under);

    parent.flagsToRemove = 0;
    // A disabled child still takes the point, so the search yields nullptr rather than the parent
    // or the widget under it.
    child.SetDisabled(true);
    EXPECT_EQ(manager.GetWidgetAt(115, 117, nullptr, nullptr), nullptr);
    parent.SetVisible(false);
    // A hidden parent takes its whole subtree out of the search, so the point falls through to the
    // widget under it.
    EXPECT_EQ(manager.GetWidgetAt(115, 117, nullptr, nullptr), &under);
}

TEST_F(WidgetTreeTest, IntersectRectsAndIntersects)
{
    struct Case {
        Rect a;
        Rect b;
        Rect expected;
    };
    // Rects are x, y, width, height. Rects that share only an edge give a zero-width or
    // zero-height result at that edge, and rects that do not meet at all give all zeros.
    const Case cases[] = {
        {{0, 0, 10, 10}, {10, 0, 5, 5}, {10, 0, 0, 5}},
        {{0, 0, 10, 10}, {11, 0, 5, 5}, {0, 0, 0, 0}},
        {{0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}},
        {{5, 5, 2, 2}, {0, 0, 100, 100}, {5, 5, 2, 2}},
        {{0, 0, 10, 10}, {0, 10, 10, 10}, {0, 10, 10, 0}},
        {{-5, -5, 10, 10}, {0, 0, 10, 10}, {0, 0, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b.x << "," << c.b.y);
        EXPECT_EQ(Zuvo::IntersectRects(c.a, c.b), c.expected);
    }
    Journal j;
    RecordingWidget a("a", j, {0, 0, 10, 10});
    RecordingWidget touching("t", j, {10, 0, 5, 5});
    RecordingWidget apart("p", j, {11, 0, 5, 5});
    RecordingWidget overlapping("o", j, {9, 9, 5, 5});
    // Sharing only the edge at x 10 does not count as intersecting.
    EXPECT_FALSE(a.Intersects(&touching));
    EXPECT_FALSE(a.Intersects(&apart));
    EXPECT_TRUE(a.Intersects(&overlapping));
}

TEST_F(WidgetTreeTest, AddingRunsTheFirstAddHookOnceAndManagerFollowsTheSubtree)
{
    RecordingWidget& parent = make("p");
    RecordingWidget& child = make("c");
    parent.AddWidget(&child);
    // The child has no manager until its parent joins one; adding then sets the manager through
    // the whole subtree.
    EXPECT_EQ(child.GetManager(), nullptr);
    manager.AddWidget(&parent);
    EXPECT_EQ(parent.GetManager(), &manager);
    EXPECT_EQ(child.GetManager(), &manager);
    manager.AddWidget(&parent); // already a child: nothing
    EXPECT_EQ(manager.GetChildren().size(), 1u);

    manager.RemoveWidget(&parent);
    EXPECT_EQ(parent.GetManager(), nullptr);
    EXPECT_EQ(child.GetManager(), nullptr);
    EXPECT_EQ(parent.GetParent(), nullptr);
    manager.AddWidget(&parent);
    // The first-add hook ran once per widget, even though both were added twice.
    EXPECT_EQ(Filter(journal, "p.OnFirstAdd").size(), 1u);
    EXPECT_EQ(Filter(journal, "c.OnFirstAdd").size(), 1u);
    EXPECT_EQ(child.GetManager(), &manager);

    // Adding to another container takes it out of the first one.
    RecordingWidget& other = add("o");
    // Reparenting to other removes the child from its first parent and updates its parent link.
    other.AddWidget(&child);
    EXPECT_FALSE(parent.HasWidget(&child));
    EXPECT_TRUE(other.HasWidget(&child));
    EXPECT_EQ(child.GetParent(), &other);
}

TEST_F(WidgetTreeTest, RemoveAllWidgetsDeletesChildrenBeforeTheirParents)
{
    // A separate log keeps these destructor entries out of the fixture's journal. The widgets are
    // made with new because removing them with deletion frees them.
    Journal log;
    auto* root = new RecordingWidget("root", log);
    auto* p = new RecordingWidget("p", log);
    auto* c1 = new RecordingWidget("c1", log);
    auto* c2 = new RecordingWidget("c2", log);
    auto* q = new RecordingWidget("q", log);
    manager.AddWidget(root);
    root->AddWidget(p);
    p->AddWidget(c1);
    p->AddWidget(c2);
    root->AddWidget(q);
    log.clear();
    root->RemoveAllWidgets(true, true);
    // Deletion is children before parents, in child order: c1 and c2 before p, then q. root itself
    // is not deleted.
    EXPECT_EQ(log, (Journal{"c1.~", "c2.~", "p.~", "q.~"}));
    EXPECT_TRUE(root->GetChildren().empty());
    // Deleting root by hand removes it from the manager as well.
    delete root;
    EXPECT_TRUE(manager.GetChildren().empty());
}

TEST_F(WidgetTreeTest, DeletingAWidgetStillInTheTreeTakesItOut)
{
    RecordingWidget& keep = add("keep", {0, 0, 100, 100});
    auto* gone = new RecordingWidget("gone", journal, {0, 0, 100, 100});
    manager.AddWidget(gone);
    manager.MouseMove(5, 5);
    EXPECT_EQ(manager.GetOverWidget(), gone);
    delete gone;
    EXPECT_EQ(manager.GetChildren().size(), 1u);
    // The manager's hover pointer must not outlive the widget it names.
    EXPECT_EQ(manager.GetOverWidget(), nullptr); // forgotten, not left dangling
    manager.MouseMove(6, 6);
    EXPECT_EQ(manager.GetOverWidget(), &keep);
}

TEST_F(WidgetTreeTest, IsBelowWalksTheTreeDepthFirst)
{
    RecordingWidget& a = add("a");
    RecordingWidget& a1 = make("a1");
    a.AddWidget(&a1);
    RecordingWidget& b = add("b");
    Journal j;
    RecordingWidget stranger("s", j);
    // Depth-first order is a, a1, b, so a parent counts as below its own child, and a child counts
    // as below a later sibling of its parent.
    EXPECT_TRUE(manager.IsBelow(&a, &b));
    EXPECT_TRUE(manager.IsBelow(&a1, &b));
    EXPECT_FALSE(manager.IsBelow(&b, &a1));
    EXPECT_TRUE(manager.IsBelow(&a, &a1));
    // A widget outside the tree is below nothing, not even itself.
    EXPECT_FALSE(manager.IsBelow(&stranger, &b));
    EXPECT_FALSE(manager.IsBelow(&stranger, &stranger));
}
