#pragma once
// An application object wired for tests: a FakeWindow with the application's event callback and
// message hook installed, a widget manager over a 1024 x 768 screen, a recording draw context, and
// the frame loop's internals readable.

#include "app/WidgetManager.h"
#include "gfx/Graphics.h"
#include "tests/app/FakeWindow.h"
#include "tests/app/RecordingWidget.h"

#include <memory>
#include <utility>

namespace apptest {

template <class App>
class AppHarness : public App {
public:
    template <class... Args>
    explicit AppHarness(Journal& journal, Args&&... args)
        : App(std::forward<Args>(args)...), journal_(journal), drawContext_(journal)
    {
        auto window = std::make_unique<FakeWindow>();
        window->journal = &journal;
        window->setEventCallback(&App::EventCallback);
        window->setMessageHook(&App::MessageHook);
        this->window_ = std::move(window);
        this->SetSize(1024, 768);
        this->widgetManager_ = std::make_unique<Zuvo::WidgetManager>(this);
        this->widgetManager_->SetRects(Zuvo::Rect{0, 0, 1024, 768}, Zuvo::Rect{0, 0, 1024, 768});
        this->widgetManager_->SetDrawContext(&drawContext_);
        this->screenGraphics_ = screenTag();
    }

    // The top-level widgets still held go as the application's shut-down deletes them: screens and
    // overlays the application made itself, whatever frame a test ended in. A test's own widgets
    // must therefore be destroyed before the harness, which takes them out of the manager. The
    // shared screen context is no Graphics of the application's to delete.
    ~AppHarness() override
    {
        this->widgetManager_->RemoveAllWidgets(true, false);
        this->screenGraphics_ = nullptr;
    }

    // The screen drawing context the tests hand along: one real context, drawing nothing without a
    // renderer, shared by every harness.
    static Zuvo::Graphics* screenTag()
    {
        static Zuvo::Graphics graphics;
        return &graphics;
    }

    FakeWindow& window() { return static_cast<FakeWindow&>(*this->window_); }
    Zuvo::WidgetManager& manager() { return *this->widgetManager_; }
    RecordingDrawContext& drawContext() { return drawContext_; }
    void dropWindow() { this->window_.reset(); }

    double frameTime() const { return this->frameTime_; }
    double bankedTime() const { return this->bankedTime_; }
    int frameDepth() const { return this->frameDepth_; }
    uint32_t stepSamples() const { return this->stepSamples_; }
    uint32_t averageStep() const { return this->averageStep_; }
    bool running() const { return this->running_; }
    void setSpeedPercentage(int percentage) { this->speedPercentage_ = percentage; }
    void setWindowedState(bool windowed, bool locked)
    {
        this->windowed_ = windowed;
        this->windowedLocked_ = locked;
    }

    int updates = 0;
    std::vector<float> frameFractions;
    int releaseCalls = 0;
    int closeRequests = 0;
    int crashHandlerInstalls = 0;

    void Update() override
    {
        ++updates;
        App::Update();
    }
    void UpdateF(float frame) override
    {
        frameFractions.push_back(frame);
        App::UpdateF(frame);
    }
    void CloseRequested() override { ++closeRequests; }

protected:
    // A test process keeps its own fatal-signal handling.
    void InstallCrashHandling() override { ++crashHandlerInstalls; }
    void ReleaseUnusedResources() override
    {
        ++releaseCalls;
        journal_.push_back("ReleaseUnusedResources");
    }

private:
    Journal& journal_;
    RecordingDrawContext drawContext_;
};

} // namespace apptest
