// What a frame of the game costs beside the cheapest frame the renderer can draw. It draws the
// frames of five sample scenes (a location, the same location with a close-up open, a hidden-object
// scene, a mini-game and the main menu) through the scene harness (private X server, real OpenGL),
// and, on the same window, one opaque full-screen textured quad: the fill every frame pays at least
// once, timed between the scene's frames. Each scene's frame is printed as a multiple of that quad
// ("CH1-Port: 1.42 screen fills"), from the CPU time of the whole process (the driver's rasterizing
// threads included) per frame, with the fragments that reached the screen (an occlusion query), the
// draw calls and the calls that change OpenGL state per frame. A frame here is the drawing alone, finished (glFinish), not shown;
// where the window keeps its pixels it draws only what changed since the frame before, and the fill goes to a colour buffer of
// its own so as to leave them. Each frame is then presented as the flip presents it, told the frame's damage, and that
// present is printed beside the scene's frame ("its present: 0.05 screen fills"). The present of a whole frame is timed on its
// own after the scenes: the window layer's swap told no damage (the retained frame copied to the window, then the swap), and
// the swap alone beside it.
// Game time moves on a display refresh between the frames, untimed, so that what moves in a scene
// moves as a player sees it and nothing that stands still only in a frozen scene is counted as still.
// Set LP_NUM_THREADS=1 for figures that compare across machines.
// Build target bench_frames; --frames=N draws N timed frames of each (60 without it).

#include "platform/SystemInfo.h"
#include "platform/win32/Wgl.h"
#include "render/gl/GLDeferredFrame.h"
#include "render/gl/GLPresentDamage.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TempDir.h"

#include <SDL.h>

#include <GL/gl.h>
#include <GL/glext.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// Calls counted since the last reset: draws and state changes (anything that sets enables, matrices,
// blending, textures' bindings and parameters, colours, arrays, clip or viewport).
struct CallCounts {
    long draws = 0;
    long stateChanges = 0;
    long clears = 0;
};
CallCounts counts;

// The driver's own entry point of the name.
template <class Function>
Function Real(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

// The game's OpenGL calls come here first (the executable's definitions win over the library's),
// are counted and go on to the driver.
#define ZUVO_COUNTED(kind, name, params, args)                                                                         \
    extern "C" void name params                                                                                        \
    {                                                                                                                  \
        static const auto real = Real<void(*) params>(#name);                                                          \
        ++counts.kind;                                                                                                 \
        real args;                                                                                                     \
    }

ZUVO_COUNTED(draws, glDrawArrays, (GLenum mode, GLint first, GLsizei count), (mode, first, count))
ZUVO_COUNTED(draws, glDrawElements, (GLenum mode, GLsizei count, GLenum type, const void* indices),
             (mode, count, type, indices))
ZUVO_COUNTED(clears, glClear, (GLbitfield mask), (mask))
ZUVO_COUNTED(stateChanges, glEnable, (GLenum cap), (cap))
ZUVO_COUNTED(stateChanges, glDisable, (GLenum cap), (cap))
ZUVO_COUNTED(stateChanges, glEnableClientState, (GLenum array), (array))
ZUVO_COUNTED(stateChanges, glDisableClientState, (GLenum array), (array))
ZUVO_COUNTED(stateChanges, glMatrixMode, (GLenum mode), (mode))
ZUVO_COUNTED(stateChanges, glLoadIdentity, (), ())
ZUVO_COUNTED(stateChanges, glLoadMatrixf, (const GLfloat* m), (m))
ZUVO_COUNTED(stateChanges, glMultMatrixf, (const GLfloat* m), (m))
ZUVO_COUNTED(stateChanges, glPushMatrix, (), ())
ZUVO_COUNTED(stateChanges, glPopMatrix, (), ())
ZUVO_COUNTED(stateChanges, glTranslatef, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))
ZUVO_COUNTED(stateChanges, glScalef, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))
ZUVO_COUNTED(stateChanges, glRotatef, (GLfloat a, GLfloat x, GLfloat y, GLfloat z), (a, x, y, z))
ZUVO_COUNTED(stateChanges, glBlendFunc, (GLenum s, GLenum d), (s, d))
ZUVO_COUNTED(stateChanges, glAlphaFunc, (GLenum f, GLclampf r), (f, r))
ZUVO_COUNTED(stateChanges, glBindTexture, (GLenum target, GLuint texture), (target, texture))
ZUVO_COUNTED(stateChanges, glTexParameteri, (GLenum target, GLenum name, GLint value), (target, name, value))
ZUVO_COUNTED(stateChanges, glTexEnvi, (GLenum target, GLenum name, GLint value), (target, name, value))
ZUVO_COUNTED(stateChanges, glColor4f, (GLfloat r, GLfloat g, GLfloat b, GLfloat a), (r, g, b, a))
ZUVO_COUNTED(stateChanges, glVertexPointer, (GLint size, GLenum type, GLsizei stride, const void* p),
             (size, type, stride, p))
