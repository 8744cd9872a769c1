#include "platform/RefusedGeometry.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>

namespace platform {
namespace {

using GetGeometry = Status (*)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);

struct DrawableGeometry {
    Display* display = nullptr;
    Drawable drawable = 0;
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
};

// The windows that a program draws into are few; the oldest reading makes room for a new drawable.
constexpr std::size_t kRememberedDrawables = 8;

std::mutex rememberedMutex;
std::array<DrawableGeometry, kRememberedDrawables> remembered;
std::size_t nextPlace = 0;

constexpr char kXLibrary[] = "libX11.so.6";

const char* libraryLookedIn = kXLibrary;
std::atomic<GetGeometry> libraryFunction{nullptr};

// The X library's own, from the library itself: the video layer may load it after this program
// started, and privately, where a look-up of the next definition in the loader's order misses it.
// Until the library is loaded every call looks again.
GetGeometry libraryGetGeometry()
{
    if (const GetGeometry known = libraryFunction.load())
        return known;
    // The reference stays: the function is called for as long as the process runs.
    void* library = dlopen(libraryLookedIn, RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return nullptr;
    const auto function = reinterpret_cast<GetGeometry>(dlsym(library, "XGetGeometry"));
    libraryFunction = function;
    return function;
}

DrawableGeometry* rememberedFor(Display* display, Drawable drawable)
{
    for (DrawableGeometry& geometry : remembered)
        if (geometry.display == display && geometry.drawable == drawable)
            return &geometry;
    return nullptr;
}

// The geometry read keeps its place; one refused takes the last read for the drawable.
void settle(Status status, DrawableGeometry& read)
{
    std::lock_guard lock(rememberedMutex);
    DrawableGeometry* known = rememberedFor(read.display, read.drawable);
    if (status == 0) {
        if (known)
            read = *known;
        return;
    }
    if (!known) {
        known = &remembered[nextPlace];
        nextPlace = (nextPlace + 1) % remembered.size();
    }
    *known = read;
}

} // namespace

bool KeepRefusedGeometryDefined()
{
    return libraryGetGeometry() != nullptr;
}

namespace refusedgeometrydetail {

void LookInLibraryForTests(const char* library)
{
    libraryLookedIn = library ? library : kXLibrary;
    libraryFunction = nullptr;
}

} // namespace refusedgeometrydetail

} // namespace platform

// Every library's calls come here (the program exports the name); each answer passes through the X
// library's.
extern "C" Status XGetGeometry(Display* display, Drawable drawable, Window* root, int* x, int* y, unsigned* width,
                               unsigned* height, unsigned* border, unsigned* depth)
{
    platform::DrawableGeometry read;
    read.display = display;
    read.drawable = drawable;
    const platform::GetGeometry library = platform::libraryGetGeometry();
    const Status status = library ? library(display, drawable, &read.root, &read.x, &read.y, &read.width,
                                            &read.height, &read.border, &read.depth)
                                  : 0;
    platform::settle(status, read);
    *root = read.root;
    *x = read.x;
    *y = read.y;
    *width = read.width;
    *height = read.height;
    *border = read.border;
    *depth = read.depth;
    return status;
}
