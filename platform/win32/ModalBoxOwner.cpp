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

// The pointer as the X server has it, over one of the windows.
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
        if (!query(pointer.display, pointer.window, &pointer.root, &child, &pointer.rootX, &pointer.rootY, &pointer.x,
                   &pointer.y, &pointer.mask))
            continue;
        return pointer;
    }
    return std::nullopt;
}
#endif

// The pointer's buttons as the display server has them now; the query is a round trip, so every
// event that the server made before it waits in SDL's connection by then, unread.
class PointerButtons {
public:
    explicit PointerButtons(Win32Session& session)
    {
#if defined(SDL_VIDEO_DRIVER_X11)
        server_ = queryServerPointer(session);
        if (server_) {
            for (const ServerButton& button : kServerButtons)
                if (server_->mask & button.mask)
                    held_ |= SDL_BUTTON(button.sdl);
            return;
        }
#else
        (void)session;
#endif
        held_ = SDL_GetGlobalMouseState(nullptr, nullptr);
    }

    // As SDL_BUTTON masks.
    uint32_t held() const { return held_; }

    // SDL keeps a button down until it reads its release from the server, and meanwhile takes no
    // press of it; a release that went to the box never comes. It reads one of each of these
    // buttons first, before what came while the box was up, and so where it last had the pointer.
    void handReleasesToSdl(uint32_t buttons) const
    {
#if defined(SDL_VIDEO_DRIVER_X11)
        const auto putBack = reinterpret_cast<PutBackEvent>(LoadedXFunction("XPutBackEvent"));
        if (!putBack || !server_)
            return;
        for (const ServerButton& button : kServerButtons) {
            if ((buttons & SDL_BUTTON(button.sdl)) == 0)
                continue;
            XEvent release{};
            release.xbutton.type = ButtonRelease;
            release.xbutton.display = server_->display;
            release.xbutton.window = server_->window;
            release.xbutton.root = server_->root;
            release.xbutton.time = CurrentTime;
            release.xbutton.x = server_->x;
            release.xbutton.y = server_->y;
            release.xbutton.x_root = server_->rootX;
            release.xbutton.y_root = server_->rootY;
            release.xbutton.state = server_->mask | button.mask;
            release.xbutton.button = button.button;
            release.xbutton.same_screen = True;
            putBack(server_->display, &release);
        }
#else
        (void)buttons;
#endif
    }

private:
#if defined(SDL_VIDEO_DRIVER_X11)
    std::optional<ServerPointer> server_;
#endif
    uint32_t held_ = 0;
};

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
    const PointerButtons pointer(session);
    pointer.handReleasesToSdl(SDL_GetMouseState(nullptr, nullptr) & ~pointer.held());
    session.pumpEvents(Win32Session::PointerInput::Dropped);
    ReleaseButtonsNotHeld(session, pointer.held());
    // Back to the environment's word or SDL's default, which the game never changes.
    SDL_ResetHint(SDL_HINT_MOUSE_AUTO_CAPTURE);
}

} // namespace platform::win32