ZUVO_COUNTED(stateChanges, glTexCoordPointer, (GLint size, GLenum type, GLsizei stride, const void* p),
             (size, type, stride, p))
ZUVO_COUNTED(stateChanges, glColorPointer, (GLint size, GLenum type, GLsizei stride, const void* p),
             (size, type, stride, p))
ZUVO_COUNTED(stateChanges, glScissor, (GLint x, GLint y, GLsizei w, GLsizei h), (x, y, w, h))
ZUVO_COUNTED(stateChanges, glViewport, (GLint x, GLint y, GLsizei w, GLsizei h), (x, y, w, h))
ZUVO_COUNTED(stateChanges, glShadeModel, (GLenum mode), (mode))
ZUVO_COUNTED(stateChanges, glDepthMask, (GLboolean flag), (flag))
#undef ZUVO_COUNTED

namespace {

const std::string kProgramFolder = testsupport::BuildDir() + "/test-game";
constexpr char kFramesOption[] = "--frames=";
constexpr int kWarmUpFrames = 3;
// Game time between two frames: one refresh of a 60 Hz display.
constexpr double kRefreshSeconds = 1.0 / 60.0;
int gFrames = 60;

struct Occlusion {
    PFNGLGENQUERIESPROC gen = nullptr;
    PFNGLBEGINQUERYPROC begin = nullptr;
    PFNGLENDQUERYPROC end = nullptr;
    PFNGLGETQUERYOBJECTUIVPROC result = nullptr;
    GLuint query = 0;

