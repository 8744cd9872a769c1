// Built-in run-time libraries of our windowing layer.

#include "platform/win32/Win32Modules.h"

#include "platform/d3d8/Direct3D8.h"
#include "platform/d3d9/Direct3D9.h"
#include "platform/win32/Win32Session.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace platform::win32 {
namespace {

struct Export {
    const char* name;
    PROC function;
};

// offered decides whether LoadLibraryA finds the library. openCount counts loads not yet freed.
// The record's own address serves as its HMODULE.
struct Library {
    const char* fileName;
    std::vector<Export> exports;
    bool offered;
    int openCount = 0;
};

// Counts FLASHW_STOP requests, including those for a window that has no SDL window.
int flashStops = 0;

// Any nonzero flags, caption-only or tray-only included, flash until the window gets focus. uCount
// and dwTimeout are not used.
BOOL flashWindowEx(FLASHWINFO* info)
{
    if (!info || info->cbSize != sizeof(FLASHWINFO))
        return 0;
    Win32Window* window = Win32Session::instance().find(info->hwnd);
    if (!window)
        return 0;
    if (info->dwFlags == FLASHW_STOP) {
        ++flashStops;
        if (window->sdl)
            SDL_FlashWindow(window->sdl, SDL_FLASH_CANCEL);
    } else if (window->sdl) {
        SDL_FlashWindow(window->sdl, SDL_FLASH_UNTIL_FOCUSED);
    }
    return 1;
}

bool direct3DWanted()
{
    // Only the exact value "1" counts; "true" or "yes" do not.
    const char* value = std::getenv("ZUVO_DIRECT3D");
    return value && std::strcmp(value, "1") == 0;
}

std::vector<Library>& libraries()
{
    // Built on the first call, when the Direct3D entries read the environment once. After that,
    // only SetLibraryOffered changes them. The vector never grows, so the record addresses used as
    // handles stay fixed.
    static std::vector<Library> table{
        {"user32.dll", {{"FlashWindowEx", AsProc(&flashWindowEx)}}, true},
        {"d3d9.dll", {{"Direct3DCreate9", AsProc(&platform::d3d9::Direct3DCreate9)}}, direct3DWanted()},
        {"d3d8.dll", {{"Direct3DCreate8", AsProc(&platform::d3d8::Direct3DCreate8)}}, direct3DWanted()},
    };
    return table;
}

// Folds only ASCII A to Z, and the lengths must match. For example "D3D9.DLL" equals "d3d9.dll",
// but "d3d9" does not.
bool sameName(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b) {
        const char lowerA = (*a >= 'A' && *a <= 'Z') ? static_cast<char>(*a - 'A' + 'a') : *a;
        const char lowerB = (*b >= 'A' && *b <= 'Z') ? static_cast<char>(*b - 'A' + 'a') : *b;
        if (lowerA != lowerB)
            return false;
    }
    return *a == *b;
}

Library* find(const char* fileName)
{
    if (!fileName)
        return nullptr;
    for (Library& library : libraries())
        if (sameName(library.fileName, fileName))
            return &library;
    return nullptr;
}

// Compares the handle with each record's address; any other value gives null.
Library* fromHandle(HMODULE module)
{
    for (Library& library : libraries())
        if (reinterpret_cast<HMODULE>(&library) == module)
            return &library;
    return nullptr;
}

} // namespace

HMODULE LoadLibraryA(const char* fileName)
{
    Library* library = find(fileName);
    if (!library || !library->offered)
        return nullptr;
    ++library->openCount;
    return reinterpret_cast<HMODULE>(library);
}

// Export names match case-sensitively, and the library must currently be open.
PROC GetProcAddress(HMODULE module, const char* name)
{
    Library* library = fromHandle(module);
    if (!library || library->openCount == 0 || !name)
        return nullptr;
    for (const Export& entry : library->exports)
        if (std::strcmp(entry.name, name) == 0)
            return entry.function;
    return nullptr;
}

// Fails once every open has been freed, so extra frees return 0 instead of going below zero.
BOOL FreeLibrary(HMODULE module)
{
    Library* library = fromHandle(module);
    if (!library || library->openCount == 0)
        return 0;
    --library->openCount;
    return 1;
}

void SetLibraryOffered(const char* fileName, bool offered)
{
    if (Library* library = find(fileName))
        library->offered = offered;
}

bool IsLibraryOffered(const char* fileName)
{
    const Library* library = find(fileName);
    return library && library->offered;
}

int OpenLibraryCount()
{
    int count = 0;
    for (const Library& library : libraries())
        count += library.openCount;
    return count;
}

int FlashStopCount()
{
    return flashStops;
}

} // namespace platform::win32
