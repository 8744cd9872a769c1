#pragma once
// A drawing context that draws nothing and writes the drawing calls of scene code into a journal:
// state changes, clips, fills, polygons and transformed images (with the transform applied to the
// source's corners, so a test reads where the picture would land). The state itself is kept, so
// code that reads it back behaves as it would on the screen.

#include "gfx/Graphics.h"
#include "gfx/MatrixFunctions.h"
#include "gfx/Transform.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace scenetest {

class RecordingGraphics : public Zuvo::Graphics {
public:
    explicit RecordingGraphics(std::vector<std::string>& journal) : journal_(journal) {}

    void PushState() override
    {
        note("PushState");
        Graphics::PushState();
    }
    void PopState() override
    {
        note("PopState");
        Graphics::PopState();
    }
    void SetColor(const Zuvo::Color& c) override
    {
        note(format("SetColor(%d,%d,%d,%d)", c.red, c.green, c.blue, c.alpha));
        Graphics::SetColor(c);
    }
    void SetDrawMode(int mode) override
    {
        note(format("SetDrawMode(%d)", mode));
        Graphics::SetDrawMode(mode);
    }
    void SetTintImages(bool tint) override
    {
        note(format("SetTintImages(%d)", tint ? 1 : 0));
        Graphics::SetTintImages(tint);
    }
    void SetClip(int x, int y, int w, int h) override
    {
        note(format("SetClip(%d,%d,%d,%d)", x, y, w, h));
        Graphics::SetClip(x, y, w, h);
    }
    void ResetClip() override
    {
        note("ResetClip");
        Graphics::ResetClip();
    }
    void DrawLine(int x1, int y1, int x2, int y2) override
    {
        note(format("DrawLine(%d,%d,%d,%d)", x1, y1, x2, y2));
    }
    void FillRect(int x, int y, int w, int h) override { note(format("FillRect(%d,%d,%d,%d)", x, y, w, h)); }
    void ClearRect(int x, int y, int w, int h) override { note(format("ClearRect(%d,%d,%d,%d)", x, y, w, h)); }
    void FillPolygon(const Zuvo::IntPoint* corners, int count) override
    {
        std::string text = "FillPolygon(";
        for (int i = 0; i < count; ++i)
            text += format("%s%d,%d", i ? " " : "", corners[i].x, corners[i].y);
        note(text + ")");
    }
    // Records the source and where its top-left and bottom-right corners land.
    void DrawImageTransformedF(Zuvo::ZuvoImage*, Zuvo::Transform& transform, const Zuvo::FRect& source, float x,
                               float y) override
    {
        transform.CalcMatrix();
        const Zuvo::Matrix3& m = transform.GetMatrix();
        auto corner = [&](float cx, float cy) {
            const Zuvo::Vector3 p = Zuvo::Matrix3TransformVector(m, {cx, cy, 1.0f});
            return format("%g,%g", Round(p[0] + x), Round(p[1] + y));
        };
        const float hw = source.width * 0.5f;
        const float hh = source.height * 0.5f;
        note(format("DrawImage(src %g,%g,%g,%g to ", source.x, source.y, source.width, source.height) +
             corner(-hw, -hh) + " " + corner(hw, hh) + ")");
    }

private:
    static float Round(float v) { return static_cast<float>(static_cast<int>(v * 100.0f + (v < 0 ? -0.5f : 0.5f))) / 100.0f; }
    static std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)))
    {
        char text[256];
        va_list args;
        va_start(args, pattern);
        std::vsnprintf(text, sizeof text, pattern, args);
        va_end(args);
        return text;
    }
    void note(const std::string& what) { journal_.push_back("G." + what); }

    std::vector<std::string>& journal_;
};

} // namespace scenetest