    bool Load()
    {
        gen = reinterpret_cast<PFNGLGENQUERIESPROC>(SDL_GL_GetProcAddress("glGenQueries"));
        begin = reinterpret_cast<PFNGLBEGINQUERYPROC>(SDL_GL_GetProcAddress("glBeginQuery"));
        end = reinterpret_cast<PFNGLENDQUERYPROC>(SDL_GL_GetProcAddress("glEndQuery"));
        result = reinterpret_cast<PFNGLGETQUERYOBJECTUIVPROC>(SDL_GL_GetProcAddress("glGetQueryObjectuiv"));
        if (!gen || !begin || !end || !result)
            return false;
        gen(1, &query);
        return true;
    }
};

// A colour buffer of its own for the fill: drawn into the window, it would stand in the pixels
// that the game's next frame draws over, where only what changed is drawn again.
class FillTarget {
public:
    FillTarget(int width, int height)
    {
        const auto look = [](const char* name) { return SDL_GL_GetProcAddress(name); };
        bind_ = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(look("glBindFramebuffer"));
        const auto generate = reinterpret_cast<PFNGLGENFRAMEBUFFERSPROC>(look("glGenFramebuffers"));
        const auto generateStore = reinterpret_cast<PFNGLGENRENDERBUFFERSPROC>(look("glGenRenderbuffers"));
        const auto bindStore = reinterpret_cast<PFNGLBINDRENDERBUFFERPROC>(look("glBindRenderbuffer"));
        const auto allocate = reinterpret_cast<PFNGLRENDERBUFFERSTORAGEPROC>(look("glRenderbufferStorage"));
        const auto attach = reinterpret_cast<PFNGLFRAMEBUFFERRENDERBUFFERPROC>(look("glFramebufferRenderbuffer"));
        if (!bind_ || !generate || !generateStore || !bindStore || !allocate || !attach) {
            bind_ = nullptr;
            return;
        }
        GLuint colour = 0;
        generateStore(1, &colour);
        bindStore(GL_RENDERBUFFER, colour);
        allocate(GL_RENDERBUFFER, GL_RGBA8, width, height);
        const GLint window = Bound();
        generate(1, &framebuffer_);
        bind_(GL_FRAMEBUFFER, framebuffer_);
        attach(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
        bind_(GL_FRAMEBUFFER, static_cast<GLuint>(window));
    }

    // Draws into this target while it lives; the window's framebuffer comes back after.
    class Use {
    public:
        explicit Use(const FillTarget& target) : bind_(target.bind_), window_(Bound())
        {
            if (bind_)
                bind_(GL_DRAW_FRAMEBUFFER, target.framebuffer_);
        }
        ~Use()
        {
            if (bind_)
                bind_(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(window_));
        }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        PFNGLBINDFRAMEBUFFERPROC bind_;
        GLint window_;
    };

private:
    static GLint Bound()
    {
        GLint bound = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
        return bound;
    }

    PFNGLBINDFRAMEBUFFERPROC bind_ = nullptr;
    GLuint framebuffer_ = 0;
};

// One opaque textured quad over the whole viewport, the game's state put back afterwards.
class ScreenFill {
public:
    ScreenFill()
    {
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        width_ = viewport[2];
        height_ = viewport[3];
        target_.emplace(width_, height_);
        std::vector<uint32_t> texels(size_t(width_) * size_t(height_));
        for (size_t i = 0; i < texels.size(); ++i)
            texels[i] = 0xff000000u | uint32_t(i * 2654435761u >> 8);
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        glPopAttrib();
    }
    ~ScreenFill() { glDeleteTextures(1, &texture_); }
    ScreenFill(const ScreenFill&) = delete;
    ScreenFill& operator=(const ScreenFill&) = delete;

    double Pixels() const { return double(width_) * double(height_); }
    int Width() const { return width_; }
    int Height() const { return height_; }

    bool Draw() const
    {
        const FillTarget::Use into(*target_);
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glDisable(GL_BLEND);
        glDisable(GL_ALPHA_TEST);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_LIGHTING);
        // A target of higher rank that the game's last draw left on would be sampled instead of
        // this quad's texture.
        glDisable(GL_TEXTURE_RECTANGLE_ARB);
        glDisable(GL_TEXTURE_CUBE_MAP);
        glDisable(GL_TEXTURE_3D);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_NORMAL_ARRAY);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        static const GLfloat corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
        static const GLfloat texels[] = {0, 1, 1, 1, 0, 0, 1, 0};
        glVertexPointer(2, GL_FLOAT, 0, corners);
        glTexCoordPointer(2, GL_FLOAT, 0, texels);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glPopMatrix();
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glPopClientAttrib();
        glPopAttrib();
        return true;
    }

private:
    GLuint texture_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::optional<FillTarget> target_;
};

