/*
 * Gives scene tests one ordered journal of strings, into which the application, each test object,
 * the scene and the listener push entries tagged with their owner, so a test can compare the exact
 * order of calls. The fixture's members are declared so that the working folder is set before the
 * application reads its resource and string files by relative path, and the journal exists before
 * anything holds a reference to it. The scene is built last, in the fixture's constructor, and
 * reset first in its destructor, so anything it tears down still writes into a live journal. Take
 * empties the journal as it returns it, so a test can check one phase at a time.
 */
#pragma once
// Doubles for scene and object tests: an application whose screen switch is recorded, an object
// and a scene that write their hooks into a shared journal, a mouse listener that writes what the
// scene delivers, and a fixture that owns them with headless message boxes.

#include "app/CrtRandom.h"
#include "app/Random.h"
#include "app/StringManager.h"
#include "app/TextTools.h"
#include "app/ZuvoApp.h"
#include "gfx/FontManager.h"
#include "gfx/ImageManager.h"
#include "objects/BaseGameObj.h"
#include "objects/ObjActionListener.h"
#include "objects/ObjMouseListener.h"
#include "platform/MessageBoxService.h"
#include "resources/ResourceManager.h"
#include "scene/ZuvoScene.h"
#include "tests/app/AppHarness.h"
#include "tests/gfx/RecordingRenderer.h"
#include "tests/scene/RecordingGraphics.h"
#include "tests/support/WorkingFolder.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace scenetest {

using apptest::Journal;

