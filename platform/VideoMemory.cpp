#include "platform/VideoMemory.h"

#include "platform/LoadedLibraries.h"

#include <GL/glx.h>
#include <GL/glxext.h>
#include <dlfcn.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace platform {
namespace {

// The X library is loaded by hand, as the display server may not be X at all.
struct XLibrary {
    using OpenDisplay = Display* (*)(const char*);
    using CloseDisplay = int (*)(Display*);
    using DefaultScreenOf = int (*)(Display*);

    XLibrary()
    {
        handle = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
        if (!handle)
            return;
        open = reinterpret_cast<OpenDisplay>(dlsym(handle, "XOpenDisplay"));
        close = reinterpret_cast<CloseDisplay>(dlsym(handle, "XCloseDisplay"));
        defaultScreen = reinterpret_cast<DefaultScreenOf>(dlsym(handle, "XDefaultScreen"));
    }
    ~XLibrary()
    {
        if (handle)
            dlclose(handle);
    }
    XLibrary(const XLibrary&) = delete;
    XLibrary& operator=(const XLibrary&) = delete;

    bool usable() const { return open && close && defaultScreen; }

    void* handle = nullptr;
    OpenDisplay open = nullptr;
    CloseDisplay close = nullptr;
    DefaultScreenOf defaultScreen = nullptr;
};

bool hasExtension(const char* extensions, std::string_view name)
{
    if (!extensions)
        return false;
    std::string_view list(extensions);
    for (size_t start = 0; start < list.size();) {
        size_t end = list.find(' ', start);
        if (end == std::string_view::npos)
            end = list.size();
        if (list.substr(start, end - start) == name)
            return true;
        start = end + 1;
    }
    return false;
}

uint64_t queryRendererMegabytes(Display* display, int screen)
{
    if (!hasExtension(glXQueryExtensionsString(display, screen), "GLX_MESA_query_renderer"))
        return 0;
    auto query = reinterpret_cast<PFNGLXQUERYRENDERERINTEGERMESAPROC>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXQueryRendererIntegerMESA")));
    unsigned int megabytes = 0;
    if (!query || !query(display, screen, 0, GLX_RENDERER_VIDEO_MEMORY_MESA, &megabytes))
        return 0;
    return megabytes;
}

uint64_t queryTotalBytes()
{
    XLibrary x;
    if (!x.usable())
        return 0;
    Display* display = x.open(nullptr);
    if (!display)
        return 0;
    const uint64_t megabytes = queryRendererMegabytes(display, x.defaultScreen(display));
    // Asking loaded the GL driver for this connection alone; closing it would unload the driver.
    KeepLoadedLibraries();
    x.close(display);
    return megabytes * 1024 * 1024;
}

} // namespace

uint64_t TotalVideoMemoryBytes()
{
    // The renderer's size does not change while the program runs, and asking again through a second
    // display connection sometimes finds the GLX state of the first one gone: ask each display once.
    static std::mutex cacheMutex;
    static std::map<std::string, uint64_t> bytesByDisplay;
    const char* name = std::getenv("DISPLAY");
    const std::string key = name ? name : "";
    std::lock_guard<std::mutex> lock(cacheMutex);
    auto cached = bytesByDisplay.find(key);
    if (cached != bytesByDisplay.end())
        return cached->second;
    return bytesByDisplay[key] = queryTotalBytes();
}

} // namespace platform