struct FrameFigures {
    double cpuMs = 0;
    // The fill's CPU time, measured between the frames.
    double fillMs = 0;
    double fragments = 0;
    double draws = 0;
    double stateChanges = 0;
    double clears = 0;
    // The present of the frame: the window layer's swap, told the frame's damage.
    double presentMs = 0;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Draws the screen gFrames times (after a few untimed ones), game time moving on before each, each
// followed by one fill, and gives the medians of the CPU times and the figures per frame. The fill
// is timed between the frames so that a machine busy with other work slows both alike.
FrameFigures Measure(Occlusion& occlusion, testsupport::GameHarness& harness, const ScreenFill& fill)
{
    // The frame as the present ends it: the draws held back go out, only what changed since the
    // last frame where the window keeps its pixels. Not shown, the window keeps them here.
    std::optional<std::vector<PixelBox>> damage;
    const auto draw = [&harness, &fill, &damage] {
        const bool drawn = harness.DrawScreen();
        damage = GLDeferredFrame::finish(true);
        GLDeferredFrame::start(fill.Width(), fill.Height());
        return drawn;
    };
    HDC deviceContext = platform::win32::wglGetCurrentDC();
    const auto present = [&damage, &fill, deviceContext] {
        if (damage)
            SetPresentDamage(deviceContext, fill.Height(), *damage);
        platform::win32::SwapBuffers(deviceContext);
        glFinish();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) {
        harness.Advance(kRefreshSeconds);
        draw();
        present();
        fill.Draw();
        glFinish();
    }
    std::vector<double> cpu;
    std::vector<double> fillCpu;
    std::vector<double> presents;
    FrameFigures figures;
    for (int i = 0; i < gFrames; ++i) {
        harness.Advance(kRefreshSeconds);
        counts = {};
        const double start = platform::ProcessorMillisecondsUsed();
        occlusion.begin(GL_SAMPLES_PASSED, occlusion.query);
        const bool drawn = draw();
        occlusion.end(GL_SAMPLES_PASSED);
        glFinish();
        const double drawnAt = platform::ProcessorMillisecondsUsed();
        cpu.push_back(drawnAt - start);
        if (!drawn)
            return {};
        figures.draws = double(counts.draws);
        figures.stateChanges = double(counts.stateChanges);
        figures.clears = double(counts.clears);
        present();
        const double presentedAt = platform::ProcessorMillisecondsUsed();
        presents.push_back(presentedAt - drawnAt);
        fill.Draw();
        glFinish();
        fillCpu.push_back(platform::ProcessorMillisecondsUsed() - presentedAt);
        GLuint samples = 0;
        occlusion.result(occlusion.query, GL_QUERY_RESULT, &samples);
        figures.fragments = samples;
    }
    figures.cpuMs = Median(cpu);
    figures.fillMs = Median(fillCpu);
    figures.presentMs = Median(presents);
    return figures;
}

// The fill alone: its fragments, and its CPU time as the median over every measurement.
FrameFigures MeasureFill(Occlusion& occlusion, const ScreenFill& fill, const std::vector<double>& fillMs)
{
    FrameFigures figures;
    occlusion.begin(GL_SAMPLES_PASSED, occlusion.query);
    fill.Draw();
    occlusion.end(GL_SAMPLES_PASSED);
    GLuint samples = 0;
    occlusion.result(occlusion.query, GL_QUERY_RESULT, &samples);
    figures.fragments = samples;
    figures.cpuMs = Median(fillMs);
    return figures;
}

struct Sample {
    std::string name;
    FrameFigures figures;
};

// Prints the fill's line and each sample's; gives the fill's CPU time.
double Print(const std::vector<Sample>& samples, Occlusion& occlusion, const ScreenFill& fill)
{
    std::vector<double> fillMs;
    for (const Sample& sample : samples)
        fillMs.push_back(sample.figures.fillMs);
    const FrameFigures fillFigures = MeasureFill(occlusion, fill, fillMs);
    const double screenPixels = fill.Pixels();
    std::printf("one opaque full-screen textured quad: %.2f ms CPU, %.0f fragments (%.2f screens)\n",
                fillFigures.cpuMs, fillFigures.fragments, fillFigures.fragments / screenPixels);
    for (const Sample& sample : samples)
        std::printf("%s: %.2f screen fills (%.2f ms CPU a frame against %.2f ms for the fill between its frames; %.2f "
                    "screens of fragments, %.0f draws, %.0f state changes, %.0f clears); its present: %.2f screen fills\n",
                    sample.name.c_str(), sample.figures.cpuMs / sample.figures.fillMs, sample.figures.cpuMs,
                    sample.figures.fillMs,
                    sample.figures.fragments / screenPixels, sample.figures.draws, sample.figures.stateChanges,
                    sample.figures.clears, sample.figures.presentMs / sample.figures.fillMs);
    return fillFigures.cpuMs;
}

// The CPU medians of gFrames presents of what the window holds, each finished, against the fill: the
// window layer's swap told no damage, so of the whole frame, and SDL's swap of the window alone (the
// whole present while the back buffer was drawn into directly).
void PrintPresent(double fillMs)
{
    HDC deviceContext = platform::win32::wglGetCurrentDC();
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    std::vector<double> presents;
    std::vector<double> swaps;
    for (int i = 0; i < gFrames; ++i) {
        glFinish();
        const double start = platform::ProcessorMillisecondsUsed();
        platform::win32::SwapBuffers(deviceContext);
        glFinish();
        const double presented = platform::ProcessorMillisecondsUsed();
        SDL_GL_SwapWindow(window);
        glFinish();
        presents.push_back(presented - start);
        swaps.push_back(platform::ProcessorMillisecondsUsed() - presented);
    }
    std::printf("the present: %.2f screen fills (%.2f ms CPU; the swap alone %.2f ms)\n", Median(presents) / fillMs,
                Median(presents), Median(swaps));
}

// The game scenes, each against the same window's fill; the player's folder is copied to keptUserFolder at
// the end. False with a message when a scene could not be reached.
bool RunGameScenes(const std::filesystem::path& keptUserFolder)
{
    testsupport::GameHarness harness(kProgramFolder, 1);
    if (!harness.StartError().empty()) {
        std::fprintf(stderr, "%s\n", harness.StartError().c_str());
        return false;
    }
    Occlusion occlusion;
    if (!occlusion.Load()) {
        std::fprintf(stderr, "no occlusion queries\n");
        return false;
    }
    const ScreenFill fill;
    std::vector<Sample> samples;
    std::string error;
    const auto visit = [&](const std::string& key) {
        if (!harness.GoToScene(key, error)) {
            std::fprintf(stderr, "%s: %s\n", key.c_str(), error.c_str());
            return false;
        }
        samples.push_back({key, Measure(occlusion, harness, fill)});
        return true;
    };
    if (!visit("CH1-Port"))
        return false;
    // The dead man's close-up, open over the port.
    int x = 0;
    int y = 0;
    const Zuvo::BaseGameObj* corpse = harness.FindObject("CATCHER_CLOSEUP_CORPSE");
    if (!corpse || !harness.ScreenPointOf(corpse, x, y, error) || !harness.ClickAt(x, y, 1, 1, error)) {
        std::fprintf(stderr, "the port's close-up: %s\n", error.c_str());
        return false;
    }
    harness.Advance(1.0);
    if (!harness.FindObject("CATCHER_CLOSEUP_NOTE")) {
        std::fprintf(stderr, "the port's close-up did not open\n");
        return false;
    }
    samples.push_back({"CH1-Port, close-up open", Measure(occlusion, harness, fill)});
    if (!visit("CH1-CargoHold-HO") || !visit("CH1-Street-HurdyGyrdyMG"))
        return false;
    PrintPresent(Print(samples, occlusion, fill));
    harness.ShutDown();
    std::error_code failure;
    std::filesystem::copy(harness.UserFolder(), keptUserFolder, std::filesystem::copy_options::recursive, failure);
    if (failure)
        std::fprintf(stderr, "the player's folder could not be kept: %s\n", failure.message().c_str());
    return !failure;
}

// The main menu of a player who has played before, on a window of its own.
bool RunMainMenu(const std::string& userFolderFrom)
{
    testsupport::GameHarness harness(kProgramFolder, 1, testsupport::GameHarness::StartAt::MainMenu, userFolderFrom);
    if (!harness.StartError().empty()) {
        std::fprintf(stderr, "%s\n", harness.StartError().c_str());
        return false;
    }
    if (harness.CurrentScreenName() != "main-menu") {
        std::fprintf(stderr, "the screen is %s, not the main menu\n", harness.CurrentScreenName().c_str());
        return false;
    }
    Occlusion occlusion;
    if (!occlusion.Load())
        return false;
    const ScreenFill fill;
    std::vector<Sample> samples{
        {"main menu", Measure(occlusion, harness, fill)}};
    Print(samples, occlusion, fill);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kFramesOption, std::strlen(kFramesOption)) == 0) {
            gFrames = std::max(1, std::atoi(argv[i] + std::strlen(kFramesOption)));
        } else {
            std::fprintf(stderr, "usage: %s [--frames=N]\n", argv[0]);
            return 2;
        }
    }
    std::printf("%d frames of each, medians\n", gFrames);
    // The player the game scenes made, kept for the menu's game.
    testsupport::TempDir kept;
    if (!RunGameScenes(kept.path()) || !RunMainMenu(kept.str()))
        return 1;
    return 0;
}
