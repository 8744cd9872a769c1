/*
 * Keeps one process-wide pointer record, filled by initialize and setMouseTransform, and answers
 * every pointer query from it. The mouse and cursor getters read the live system cursor, turn it
 * into client pixels of the stored window, then into game coordinates by subtracting the offset
 * and multiplying by the scale. setMousePosition runs the same mapping backwards. Before
 * initialize or after shutdown the getters answer 0 and setMousePosition does nothing.
 */
#include "render/KInputStandIn.h"

#include "platform/win32/Win32Api.h"

#include <array>

using namespace platform::win32;

namespace {

// Returned for any code the table does not hold; it is also the table's last index.
constexpr int kNoKey = 100;

// Engine key index -> virtual-key code; -1 for the index that means no key.
constexpr std::array<int, 101> kKeyTable = {
    37, 38, 40, 39, 32, 16, 16, 13, 17, 17,                                    // 0-9
    112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123,                // 10-21: F1-F12
    8, 9, 27,                                                                  // 22-24
    65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, // 25-43: A-S
    84, 85, 86, 87, 88, 89, 90,                                                // 44-50: T-Z
    48, 49, 50, 51, 52, 53, 54, 55, 56, 57,                                    // 51-60: 0-9
    96, 97, 98, 99, 100, 101, 102, 103, 104, 105,                              // 61-70: numeric pad 0-9
    106, 107, 109, 110, 111,                                                   // 71-75
    12, 18, 91, 92, 144, 145,                                                  // 76-81
    186, 187, 188, 189, 190, 191, 192,                                         // 82-88
    219, 220, 221, 222,                                                        // 89-92
    35, 36, 46, 45, 44, 33, 34,                                                // 93-99
    -1,                                                                        // 100
};

// Shared by every call through state(); the scale and offsets start as the identity transform.
struct PointerState {
    HWND window = nullptr;
    float scale = 1.0f;
    int offsetX = 0;
    int offsetY = 0;
    bool cursorHidden = false;
};

// A function-local static, so the record exists on first use whatever the order of static
// initialisation.
PointerState& state()
{
    static PointerState pointer;
    return pointer;
}

// False without a window or when either system call fails; the getters then report 0 instead of
// reading point.
bool clientCursor(POINT& point)
{
    return state().window && GetCursorPos(&point) && ScreenToClient(state().window, &point);
}

} // namespace

void KInputStandIn::initialize(HWND window)
{
    state().window = window;
    state().scale = 1.0f;
    state().offsetX = 0;
    state().offsetY = 0;
}

void KInputStandIn::shutdown()
{
    state().window = nullptr;
}

bool KInputStandIn::setMouseTransform(int offsetX, int offsetY, float scale)
{
    PointerState& pointer = state();
    const bool changed = offsetX != pointer.offsetX || offsetY != pointer.offsetY || scale != pointer.scale;
    pointer.offsetX = offsetX;
    pointer.offsetY = offsetY;
    pointer.scale = scale;
    return changed;
}

int KInputStandIn::getMouseX()
{
    POINT point;
    // Truncates toward zero. With offset 80 and scale 0.75, client x 480 gives (480 - 80) x 0.75 =
    // 300.
    return clientCursor(point) ? static_cast<int>(static_cast<float>(point.x - state().offsetX) * state().scale) : 0;
}

int KInputStandIn::getMouseY()
{
    POINT point;
    return clientCursor(point) ? static_cast<int>(static_cast<float>(point.y - state().offsetY) * state().scale) : 0;
}

int KInputStandIn::getCursorX()
{
    POINT point;
    // Adds half a pixel before scaling: client x 481 with offset 80 and scale 0.75 gives 401.5 x
    // 0.75 = 301.125, so 301, where getMouseX gives 300.75, so 300.
    return clientCursor(point) ? static_cast<int>((static_cast<float>(point.x) + 0.5f - static_cast<float>(state().offsetX)) * state().scale) : 0;
}

int KInputStandIn::getCursorY()
{
    POINT point;
    return clientCursor(point) ? static_cast<int>((static_cast<float>(point.y) + 0.5f - static_cast<float>(state().offsetY)) * state().scale) : 0;
}

void KInputStandIn::setMousePosition(int x, int y)
{
    PointerState& pointer = state();
    if (!pointer.window)
        return;
    POINT point;
    // The inverse of getMouseX: game x 300 with scale 0.75 and offset 80 gives 400 + 80 = 480
    // client pixels, which ClientToScreen then turns into screen pixels.
    point.x = static_cast<LONG>(static_cast<float>(x) / pointer.scale + static_cast<float>(pointer.offsetX));
    point.y = static_cast<LONG>(static_cast<float>(y) / pointer.scale + static_cast<float>(pointer.offsetY));
    if (ClientToScreen(pointer.window, &point))
        SetCursorPos(point.x, point.y);
}

bool KInputStandIn::isCursorHidden()
{
    return state().cursorHidden;
}

void KInputStandIn::setCursorHidden(bool hidden)
{
    state().cursorHidden = hidden;
}

int KInputStandIn::keyIndexFromVirtualKey(int virtualKey)
{
    if (virtualKey < 0 || virtualKey > 255)
        return kNoKey;
    // For codes listed twice the later index wins.
    int index = kNoKey;
    // Entry 100 holds -1, which the range check above keeps from ever matching, so an unmatched
    // code falls back to kNoKey.
    for (int i = 0; i < static_cast<int>(kKeyTable.size()); ++i)
        if (kKeyTable[i] == virtualKey)
            index = i;
    return index;
}
