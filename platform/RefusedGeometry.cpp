#include "platform/RefusedGeometry.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <array>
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

// The X library's own, next after this program in the order the loader looks symbols up.
GetGeometry libraryGetGeometry()
{
    static const auto function = reinterpret_cast<GetGeometry>(dlsym(RTLD_NEXT, "XGetGeometry"));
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
