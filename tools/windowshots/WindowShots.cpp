// Runs a program on the X display in use and keeps pictures of its window, for a run that nobody can
// watch (tools/run-game.sh where there is no display): every second the window is looked at, and
// each time it shows something else than the picture kept last, a PNG of it is written into the
// folder, named by its number and the seconds since the start. When the time is up the program is
// asked to end (SIGTERM); the exit status is the program's. A screen that waits for the player (the
// loading screen waits for a click) would otherwise be all the run shows: once the window has shown
// the same picture for a few looks in a row, its middle is clicked, up to the given number of times.
//
//   window_shots [--clicks <count>] <folder> <seconds> <program> [arguments...]

#include "gfx/KImage.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <bit>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr auto kLookInterval = 1s;
constexpr auto kEndLimit = 30s;
// A picture counts as another screen when more than this share of its pixels changed.
constexpr double kChangedShare = 0.01;
// Looks in a row with the same picture before the window counts as waiting for a click.
constexpr int kStillLooks = 3;

// The viewable top-level window of the process, found by the process id its toolkit puts on it.
Window FindWindowOf(Display* display, pid_t pid)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None)
        return 0;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* value = nullptr;
        if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                               &value) == Success &&
            value && items == 1 && format == 32 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(value)) == pid) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
                found = children[i];
        }
        if (value)
            XFree(value);
    }
    if (children)
        XFree(children);
    return found;
}

// One 8-bit channel of a TrueColor pixel.
uint32_t Channel(unsigned long value, unsigned long mask)
{
    return mask ? static_cast<uint32_t>((value & mask) >> std::countr_zero(mask)) & 0xFF : 0;
}

// The window's pixels, opaque; empty when it cannot be read (it went away meanwhile).
KImage TakePicture(Display* display, Window window)
{
    KImage picture;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.width <= 0 || attributes.height <= 0)
        return picture;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return picture;
    uint32_t* pixels = KImage::allocatePixels(image->width, image->height);
    if (pixels) {
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x) {
                const unsigned long value = XGetPixel(image, x, y);
                pixels[y * image->width + x] = KImage::pixel(Channel(value, image->red_mask), Channel(value, image->green_mask),
                                                             Channel(value, image->blue_mask), 255);
            }
        picture.setPixels(image->width, image->height, false, pixels);
    }
    XDestroyImage(image);
    return picture;
}

bool IsAnotherScreen(const KImage& picture, const KImage& last)
{
    if (!last.hasPixels() || picture.width != last.width || picture.height != last.height)
        return true;
    const size_t count = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
    size_t changed = 0;
    for (size_t i = 0; i < count; ++i)
        changed += picture.pixels[i] != last.pixels[i];
    return static_cast<double>(changed) > kChangedShare * static_cast<double>(count);
}

bool Save(const KImage& picture, const std::string& path)
{
    unsigned char* data = nullptr;
    size_t size = 0;
    if (!KImage::encode(K_IMAGE_PNG, &data, &size, picture))
        return false;
    bool written = false;
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        written = std::fwrite(data, 1, size, file) == size;
        written = std::fclose(file) == 0 && written;
    }
    std::free(data);
    return written;
}

// A left click in the middle of the window, as the pointer would give it.
void ClickMiddle(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return;
    XWarpPointer(display, None, window, 0, 0, 0, 0, attributes.width / 2, attributes.height / 2);
    XSync(display, False);
    std::this_thread::sleep_for(100ms);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XSync(display, False);
    std::this_thread::sleep_for(100ms);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
}

int ExitStatus(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

int main(int argc, char** argv)
{
    int clicks = 0;
    if (argc > 2 && std::string(argv[1]) == "--clicks") {
        clicks = static_cast<int>(std::strtol(argv[2], nullptr, 10));
        argv += 2;
        argc -= 2;
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: window_shots [--clicks <count>] <folder> <seconds> <program> [arguments...]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const auto duration = std::chrono::seconds(std::strtol(argv[2], nullptr, 10));
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_shots: no X display to watch\n");
        return 2;
    }
    pid_t program = 0;
    if (posix_spawnp(&program, argv[3], nullptr, nullptr, argv + 3, environ) != 0) {
        std::fprintf(stderr, "window_shots: %s cannot be started\n", argv[3]);
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    KImage last;
    int saved = 0;
    int stillLooks = 0;
    int status = 0;
    bool ended = false;
    while (!ended && std::chrono::steady_clock::now() - start < duration) {
        std::this_thread::sleep_for(kLookInterval);
        ended = waitpid(program, &status, WNOHANG) == program;
        const Window window = ended ? 0 : FindWindowOf(display, program);
        if (!window)
            continue;
        KImage picture = TakePicture(display, window);
        if (!picture.hasPixels())
            continue;
        if (!IsAnotherScreen(picture, last)) {
            if (++stillLooks >= kStillLooks && clicks > 0) {
                ClickMiddle(display, window);
                --clicks;
                stillLooks = 0;
            }
            continue;
        }
        stillLooks = 0;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        char name[64];
        std::snprintf(name, sizeof name, "/%02d-%05.1fs.png", ++saved, seconds);
        if (Save(picture, folder + name))
            std::printf("  %s%s\n", folder.c_str(), name);
        std::fflush(stdout);
        last = std::move(picture);
    }
    XCloseDisplay(display);
    if (!ended) {
        kill(program, SIGTERM);
        const auto asked = std::chrono::steady_clock::now();
        while (!(ended = waitpid(program, &status, WNOHANG) == program) && std::chrono::steady_clock::now() - asked < kEndLimit)
            std::this_thread::sleep_for(100ms);
        if (!ended) {
            kill(program, SIGKILL);
            waitpid(program, &status, 0);
        }
    }
    return ExitStatus(status);
}
