#pragma once
// An application object for the drawing tests: a logical screen of 640 x 480 and a window that
// writes the world matrix and the clip it is handed into the recording renderer's journal.

#include "app/ZuvoAppBase.h"
#include "tests/app/FakeWindow.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace gfxtest {

class RecordingWindow : public apptest::FakeWindow {
public:
    explicit RecordingWindow(std::vector<std::string>& journal) : journal_(journal) {}

    void setWorldMatrix(const float* m) override
    {
        static const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        if (std::equal(m, m + 16, identity)) {
            journal_.push_back("window.setWorldMatrix identity");
            return;
        }
        std::string line = "window.setWorldMatrix";
        char number[32];
        for (int i = 0; i < 16; ++i) {
            std::snprintf(number, sizeof number, " %g", m[i]);
            line += number;
        }
        journal_.push_back(line);
    }
    void setClipRect(bool enable, float x1, float y1, float x2, float y2, bool setViewport) override
    {
        char line[128];
        std::snprintf(line, sizeof line, "window.setClipRect %d %g,%g %g,%g %d", enable, x1, y1, x2, y2, setViewport);
        journal_.push_back(line);
    }

private:
    std::vector<std::string>& journal_;
};

class DrawingApp : public Zuvo::ZuvoAppBase {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    explicit DrawingApp(std::vector<std::string>& journal)
    {
        window_ = std::make_unique<RecordingWindow>(journal);
        SetSize(kWidth, kHeight);
    }
};

} // namespace gfxtest
