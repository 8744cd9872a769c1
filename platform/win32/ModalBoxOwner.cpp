#include "platform/win32/ModalBoxOwner.h"

#include "platform/LoadedXLibrary.h"
#include "platform/win32/Win32Session.h"

#include <SDL_syswm.h>

#include <optional>

namespace platform::win32 {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
using QueryPointer = Bool (*)(Display*, Window, Window*, Window*, int*, int*, int*, int*, unsigned int*);
using PutBackEvent = int (*)(Display*, XEvent*);

// The buttons whose state SDL keeps and the window layer translates, as the X server numbers them.
struct ServerButton {
    uint8_t sdl;
    unsigned int button;
    unsigned int mask;
};

constexpr ServerButton kServerButtons[] = {
    {SDL_BUTTON_LEFT, Button1, Button1Mask},
    {SDL_BUTTON_MIDDLE, Button2, Button2Mask},
    {SDL_BUTTON_RIGHT, Button3, Button3Mask},
};

// The pointer as the X server has it, over one of the windows: the query is a round trip, so every
// event the server made before it is in the connection's queue by then.
struct ServerPointer {
    Display* display = nullptr;
    Window window = 0;
    Window root = 0;
    int rootX = 0;
    int rootY = 0;
    int x = 0;
    int y = 0;
    unsigned int mask = 0;
};

std::optional<ServerPointer> queryServerPointer(Win32Session& session)
{
    const auto query = reinterpret_cast<QueryPointer>(LoadedXFunction("XQueryPointer"));
    if (!query)
        return std::nullopt;
    for (const auto& window : session.windows()) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!window->sdl || !SDL_GetWindowWMInfo(window->sdl, &info) || info.subsystem != SDL_SYSWM_X11)
            continue;
        ServerPointer pointer;
        pointer.display = info.info.x11.display;
        pointer.window = info.info.x11.window;
        Window child = 0;
        if (!query(pointer.display, pointer.window, &pointer.root, &child, &pointer.rootX, &pointer.rootY,
                           &pointer.x, &pointer.y, &pointer.mask))
            continue;
        return pointer;
    }
    return std::nullopt;
}
#endif

// The buttons held on the pointer now, as SDL_BUTTON masks.
uint32_t heldButtons(Win32Session& session)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    if (const std::optional<ServerPointer> pointer = queryServerPointer(session)) {
        uint32_t held = 0;
        for (const ServerButton& button : kServerButtons)
            if (pointer->mask & button.mask)
                held |= SDL_BUTTON(button.sdl);
        return held;
    }
#else
    (void)session;
#endif
    return SDL_GetGlobalMouseState(nullptr, nullptr);
}

// SDL keeps a button down until it reads its release from the server, and meanwhile takes no press
// of it; a release that went to the box never comes. It reads one of each of these buttons as the
// next event of the connection.
void handReleasesToSdl(Win32Session& session, uint32_t buttons)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    const auto putBack = reinterpret_cast<PutBackEvent>(LoadedXFunction("XPutBackEvent"));
    const std::optional<ServerPointer> pointer = queryServerPointer(session);
    if (!putBack || !pointer)
        return;
    for (const ServerButton& button : kServerButtons) {
        if ((buttons & SDL_BUTTON(button.sdl)) == 0)
            continue;
        XEvent release{};
        release.xbutton.type = ButtonRelease;
        release.xbutton.display = pointer->display;
        release.xbutton.window = pointer->window;
        release.xbutton.root = pointer->root;
        release.xbutton.time = CurrentTime;
        release.xbutton.x = pointer->x;
        release.xbutton.y = pointer->y;
        release.xbutton.x_root = pointer->rootX;
        release.xbutton.y_root = pointer->rootY;
        release.xbutton.state = pointer->mask | button.mask;
        release.xbutton.button = button.button;
        release.xbutton.same_screen = True;
        putBack(pointer->display, &release);
    }
#else
    (void)session;
    (void)buttons;
#endif
}

} // namespace

ModalBoxOwner::ModalBoxOwner() : owning_(Win32Session::instance().videoStarted())
{
    // SDL weighs its capture again as soon as the hint changes, and lets the pointer go.
    if (owning_)
        SDL_SetHintWithPriority(SDL_HINT_MOUSE_AUTO_CAPTURE, "0", SDL_HINT_OVERRIDE);
}

ModalBoxOwner::~ModalBoxOwner()
{
    if (!owning_)
        return;
    Win32Session& session = Win32Session::instance();
    const uint32_t held = heldButtons(session);
    session.pumpEvents(Win32Session::PointerInput::Dropped);
    const uint32_t releasedElsewhere = SDL_GetMouseState(nullptr, nullptr) & ~held;
    if (releasedElsewhere != 0) {
        handReleasesToSdl(session, releasedElsewhere);
        session.pumpEvents(Win32Session::PointerInput::Dropped);
    }
    ReleaseButtonsNotHeld(session, held);
    // Back to the environment's word or SDL's default, which the game never changes.
    SDL_ResetHint(SDL_HINT_MOUSE_AUTO_CAPTURE);
}

} // namespace platform::win32
