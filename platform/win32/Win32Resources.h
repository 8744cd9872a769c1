#pragma once
// The resources the program carries inside itself, found by number as a module's resources are: its
// icons, each a picture that the build embeds from platform/win32/resources/ (tools/embedpicture/),
// so that no file is read for them. Also how a window of our layer shows its icon on the display.

#include "platform/win32/Win32Types.h"

#include <cstdint>

namespace platform::win32 {

// A picture built into the program: red, green, blue, alpha bytes, rows top first, straight alpha.
struct EmbeddedPicture {
    int width;
    int height;
    const uint8_t* pixels;
};

// Written by the build from platform/win32/resources/ProgramIcon.png.
extern const EmbeddedPicture kProgramIconPicture;

// The picture of an icon; null for no icon.
const EmbeddedPicture* PictureOfIcon(HICON icon);

// Replaces the window's small (ICON_SMALL) or big (ICON_BIG) icon and shows the result; the icon
// replaced, null for another kind or an unknown window.
HICON ReplaceWindowIcon(HWND window, WPARAM kind, HICON icon);

// Shows on the display the icon that stands for the window: its own big icon, else its own small
// one, else its class's icon, else its class's small icon. The display server keeps one picture
// per window and offers no way to take it away, so a window whose icons are all taken away keeps
// showing the last one.
void ShowWindowIcon(Win32Window& window);

} // namespace platform::win32