// Journal entries need fixed text for float values: a clock of 0.1f is not whole, prints as
// "0.100" and is trimmed to "0.1", so float noise past three places never shows.
inline std::string Num(double value)
{
    // Whole numbers print without decimals; others with up to three.
    if (value == std::trunc(value))
        return std::to_string(static_cast<long long>(value));
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string s = text;
    // Trailing zeros go first and then a bare point, so 0.0004 goes "0.000", "0.", "0".
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

// The folder of the scene tests' pictures, animations and font (tests/scene/data), whichever test
// program asks.
inline std::filesystem::path SceneDataFolder()
{
    return std::filesystem::path(testsupport::SourceDir()) / "tests/scene/data";
}

// The application with image and font caches, a resource manager that has read res/scene.xml and
// the string table res/strings.xml; the working folder must be the scene data folder.
class SceneApp : public apptest::AppHarness<Zuvo::ZuvoApp> {
public:
    explicit SceneApp(Journal& journal) : AppHarness(journal), journal_(journal)
    {
        imageManager_ = new Zuvo::ImageManager();
        fontManager_ = new Zuvo::FontManager();
        resources_ = std::make_unique<Zuvo::ResourceManager>();
        resourceManager_ = resources_.get();
        // A parse failure fails the test and reports the manager's error text, but construction
        // goes on.
        EXPECT_TRUE(resources_->ParseResourcesFile(u"res/scene.xml")) << Zuvo::NarrowString(resources_->GetErrorText());
        strings_ = std::make_unique<Zuvo::StringManager>(u"res/strings.xml", u"");
        stringManager_ = strings_.get();
    }
    // Nulls the base's pointers to the two managers this class owns before those managers are
    // freed, so the base's teardown never reaches freed objects.
    ~SceneApp() override
    {
        stringManager_ = nullptr;
        resourceManager_ = nullptr;
        resources_.reset();
    }
    // Records the switch instead of performing it, so tests can assert that it happened.
    void SwitchScreen(Zuvo::Widget*) override { journal_.push_back("App.SwitchScreen"); }

private:
    Journal& journal_;
    std::unique_ptr<Zuvo::ResourceManager> resources_;
    std::unique_ptr<Zuvo::StringManager> strings_;
};

// Hooks that drive behaviour (Update, UpdateEffects, SetPos) are noted and then passed on to the
// base. Draw, PrepareDraw and the event hooks only record, as "<name>.<hook>".
class TestObject : public Zuvo::BaseGameObj {
public:
    TestObject(Zuvo::ZuvoScene* owner, std::string name, Journal& journal)
        : BaseGameObj(owner), name_(std::move(name)), journal_(journal)
    {
        // The id is the name, so the listener's and the scene's entries use the same string as the
        // object's own.
        SetId(name_);
    }
    // Noting "~" lets tests see when and in what order objects are freed.
    ~TestObject() override { note("~"); }

    // These are off by default because the hooks they gate run on every step or move and would
    // flood the journal.
    bool recordUpdates = false;
    bool recordPlacement = false;
    bool recordViewportFlag = false;

    void Update(float clock) override
    {
        if (recordUpdates)
            note("Update(" + Num(clock) + ")");
        BaseGameObj::Update(clock);
    }
    void UpdateEffects(float frame) override
    {
        if (recordUpdates)
            note("Effects");
        BaseGameObj::UpdateEffects(frame);
    }
    void SetPos(float px, float py) override
    {
        if (recordPlacement)
            note("SetPos(" + Num(px) + "," + Num(py) + ")");
        BaseGameObj::SetPos(px, py);
    }
    void Draw(Zuvo::Graphics* g) override
    {
        // Gives e.g. "A.Draw(viewport on)" when the flag is recorded and plain "A.Draw" otherwise.
        note(recordViewportFlag ? std::string("Draw(viewport ") + (g->GetViewportFlag() ? "on" : "off") + ")" : "Draw");
    }
    void PrepareDraw() override { note("PrepareDraw"); }
    void OnTimer(int timerId) override { note("OnTimer(" + std::to_string(timerId) + ")"); }
    void OnTimerEvent(int timerId, const std::string& name) override
    {
        note("OnTimerEvent(" + std::to_string(timerId) + "," + name + ")");
    }
    void OnMoveFinished() override { note("OnMoveFinished"); }
    void OnPathPointReached() override { note("OnPathPointReached"); }
    void OnFadeFinished() override { note("OnFadeFinished"); }
    void OnResizeFinished() override { note("OnResizeFinished"); }
    void OnRotateFinished() override { note("OnRotateFinished"); }
    void OnColorFinished() override { note("OnColorFinished"); }
    void OnAddedToScene() override { note("OnAddedToScene"); }
    void OnRemovedFromScene() override { note("OnRemovedFromScene"); }
    void OnSceneResized() override { note("OnSceneResized"); }
    void OnAppResume() override { note("OnAppResume"); }
    void OnAppPause() override { note("OnAppPause"); }
    void OnKeyDown(int key) override { note("OnKeyDown(" + std::to_string(key) + ")"); }
    // The character prints as its number, so 'a' gives "OnKeyChar(97)".
    void OnKeyChar(char16_t ch) override { note("OnKeyChar(" + std::to_string(ch) + ")"); }
    void OnEvent(std::string event) override { note("OnEvent(" + event + ")"); }

    const std::string& name() const { return name_; }

private:
    void note(const std::string& what) { journal_.push_back(name_ + "." + what); }

    std::string name_;
    Journal& journal_;
};

// Writes every event as "<object id>.<event>(args)".
class TestListener : public Zuvo::ObjMouseListener, public Zuvo::ObjActionListener {
public:
    explicit TestListener(Journal& journal) : journal_(journal) {}

    void OnMouseDown(Zuvo::BaseGameObj* o, float x, float y, int button, int count) override
    {
        note(o, "Down(" + Num(x) + "," + Num(y) + "," + std::to_string(button) + "," + std::to_string(count) + ")");
    }
    void OnMouseUp(Zuvo::BaseGameObj* o, float x, float y, int button, int count) override
    {
        note(o, "Up(" + Num(x) + "," + Num(y) + "," + std::to_string(button) + "," + std::to_string(count) + ")");
    }
    void OnMouseMove(Zuvo::BaseGameObj* o, float x, float y) override
    {
        note(o, "Move(" + Num(x) + "," + Num(y) + ")");
    }
    void OnMouseDrag(Zuvo::BaseGameObj* o, float x, float y) override
    {
        note(o, "Drag(" + Num(x) + "," + Num(y) + ")");
    }
    void OnMouseWheel(Zuvo::BaseGameObj* o, int delta) override { note(o, "Wheel(" + std::to_string(delta) + ")"); }
    void OnMouseEnter(Zuvo::BaseGameObj* o) override { note(o, "Enter"); }
    void OnMouseLeave(Zuvo::BaseGameObj* o) override { note(o, "Leave"); }
    void OnMoveFinished(Zuvo::BaseGameObj* o) override { note(o, "Listener.OnMoveFinished"); }
    void OnFadeFinished(Zuvo::BaseGameObj* o) override { note(o, "Listener.OnFadeFinished"); }
    void OnRotateFinished(Zuvo::BaseGameObj* o) override { note(o, "Listener.OnRotateFinished"); }
    void OnResizeFinished(Zuvo::BaseGameObj* o) override { note(o, "Listener.OnResizeFinished"); }
    void OnColorFinished(Zuvo::BaseGameObj* o) override { note(o, "Listener.OnColorFinished"); }

private:
    // For a TestObject the id is its name, so entries read like "A.Down(10,20,1,1)".
    void note(Zuvo::BaseGameObj* o, const std::string& what) { journal_.push_back(o->GetId() + "." + what); }

    Journal& journal_;
};

// Entries are prefixed "Scene.". OnTick and OnEveryTick record only when recordTicks is set, while
// OnSecond and the other hooks always record.
class RecordingScene : public Zuvo::ZuvoScene {
public:
    RecordingScene(Zuvo::ZuvoAppBase* app, Journal& journal) : ZuvoScene(app), journal_(journal) {}

    bool recordTicks = false;

    void OnTimer(int timerId) override { journal_.push_back("Scene.OnTimer(" + std::to_string(timerId) + ")"); }
    void OnTimerEvent(int timerId, const std::string&) override
    {
        journal_.push_back("Scene.OnTimerEvent(" + std::to_string(timerId) + ")");
    }
    void OnTick(double clock) override
    {
        if (recordTicks)
            journal_.push_back("Scene.OnTick(" + Num(clock) + ")");
    }
    void OnEveryTick(double clock) override
    {
        if (recordTicks)
            journal_.push_back("Scene.OnEveryTick(" + Num(clock) + ")");
    }
    void OnSecond(double clock) override { journal_.push_back("Scene.OnSecond(" + Num(clock) + ")"); }
    void OnObjectDeleted(Zuvo::BaseGameObj* o) override { journal_.push_back("Scene.OnObjectDeleted(" + o->GetId() + ")"); }
    void OnPauseChanged(bool paused) override
    {
        // Pause state is written as 1 or 0.
        journal_.push_back(std::string("Scene.OnPauseChanged(") + (paused ? "1" : "0") + ")");
    }
    void OnBeforeFlush() override { journal_.push_back("Scene.OnBeforeFlush"); }

    using ZuvoScene::FireDueTimer;

private:
    Journal& journal_;
};

class SceneFixture : public ::testing::Test {
protected:
    SceneFixture()
    {
        // Every test draws the same random numbers, whatever ran before it.
        Zuvo::CrtSrand(1);
        Zuvo::SeedRandom(0);
        // Clears message boxes recorded by an earlier test so that Boxes() reflects only this one.
        platform::MessageBoxService::clearRecorded();
        // Built here rather than as a member so it comes after the app and the journal it refers
        // to.
        scene = std::make_unique<RecordingScene>(&app, journal);
    }
    ~SceneFixture() override
    {
        // Destroyed before the members it uses, so its teardown can still reach the app and the
        // journal.
        scene.reset();
        platform::MessageBoxService::clearRecorded();
    }

    // A scene object of 100 x 100 units at (x, y), on the given layer, added and flushed in.
    TestObject* Add(const std::string& name, float x, float y, int layer = 0, int gui = 0)
    {
        // The object is placed before it is added, and the queues are flushed so that the object
        // is in the scene when Add returns.
        auto* o = new TestObject(scene.get(), name, journal);
        o->Place(layer, x, y, 100, 100);
        o->AddToScene(gui);
        scene->FlushQueues();
        return o;
    }

    // Runs the scene's fixed steps.
    void Ticks(int count)
    {
        // Each Update is one fixed step of the scene.
        for (int i = 0; i < count; ++i)
            scene->Update();
    }

    // Runs the scene until the object's first pending timer fires (its list changes), at most 20
    // seconds; how many steps it took.
    int TicksUntilTimer(const Zuvo::BaseGameObj* object)
    {
        // The object must have at least one pending timer, since front() is read without a check.
        const float due = object->timers.front().due;
        int ticks = 0;
        // Comparing with == is exact because due is a copy of the same stored value; the loop ends
        // when the front timer fires or is replaced, the list empties, or 2000 steps pass, and
        // 2000 is then the result.
        while (!object->timers.empty() && object->timers.front().due == due && ticks < 2000) {
            scene->Update();
            ++ticks;
        }
        return ticks;
    }

    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> out;
        for (const auto& box : platform::MessageBoxService::recorded())
            out.push_back(box.caption + ": " + box.text);
        return out;
    }

    Journal Take()
    {
        Journal out;
        // Swapping hands out everything recorded so far and leaves the fixture's journal empty for
        // the next phase.
        out.swap(journal);
        return out;
    }

    // Declared first so that the working folder is changed before SceneApp's constructor opens its
    // relative resource paths.
    testsupport::WorkingFolder folder{SceneDataFolder()};
    // Pictures and batches that record instead of drawing, so that images load without a window.
    gfxtest::RecordingRenderer renderer;
    // Must precede app, which keeps a reference to it.
    Journal journal;
    SceneApp app{journal};
    // The drawing context's calls go to a journal of their own.
    Journal drawn;
    // Drawing calls go to their own journal so they do not interleave with hook entries.
    RecordingGraphics graphics{drawn};
    std::unique_ptr<RecordingScene> scene;
};

} // namespace scenetest
