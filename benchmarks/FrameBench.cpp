// What a frame of the game costs beside the cheapest frame the renderer can draw, over every
// registered scene. Each scene is reached through the scene harness (private X server, real
// OpenGL) and its frames are run as the game's frame loop runs them: update, draw and present.
// A frame's cost is the CPU time of this process (the driver's rasterizing threads included) and of
// the X server that shows the frame; it is printed as a multiple of one opaque window-sized
// textured quad drawn on the same window and timed between the scene's frames, so that a machine
// busy with other work slows both alike. The summary gives the median, p90 and worst scene, and
// the OpenGL calls that ask the driver for something per frame (state and buffer queries, errors,
// read-backs, finishes, framebuffer checks): a frame in play makes none, but one that makes a
// background copy checks the copy's framebuffer once (a scene's first frames, before the timed ones,
// make its copies).
// Then the start-up: from the GL context's creation to the first presented frame, the game's window
// against a minimal SDL2 OpenGL program (a window, a context, a clear and a swap), in pairs.
// Set LP_NUM_THREADS=1 for figures that compare across machines.
// Build target bench_frames; --frames=N times N frames of each scene (20 without it),
// --scenes=N visits only the first N registered scenes (the smoke run's setting), --scene=KEY only
// the scene of the key (given more than once, those scenes; the main menu's key is "main menu"). A
// scene reached alone may show less than in the walk: what earlier scenes left (an achievement's
// pop-up over its veil, say) is not there.

#include "platform/SystemInfo.h"
#include "platform/win32/Wgl.h"
#include "render/gl/KWindowGL.h"
#include "scene/SceneRegistrationTable.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"

#include <SDL.h>

#include <GL/gl.h>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Calls counted since the last reset.
struct CallCounts {
    long draws = 0;
    // Anything that asks the driver for a value: on a graphics processor each can wait for the
    // pipeline to drain.
    long queries = 0;
};
CallCounts counts;

// The driver's own entry point of the name.
template <class Function>
Function Real(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Start-up marks: the first context made and the first swap after it.
using Moment = std::chrono::steady_clock::time_point;
std::optional<Moment> contextMade;
std::optional<Moment> firstSwap;

} // namespace

