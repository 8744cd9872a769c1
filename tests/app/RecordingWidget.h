/*
 * Test doubles that turn widget and draw-context calls into text entries of one shared Journal.
 * Each RecordingWidget prefixes its entries with its own name and a dot, while the draw context
 * writes bare entries. A test can therefore compare the order of calls across a whole tree, or
 * keep just one widget's entries with Filter. Entries are built by Call, so arguments read the
 * same everywhere.
 */
#pragma once
// Test doubles for the widget tree: a widget that writes every call it receives into a shared
// journal (optionally running an action from inside its update), and a draw context that writes
// the drawing-state calls into the same journal.

#include "app/Widget.h"
#include "app/WidgetDrawContext.h"

#include <functional>
#include <string>
#include <vector>

namespace apptest {

using Journal = std::vector<std::string>;

// Call("MouseDown", {3,4,0,1}) gives "MouseDown(3,4,0,1)", and no arguments give just the name.
// bool and char16_t arrive as ints, so true prints as 1.
inline std::string Call(const std::string& name, std::initializer_list<int> args = {})
{
    std::string text = name;
    if (args.size() == 0)
        return text;
    text += "(";
    bool first = true;
    for (int a : args) {
        text += (first ? "" : ",") + std::to_string(a);
        first = false;
    }
    return text + ")";
}

class RecordingWidget : public Zuvo::Widget {
public:
    RecordingWidget(std::string name, Journal& journal, Zuvo::Rect rect = {}, int zPriorityValue = 0)
        : name_(std::move(name)), journal_(journal)
    {
        x = rect.x;
        y = rect.y;
        width = rect.width;
        height = rect.height;
        zPriority = zPriorityValue;
    }
    // The destructor writes "name.~" to the journal, so the journal must outlive every widget, and
    // the tree's deletions appear in order with the other calls.
    ~RecordingWidget() override { note("~"); }

    // onUpdate runs after "name.Update" is noted, so whatever it causes is journaled after that
    // entry.
    std::function<void()> onUpdate;
    std::function<void(int, int, int, int)> onMouseDown;
    // Setting this false drops MouseMove entries, keeping pointer-heavy journals short. The other
    // mouse calls are still noted.
    bool recordMoves = true;
    // When set, only this local rectangle counts as visible to the pointer.
    bool limitVisibleArea = false;
    Zuvo::Rect visibleArea;

    const std::string& name() const { return name_; }

    void Update() override
    {
        note("Update");
        if (onUpdate)
            onUpdate();
    }
    // The frame value is scaled by 100 and truncated: 0.5 gives "UpdateF(50)", 0.333 gives
    // "UpdateF(33)".
    void UpdateF(float frame) override { note("UpdateF", {static_cast<int>(frame * 100)}); }
    void Draw(Zuvo::Graphics*) override { note("Draw"); }
    void PrepareDraw() override { note("PrepareDraw"); }
    void OnFirstAdd() override { note("OnFirstAdd"); }
    void OnZOrderChanged() override { note("OnZOrderChanged"); }
    void OnScreenResized(int w, int h) override { note("OnScreenResized", {w, h}); }
    void ShowHandCursor(bool show) override { note("ShowHandCursor", {show}); }
    // The base call runs before the note, so any entries its work causes on other recording
    // widgets come before "name.GotFocus"; LostFocus follows the same order.
    void GotFocus() override
    {
        Widget::GotFocus();
        note("GotFocus");
    }
    void LostFocus() override
    {
        Widget::LostFocus();
        note("LostFocus");
    }
    void OnAppActivated() override { note("OnAppActivated"); }
    void OnAppDeactivated() override { note("OnAppDeactivated"); }
    void KeyChar(char16_t ch) override { note("KeyChar", {ch}); }
    // Here the note comes first, so the key's entry comes before anything the base KeyDown leads
    // to.
    void KeyDown(int key) override
    {
        note("KeyDown", {key});
        Widget::KeyDown(key);
    }
    void KeyUp(int key) override { note("KeyUp", {key}); }
    void MouseEnter() override { note("MouseEnter"); }
    void MouseLeave() override { note("MouseLeave"); }
    void MouseMove(int px, int py) override
    {
        if (recordMoves)
            note("MouseMove", {px, py});
    }
    void MouseDown(int px, int py, int button, int count) override
    {
        note("MouseDown", {px, py, button, count});
        if (onMouseDown)
            onMouseDown(px, py, button, count);
    }
    void MouseUp(int px, int py, int button, int count) override { note("MouseUp", {px, py, button, count}); }
    void MouseDrag(int px, int py) override { note("MouseDrag", {px, py}); }
    void MouseWheel(int delta) override { note("MouseWheel", {delta}); }
    // The rectangle is half-open: with visibleArea {10,10,20,20}, (29,29) counts as visible and
    // (30,10) does not.
    bool IsPointVisible(int px, int py) override
    {
        if (!limitVisibleArea)
            return true;
        return px >= visibleArea.x && px < visibleArea.x + visibleArea.width && py >= visibleArea.y &&
               py < visibleArea.y + visibleArea.height;
    }

private:
    void note(const std::string& what, std::initializer_list<int> args = {})
    {
        journal_.push_back(Call(name_ + "." + what, args));
    }

    std::string name_;
    Journal& journal_;
};

class RecordingDrawContext : public Zuvo::WidgetDrawContext {
public:
    explicit RecordingDrawContext(Journal& journal) : journal_(journal) {}

    // One pointer per call of this context, so entry i of graphicsSeen is the Graphics passed to
    // this context's i-th call. The index does not follow the shared journal, whose entries
    // include the widgets' as well.
    std::vector<Zuvo::Graphics*> graphicsSeen;

    void PushState(Zuvo::Graphics* g) override { note(g, Call("Push")); }
    void PopState(Zuvo::Graphics* g) override { note(g, Call("Pop")); }
    void Translate(Zuvo::Graphics* g, int x, int y) override { note(g, Call("Translate", {x, y})); }
    void IntersectClip(Zuvo::Graphics* g, int x, int y, int w, int h) override { note(g, Call("Clip", {x, y, w, h})); }
    void SetSmoothImages(Zuvo::Graphics* g, bool smooth) override { note(g, Call("Smooth", {smooth})); }
    void PrepareTarget(Zuvo::Graphics* g) override { note(g, Call("PrepareTarget")); }

private:
    // The pointer and the entry are recorded together in every call, so the two stay in step.
    void note(Zuvo::Graphics* g, std::string what)
    {
        graphicsSeen.push_back(g);
        journal_.push_back(std::move(what));
    }

    Journal& journal_;
};

// Journal entries that start with the prefix, in order.
inline Journal Filter(const Journal& journal, const std::string& prefix)
{
    Journal out;
    // rfind(prefix, 0) == 0 is a starts-with test, and an empty prefix keeps every entry.
    for (const std::string& entry : journal)
        if (entry.rfind(prefix, 0) == 0)
            out.push_back(entry);
    return out;
}

} // namespace apptest
