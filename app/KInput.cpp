/*
 * Holds all input state in one function-local object: the window, the pointer transform,
 * stored-pointer mode, the cursor-hidden flag, the reverse key table and the software cursor
 * picture. initialize must run for a window first; until then the pointer, cursor-moving and
 * drawing calls return 0 or do nothing. Pointer readings go from the backend's client pixels
 * through offset and scale into game coordinates, and setMousePosition applies the inverse. Keys
 * map both ways between engine indices and virtual-key codes, through a compile-time table and its
 * reverse built in initialize.
 */
#include "app/KInput.h"

#include "app/RendererCursorPicture.h"
#include "platform/InputBackend.h"
#include "render/KWindow.h"

#include <array>

namespace {

// Engine key index -> virtual-key code.
constexpr std::array<int, K_KEY_LAST_INDEX + 1> kKeyTable = [] {
    std::array<int, K_KEY_LAST_INDEX + 1> table{};
    // index advances with every code added, so the order of the add calls below fixes each key's
    // engine index. For example, shift fills 5 and 6 and escape lands on 24, matching the K_KEY_
    // constants.
    int index = 0;
    auto add = [&](std::initializer_list<int> codes) {
        for (int code : codes)
            table[static_cast<size_t>(index++)] = code;
    };
    auto addRange = [&](int first, int last) {
        for (int code = first; code <= last; ++code)
            table[static_cast<size_t>(index++)] = code;
    };
    add({37, 38, 40, 39});    // arrows left, up, down, right
    add({32});                // space
    add({16, 16});            // shift
    add({13});                // return
    add({17, 17});            // control
    addRange(112, 123);       // F1-F12
    add({8, 9, 27});          // backspace, tab, escape
    addRange(65, 90);         // A-Z
    addRange(48, 57);         // 0-9
    addRange(96, 105);        // numeric pad 0-9
    add({106, 107, 109, 110, 111}); // numeric pad * + - . /
    add({12, 18, 91, 92});    // clear, alt, left and right system keys
    add({144, 145});          // num lock, scroll lock
    addRange(186, 192);       // ; = , - . / `
    addRange(219, 222);       // [ \ ] '
    add({35, 36, 46, 45});    // end, home, delete, insert
    add({44, 33, 34});        // print screen, page up, page down
    // The calls above fill exactly 101 entries, so this -1 lands on K_KEY_LAST_INDEX, the index of
    // no key.
    add({-1});                // none
    return table;
}();

constexpr uint8_t kCursorPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x17, 0x08, 0x06, 0x00, 0x00, 0x00, 0x02, 0xf6, 0xcf,
    0xd9, 0x00, 0x00, 0x00, 0x07, 0x74, 0x49, 0x4d, 0x45, 0x07, 0xda, 0x02, 0x16, 0x0c, 0x00, 0x00,
    0x79, 0xd9, 0x37, 0xae, 0x00, 0x00, 0x00, 0x09, 0x70, 0x48, 0x59, 0x73, 0x00, 0x00, 0x0b, 0x13,
    0x00, 0x00, 0x0b, 0x13, 0x01, 0x00, 0x9a, 0x9c, 0x18, 0x00, 0x00, 0x00, 0x04, 0x67, 0x41, 0x4d,
    0x41, 0x00, 0x00, 0xb1, 0x8f, 0x0b, 0xfc, 0x61, 0x05, 0x00, 0x00, 0x00, 0x75, 0x49, 0x44, 0x41,
    0x54, 0x78, 0xda, 0xad, 0x94, 0x51, 0x0a, 0x40, 0x21, 0x08, 0x04, 0xbb, 0xcb, 0xbb, 0xcb, 0xde,
    0xff, 0x46, 0x1b, 0xef, 0x23, 0x08, 0x59, 0x35, 0xb3, 0x01, 0x3f, 0x1d, 0x97, 0xd0, 0xc6, 0x78,
    0x04, 0x5f, 0x08, 0x5a, 0x12, 0xfe, 0x74, 0x24, 0x5c, 0xdc, 0x4a, 0xb8, 0x73, 0x23, 0xa1, 0xa5,
    0x2a, 0xa1, 0xa2, 0x22, 0xa1, 0xc7, 0xa9, 0x84, 0x11, 0x27, 0x12, 0x66, 0x64, 0x92, 0xa8, 0xc9,
    0x56, 0xbe, 0x07, 0x46, 0x00, 0x51, 0xe1, 0x26, 0x42, 0x48, 0x3e, 0x51, 0xf2, 0x16, 0xe0, 0x08,
    0x70, 0x72, 0x4c, 0xab, 0x79, 0x4d, 0x50, 0x29, 0x42, 0x60, 0xe2, 0x95, 0x53, 0x0c, 0x31, 0xa5,
    0x9c, 0x22, 0xbb, 0x52, 0x74, 0x3e, 0x9b, 0xfd, 0x8d, 0xca, 0x40, 0xbc, 0x51, 0x99, 0x56, 0xb3,
    0xcb, 0x04, 0x56, 0x4b, 0x1d, 0x38, 0x0c, 0xe8, 0x3f, 0x46, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45,
    0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
};