// The game's OpenGL calls come here first (the executable's definitions win over the library's),
// are counted and go on to the driver.
#define ZUVO_COUNTED(Result, kind, name, params, args)                                                                 \
    extern "C" Result name params                                                                                      \
    {                                                                                                                  \
        static const auto real = Real<Result(*) params>(#name);                                                        \
        ++counts.kind;                                                                                                 \
        return real args;                                                                                              \
    }

ZUVO_COUNTED(void, draws, glDrawArrays, (GLenum mode, GLint first, GLsizei count), (mode, first, count))
ZUVO_COUNTED(void, draws, glDrawElements, (GLenum mode, GLsizei count, GLenum type, const void* indices),
             (mode, count, type, indices))
ZUVO_COUNTED(void, queries, glGetIntegerv, (GLenum name, GLint* values), (name, values))
ZUVO_COUNTED(void, queries, glGetFloatv, (GLenum name, GLfloat* values), (name, values))
ZUVO_COUNTED(void, queries, glGetBooleanv, (GLenum name, GLboolean* values), (name, values))
ZUVO_COUNTED(void, queries, glGetDoublev, (GLenum name, GLdouble* values), (name, values))
ZUVO_COUNTED(void, queries, glGetPointerv, (GLenum name, void** values), (name, values))
ZUVO_COUNTED(GLboolean, queries, glIsEnabled, (GLenum cap), (cap))
ZUVO_COUNTED(GLenum, queries, glGetError, (), ())
ZUVO_COUNTED(void, queries, glGetTexParameteriv, (GLenum target, GLenum name, GLint* values), (target, name, values))
ZUVO_COUNTED(void, queries, glGetTexLevelParameteriv, (GLenum target, GLint level, GLenum name, GLint* values),
             (target, level, name, values))
ZUVO_COUNTED(void, queries, glGetTexImage, (GLenum target, GLint level, GLenum format, GLenum type, void* pixels),
             (target, level, format, type, pixels))
ZUVO_COUNTED(void, queries, glReadPixels,
             (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels),
             (x, y, width, height, format, type, pixels))
ZUVO_COUNTED(void, queries, glFinish, (), ())
#undef ZUVO_COUNTED

namespace {

// An entry point the game looks up by name rather than links, which asks the driver for something:
// the driver's own is kept and a counting one handed out in its place.
template <const char* Name, class Function>
struct CountedLookup;

template <const char* Name, class Result, class... Args>
struct CountedLookup<Name, Result(Args...)> {
    static inline Result (*real)(Args...) = nullptr;

    static Result Call(Args... args)
    {
        ++counts.queries;
        return real(args...);
    }

    static void* HandOut(void* found)
    {
        real = reinterpret_cast<Result (*)(Args...)>(found);
        return reinterpret_cast<void*>(&Call);
    }
};

struct CountedName {
    const char* name;
    void* (*handOut)(void*);
};

template <const char* Name, class Function>
constexpr CountedName Counted()
{
    return {Name, &CountedLookup<Name, Function>::HandOut};
}

constexpr char kGetBufferSubData[] = "glGetBufferSubData";
constexpr char kGetBufferSubDataArb[] = "glGetBufferSubDataARB";
constexpr char kGetFramebufferParameteriv[] = "glGetFramebufferParameteriv";
// A background copy's framebuffer is checked once it is made.
constexpr char kCheckFramebufferStatus[] = "glCheckFramebufferStatus";

constexpr CountedName kCountedLookups[] = {
    Counted<kGetBufferSubData, void(GLenum, GLintptr, GLsizeiptr, void*)>(),
    Counted<kGetBufferSubDataArb, void(GLenum, GLintptr, GLsizeiptr, void*)>(),
    Counted<kGetFramebufferParameteriv, void(GLenum, GLenum, GLint*)>(),
    Counted<kCheckFramebufferStatus, GLenum(GLenum)>(),
};

} // namespace

extern "C" void* SDL_GL_GetProcAddress(const char* name)
{
    static const auto real = Real<void* (*)(const char*)>("SDL_GL_GetProcAddress");
    void* found = real(name);
    if (!found || !name)
        return found;
    for (const auto& counted : kCountedLookups)
        if (std::strcmp(name, counted.name) == 0)
            return counted.handOut(found);
    return found;
}

extern "C" SDL_GLContext SDL_GL_CreateContext(SDL_Window* window)
{
    static const auto real = Real<SDL_GLContext (*)(SDL_Window*)>("SDL_GL_CreateContext");
    const Moment before = std::chrono::steady_clock::now();
    SDL_GLContext context = real(window);
    if (!contextMade)
        contextMade = before;
    return context;
}

extern "C" void SDL_GL_SwapWindow(SDL_Window* window)
{
    static const auto real = Real<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
    real(window);
    if (contextMade && !firstSwap)
        firstSwap = std::chrono::steady_clock::now();
}

namespace {

const std::string kProgramFolder = testsupport::BuildDir() + "/test-game";
constexpr char kFramesOption[] = "--frames=";
constexpr char kScenesOption[] = "--scenes=";
constexpr char kSceneOption[] = "--scene=";
constexpr char kMainMenuKey[] = "main menu";
constexpr int kWarmUpFrames = 3;
// Game time between two frames: one refresh of a 60 Hz display.
constexpr uint32_t kRefreshMs = 16;
constexpr int kStartupPairs = 11;
int gFrames = 20;
size_t gScenes = SIZE_MAX;
// The scenes asked for by key; empty for every one.
std::set<std::string> gOnly;

bool Wanted(const std::string& key)
{
    return gOnly.empty() || gOnly.count(key) != 0;
}

// The processor time the X server has used, in milliseconds (its user and system ticks); 0 when it
// cannot be read.
double ServerMilliseconds(pid_t server)
{
    std::ifstream stat("/proc/" + std::to_string(server) + "/stat");
    std::string line;
    if (server <= 0 || !std::getline(stat, line))
        return 0.0;
    // The fields after the command's closing parenthesis; user and system time are the 12th and
    // 13th of them.
    const size_t close = line.rfind(')');
    if (close == std::string::npos)
        return 0.0;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    unsigned long long user = 0;
    unsigned long long system = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i) {
        if (i == 12)
            user = std::stoull(field);
        if (i == 13)
            system = std::stoull(field);
    }
    return double(user + system) * 1000.0 / double(::sysconf(_SC_CLK_TCK));
}

// One opaque textured quad over the whole window, the game's state put back afterwards.
class ScreenFill {
public:
    ScreenFill(int width, int height) : width_(width), height_(height)
    {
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

    // Drawn over the whole window and finished; the game's next frame draws over it.
    void Draw() const
    {
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glViewport(0, 0, width_, height_);
        glDisable(GL_BLEND);
        glDisable(GL_ALPHA_TEST);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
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
        glFinish();
    }

private:
    GLuint texture_ = 0;
    int width_ = 0;
    int height_ = 0;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The value below which the share of the values lies (nearest rank).
double Percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    if (values.empty())
        return 0.0;
    const size_t rank = std::min(values.size() - 1, size_t(share * double(values.size())));
    return values[rank];
}

struct SceneFigures {
    std::string key;
    // A frame's CPU time (this process and the X server) in screen fills.
    double fills = 0;
    double frameMs = 0;
    double fillMs = 0;
    double draws = 0;
    double queries = 0;
};

// gFrames frames of the current scene as the game runs them (update, draw, present), each followed
// by one fill; the medians.
SceneFigures Measure(testsupport::GameHarness& harness, const ScreenFill& fill, pid_t server)
{
    for (int i = 0; i < kWarmUpFrames; ++i) {
        harness.Frame(kRefreshMs);
        fill.Draw();
    }
    std::vector<double> frames;
    std::vector<double> fills;
    std::vector<double> draws;
    std::vector<double> queries;
    for (int i = 0; i < gFrames; ++i) {
        counts = {};
        const double start = platform::ProcessorMillisecondsUsed() + ServerMilliseconds(server);
        harness.Frame(kRefreshMs);
        const CallCounts frame = counts;
        const double drawn = platform::ProcessorMillisecondsUsed() + ServerMilliseconds(server);
        frames.push_back(drawn - start);
        draws.push_back(double(frame.draws));
        queries.push_back(double(frame.queries));
        const double fillStart = platform::ProcessorMillisecondsUsed();
        fill.Draw();
        fills.push_back(platform::ProcessorMillisecondsUsed() - fillStart);
    }
    SceneFigures figures;
    figures.frameMs = Median(frames);
    figures.fillMs = Median(fills);
    figures.fills = figures.fillMs > 0 ? figures.frameMs / figures.fillMs : 0.0;
    figures.draws = Median(draws);
    figures.queries = *std::max_element(queries.begin(), queries.end());
    return figures;
}

// The process id of the private X server: the newest Xvfb child of this process.
pid_t PrivateServer()
{
    std::ifstream children("/proc/self/task/" + std::to_string(::getpid()) + "/children");
    pid_t found = -1;
    for (pid_t child = 0; children >> child;) {
        std::ifstream name("/proc/" + std::to_string(child) + "/comm");
        std::string command;
        if (std::getline(name, command) && command == "Xvfb")
            found = child;
    }
    return found;
}

// The window's size, for the fill.
ScreenFill FillOfWindow()
{
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    return ScreenFill(viewport[2], viewport[3]);
}

void PrintScene(const SceneFigures& figures)
{
    std::printf("%s: %.2f screen fills (%.2f ms CPU a frame, the fill %.2f ms; %.0f draws, %.0f queries)\n",
                figures.key.c_str(), figures.fills, figures.frameMs, figures.fillMs, figures.draws, figures.queries);
    std::fflush(stdout);
}

// The main menu of a player who has played before (the scenes' player, whose folder is given).
std::optional<SceneFigures> MainMenu(const std::string& userFolderFrom, pid_t server)
{
    testsupport::GameHarness harness(kProgramFolder, 1, testsupport::GameHarness::StartAt::MainMenu, userFolderFrom);
    if (!harness.StartError().empty() || harness.CurrentScreenName() != "main-menu") {
        std::fprintf(stderr, "no main menu: %s\n", harness.StartError().c_str());
        return std::nullopt;
    }
    const ScreenFill fill = FillOfWindow();
    SceneFigures figures = Measure(harness, fill, server);
    figures.key = kMainMenuKey;
    return figures;
}

// Every registered scene (each key once) in the order the table gives, measured; the player's folder
// is copied to keptUserFolder at the end. False with a message when a scene could not be reached.
bool VisitScenes(std::vector<SceneFigures>& scenes, const std::filesystem::path& keptUserFolder, pid_t& server)
{
    testsupport::GameHarness harness(kProgramFolder, 1);
    if (!harness.StartError().empty()) {
        std::fprintf(stderr, "%s\n", harness.StartError().c_str());
        return false;
    }
    server = PrivateServer();
    if (server <= 0)
        std::fprintf(stderr, "the X server's processor time cannot be read: it is left out\n");
    const ScreenFill fill = FillOfWindow();
    std::set<std::string> visited;
    std::string error;
    for (const Zuvo::SceneTableRow& row : Zuvo::SceneRegistrationTable()) {
        if (scenes.size() >= gScenes)
            break;
        if (!visited.insert(row.key).second || !Wanted(row.key))
            continue;
        if (!harness.GoToScene(row.key, error)) {
            std::fprintf(stderr, "%s: %s\n", row.key, error.c_str());
            return false;
        }
        SceneFigures figures = Measure(harness, fill, server);
        figures.key = row.key;
        PrintScene(figures);
        scenes.push_back(figures);
    }
    harness.ShutDown();
    std::error_code failure;
    std::filesystem::copy(harness.UserFolder(), keptUserFolder, std::filesystem::copy_options::recursive, failure);
    return true;
}

bool RunScenes()
{
    std::vector<SceneFigures> scenes;
    const testsupport::TempDir player;
    pid_t server = -1;
    if (!VisitScenes(scenes, player.path(), server))
        return false;
    if (Wanted(kMainMenuKey)) {
        const std::optional<SceneFigures> menu = MainMenu(player.str(), server);
        if (!menu)
            return false;
        PrintScene(*menu);
        scenes.push_back(*menu);
    }
    if (scenes.empty()) {
        std::fprintf(stderr, "no scene of the keys asked for\n");
        return false;
    }
    std::vector<double> fills;
    double queries = 0;
    const SceneFigures* worst = &scenes.front();
    for (const SceneFigures& scene : scenes) {
        fills.push_back(scene.fills);
        queries = std::max(queries, scene.queries);
        if (scene.fills > worst->fills)
            worst = &scene;
    }
    std::printf("%zu scenes, %d frames each: median %.2f, p90 %.2f, worst %.2f screen fills (%s); "
                "at most %.0f GL queries a frame\n",
                scenes.size(), gFrames, Median(fills), Percentile(fills, 0.9), worst->fills, worst->key.c_str(), queries);
    return true;
}

// From the context's creation to the first presented frame, in milliseconds: the game's window
// (made, cleared, flipped) or, with minimal, a bare SDL2 OpenGL window.
std::optional<double> StartupMs(bool minimal)
{
    contextMade.reset();
    firstSwap.reset();
    if (minimal) {
        SDL_Window* window = SDL_CreateWindow("Minimal", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1024, 768,
                                              SDL_WINDOW_OPENGL);
        if (!window)
            return std::nullopt;
        SDL_GLContext context = SDL_GL_CreateContext(window);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
    } else {
        KWindowGL window(true);
        if (!window.createGameWindow(1024, 768, -1, true, "Game"))
            return std::nullopt;
        window.setMaxFrameRate(-1);
        window.setWorldView(0, 0, 0, 1, true);
        window.flipBackBuffer(false);
    }
    if (!contextMade || !firstSwap)
        return std::nullopt;
    return std::chrono::duration<double, std::milli>(*firstSwap - *contextMade).count();
}

bool RunStartup()
{
    testsupport::UsePrivateDisplay();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    std::vector<double> game;
    std::vector<double> minimal;
    for (int pair = 0; pair < kStartupPairs; ++pair) {
        // Each pair starts with the other one, so that neither always finds the caches warm.
        for (const bool bare : {pair % 2 == 0, pair % 2 != 0}) {
            const std::optional<double> ms = StartupMs(bare);
            if (!ms) {
                std::fprintf(stderr, "no first frame for the %s window\n", bare ? "minimal" : "game's");
                return false;
            }
            (bare ? minimal : game).push_back(*ms);
        }
    }
    // Each pair's own ratio too: their spread tells a steady lead from the noise of a busy machine.
    std::vector<double> ratios;
    for (size_t i = 0; i < game.size(); ++i)
        ratios.push_back(game[i] / minimal[i]);
    const auto [fewest, most] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("start-up, context to first presented frame (medians of %d pairs): %.1f ms, a minimal SDL2 "
                "OpenGL program %.1f ms: %.2fx; the pairs' ratios %.2fx to %.2fx, median %.2fx\n",
                kStartupPairs, Median(game), Median(minimal), Median(game) / Median(minimal), *fewest, *most,
                Median(ratios));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kFramesOption, std::strlen(kFramesOption)) == 0) {
            gFrames = std::max(1, std::atoi(argv[i] + std::strlen(kFramesOption)));
        } else if (std::strncmp(argv[i], kScenesOption, std::strlen(kScenesOption)) == 0) {
            gScenes = size_t(std::max(1, std::atoi(argv[i] + std::strlen(kScenesOption))));
        } else if (std::strncmp(argv[i], kSceneOption, std::strlen(kSceneOption)) == 0) {
            gOnly.insert(argv[i] + std::strlen(kSceneOption));
        } else {
            std::fprintf(stderr, "usage: %s [--frames=N] [--scenes=N] [--scene=KEY]...\n", argv[0]);
            return 2;
        }
    }
    std::printf("%d frames of each scene, medians\n", gFrames);
    if (!RunScenes() || !RunStartup())
        return 1;
    return 0;
}
