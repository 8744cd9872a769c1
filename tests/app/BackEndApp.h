#pragma once
// The application as start-up leaves it with one back end's window on the test's private X server:
// buffered render as asked, the drawing context as the widget tree's draw context (which places and
// clips each widget through the screen context), and what the last frame put in the window readable.
// The fixture offers the Direct3D libraries to the simulated adapters and puts them back after.

#include "app/Widget.h"
#include "app/WidgetManager.h"
#include "app/ZuvoAppBase.h"
#include "gfx/Graphics.h"
#include "gfx/GraphicsDrawContext.h"
#include "render/gl/KWindowGL.h"
#include "tests/render/D3DTestBackends.h"

#include <gtest/gtest.h>

#include <string>

namespace apptest {

class BackEndApp : public Zuvo::ZuvoAppBase {
public:
    BackEndApp(int kind, int width, int height, bool windowed, bool buffered) : kind_(kind)
    {
        SetSize(width, height);
        windowed_ = windowed;
        window_.reset(createKWindow(kind));
        if (!window_)
            return;
        window_->setAspectCorrection(true);
        if (!window_->createGameWindow(width, height, -1, windowed, "Back-end application test", 0)) {
            window_.reset();
            return;
        }
        window_->setMaxFrameRate(-1);
        bufferedRenderOn_ = buffered;
        if (buffered)
            MakeOffscreenImage();
        screenGraphics_ = new Zuvo::Graphics(offscreenImage_);
        widgetManager_ = std::make_unique<Zuvo::WidgetManager>(this);
        widgetManager_->SetDrawContext(&drawContext_);
        const Zuvo::Rect screen{0, 0, width, height};
        widgetManager_->SetRects(screen, screen);
    }

    ~BackEndApp() override
    {
        if (widgetManager_)
            widgetManager_->RemoveAllWidgets(false, false);
    }

    bool created() const { return window_ != nullptr; }
    bool targetMade() const { return renderTargetMade_; }
    // The widget covers the screen. Made after the window: its images make their textures with the
    // window's back end.
    void show(Zuvo::Widget& widget)
    {
        widget.Resize(0, 0, width_, height_);
        widgetManager_->AddWidget(&widget);
    }

    // What the last frame put in the window's game area. Present leaves the off-screen target open
    // for the next frame; it is closed first so that the window's own buffer is read.
    testsupport::Frame shown()
    {
        Zuvo::Graphics::EndCurrentTarget();
        if (kind_ == kRendererOpenGL)
            return testsupport::GoldenImage::readGameArea(static_cast<KWindowGL&>(*window_));
        if (kind_ == kRendererDirect3D9)
            return d3dtest::readGameArea(static_cast<KWindowD3D9&>(*window_));
        return d3dtest::readGameArea(static_cast<KWindowD3D&>(*window_));
    }

private:
    int kind_;
    Zuvo::GraphicsDrawContext drawContext_;
};

class BackEndAppFixture {
protected:
    BackEndAppFixture()
    {
        testsupport::UsePrivateDisplay();
        platform::d3d::Simulation::restoreDefaults();
        platform::win32::SetLibraryOffered("d3d9.dll", true);
        platform::win32::SetLibraryOffered("d3d8.dll", true);
    }

    ~BackEndAppFixture()
    {
        platform::win32::SetLibraryOffered("d3d9.dll", false);
        platform::win32::SetLibraryOffered("d3d8.dll", false);
        platform::d3d::Simulation::restoreDefaults();
        renderdetail::ResetRendererKindForTests();
    }
};

inline const char* BackEndName(int kind)
{
    return kind == kRendererOpenGL ? "OpenGL" : kind == kRendererDirect3D9 ? "D3D9" : "D3D8";
}

} // namespace apptest