struct InputState {
    KWindow* window = nullptr;
    std::unique_ptr<KInputCursorPicture> cursorPicture;
    KInputCursorPictureMaker cursorPictureMaker = nullptr;
    float scale = 1.0f;
    int offsetX = 0;
    int offsetY = 0;
    bool storedPointerMode = false;
    int storedX = 0;
    int storedY = 0;
    bool cursorHidden = false;
    // Codes not listed in kKeyTable map to the catch-all index K_KEY_LAST_INDEX.
    std::array<int, 256> reverseTable = [] {
        std::array<int, 256> table{};
        table.fill(K_KEY_LAST_INDEX);
        return table;
    }();
};

InputState& state()
{
    // Built on first use and shared by every KInput call.
    static InputState s;
    return s;
}

// The system cursor in client pixels; (0, 0) when it cannot be read.
void cursorInClient(int& x, int& y)
{
    x = 0;
    y = 0;
    if (!platform::CurrentInputBackend().cursorInClient(state().window->getWindowHandle(), x, y)) {
        // Zeroed again after a failed read, so a failure never leaves partial values behind.
        x = 0;
        y = 0;
    }
}

enum class Axis { X, Y };

// The pointer in game coordinates on one axis, truncated toward zero. The live cursor is measured
// from the middle of its client pixel; otherwise stored-pointer mode reports the stored position.
int pointerInGame(Axis axis, bool live)
{
    InputState& s = state();
    if (!s.window)
        return 0;
    int x = s.storedX;
    int y = s.storedY;
    // The stored position is used only in stored-pointer mode and only when the live cursor is not
    // asked for.
    if (live || !s.storedPointerMode)
        cursorInClient(x, y);
    // Example: a live cursor at client x 100, with offset 20 and scale 0.5, gives (100.5 − 20) ×
    // 0.5 = 40.25, which truncates to 40.
    const float client = static_cast<float>(axis == Axis::X ? x : y) + (live ? 0.5f : 0.0f);
    const int offset = axis == Axis::X ? s.offsetX : s.offsetY;
    return static_cast<int>((client - static_cast<float>(offset)) * s.scale);
}

} // namespace

void KInput::initialize(KWindow* window)
{
    InputState& s = state();
    s.reverseTable.fill(K_KEY_LAST_INDEX);
    for (int index = 0; index <= K_KEY_LAST_INDEX; ++index) {
        const int code = kKeyTable[static_cast<size_t>(index)];
        // Where two indices share a code (shift, control), the later index wins, so code 16 maps
        // back to 6 and code 17 to 9. The -1 of the last index is skipped.
        if (code >= 0)
            s.reverseTable[static_cast<size_t>(code)] = index;
    }
    s.scale = 1.0f;
    s.offsetX = 0;
    s.offsetY = 0;
    s.window = window;
    // The old picture goes before the new one is made, for the (possibly new) device.
    s.cursorPicture.reset();
    // An installed maker takes precedence. A null result leaves cursorPicture empty, and
    // drawCursor then draws nothing.
    const KInputCursorPictureMaker make = s.cursorPictureMaker ? s.cursorPictureMaker : &MakeRendererCursorPicture;
    s.cursorPicture = make(kCursorPng, sizeof kCursorPng);
}

void KInput::shutdown()
{
    // After this, the pointer calls return 0 and drawCursor draws nothing until initialize runs
    // again.
    state().cursorPicture.reset();
    state().window = nullptr;
}

bool KInput::setMouseTransform(int offsetX, int offsetY, float scale)
{
    InputState& s = state();
    // Exact float comparison: any change in the scale, however small, is reported.
    const bool changed = offsetX != s.offsetX || offsetY != s.offsetY || scale != s.scale;
    s.offsetX = offsetX;
    s.offsetY = offsetY;
    s.scale = scale;
    return changed;
}

int KInput::getMouseX()
{
    return pointerInGame(Axis::X, false);
}

int KInput::getMouseY()
{
    return pointerInGame(Axis::Y, false);
}

int KInput::getCursorX()
{
    return pointerInGame(Axis::X, true);
}

int KInput::getCursorY()
{
    return pointerInGame(Axis::Y, true);
}

void KInput::setMousePosition(int x, int y)
{
    InputState& s = state();
    // A scale of 0 or less has no inverse; no transform the window sets is like that.
    if (!s.window || !(s.scale > 0.0f))
        return;
    // The inverse of pointerInGame, without the half pixel: game x 40 with offset 20 and scale 0.5
    // gives 40 / 0.5 + 20 = 100.
    const int clientX = static_cast<int>(static_cast<float>(x) / s.scale + static_cast<float>(s.offsetX));
    const int clientY = static_cast<int>(static_cast<float>(y) / s.scale + static_cast<float>(s.offsetY));
    platform::CurrentInputBackend().moveCursorInClient(s.window->getWindowHandle(), clientX, clientY);
}

void KInput::showCursor()
{
    state().cursorHidden = false;
    // The system counts shows and hides; step until the count first reaches the visible side.
    while (platform::CurrentInputBackend().showCursor(true) < 0) {
    }
}

void KInput::hideCursor()
{
    state().cursorHidden = true;
    // The mirror of showCursor: steps down until the returned count first drops below 0.
    while (platform::CurrentInputBackend().showCursor(false) >= 0) {
    }
}

bool KInput::isCursorHidden()
{
    return state().cursorHidden;
}

void KInput::setCursorHidden(bool hidden)
{
    // Records the flag only; the system cursor is not touched.
    state().cursorHidden = hidden;
}

void KInput::setStoredPointerMode(bool enable)
{
    state().storedPointerMode = enable;
}

bool KInput::isStoredPointerMode()
{
    return state().storedPointerMode;
}

void KInput::setStoredPointerPosition(int x, int y)
{
    state().storedX = x;
    state().storedY = y;
}

bool KInput::isKeyDown(int keyIndex)
{
    const int code = virtualKeyFromKeyIndex(keyIndex);
    // The index of no key gives -1, which short-circuits before the backend is asked.
    return code >= 0 && platform::CurrentInputBackend().isVirtualKeyDown(code);
}

int KInput::keyIndexFromVirtualKey(int virtualKey)
{
    // The range matches the 256 entries of reverseTable.
    if (virtualKey < 0 || virtualKey > 255)
        return K_KEY_LAST_INDEX;
    return state().reverseTable[static_cast<size_t>(virtualKey)];
}

int KInput::virtualKeyFromKeyIndex(int keyIndex)
{
    if (keyIndex < 0 || keyIndex > K_KEY_LAST_INDEX)
        return -1;
    return kKeyTable[static_cast<size_t>(keyIndex)];
}

void KInput::drawCursor()
{
    InputState& s = state();
    if (!s.cursorPicture || !s.window)
        return;
    s.window->setWorldView(0, 0, 0, 1, false);
    KInputCursorPicture& picture = *s.cursorPicture;
    // Destinations are 16-bit on the picture side.
    const auto destX = static_cast<int16_t>(getCursorX() - 1);
    const auto destY = static_cast<int16_t>(getCursorY() - 1);
    picture.blitAlphaRect(0, 0, picture.getWidth(), picture.getHeight(), destX, destY, false, false);
}

void KInput::setCursorPictureMaker(KInputCursorPictureMaker maker)
{
    state().cursorPictureMaker = maker;
}

std::span<const uint8_t> KInput::builtInCursorPng()
{
    // A view of the static array, valid for the life of the program.
    return kCursorPng;
}
