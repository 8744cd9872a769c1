#pragma once
// The engine's input layer: converts the system pointer position into game coordinates and back,
// shows and hides the system cursor, tests keys through the engine's key index table and draws the
// built-in software cursor. Process-wide state, main thread only. The operating system is reached
// through platform::CurrentInputBackend().

#include "app/KInputCursorPicture.h"

#include <cstddef>
#include <cstdint>
#include <span>

class KWindow;

// Engine key indices that the framework tests by name.
constexpr int K_KEY_SHIFT = 5;
constexpr int K_KEY_SHIFT_2 = 6;
constexpr int K_KEY_RETURN = 7;
constexpr int K_KEY_CONTROL = 8;
constexpr int K_KEY_CONTROL_2 = 9;
constexpr int K_KEY_TAB = 23;
constexpr int K_KEY_ESCAPE = 24;
// Indices run from 0 to this one, which stands for any unlisted key.
constexpr int K_KEY_LAST_INDEX = 100;

class KInput {
public:
    // For a newly created or toggled window: rebuilds the key tables, resets the transform and makes
    // the cursor picture for the window's renderer.
    static void initialize(KWindow* window);
    static void shutdown();

    // offsetX, offsetY: client position of the logical screen's top-left; scale: logical pixels per
    // client pixel. Returns whether any of the three changed.
    static bool setMouseTransform(int offsetX, int offsetY, float scale);
    // The pointer in game coordinates (the stored position in stored-pointer mode).
    static int getMouseX();
    static int getMouseY();
    // The live system cursor in game coordinates, measured from the middle of its client pixel.
    static int getCursorX();
    static int getCursorY();
    static void setMousePosition(int x, int y);

    static void showCursor();
    static void hideCursor();
    static bool isCursorHidden();
    static void setCursorHidden(bool hidden);

    static void setStoredPointerMode(bool enable);
    static bool isStoredPointerMode();
    static void setStoredPointerPosition(int x, int y);

    // keyIndex 0..100.
    static bool isKeyDown(int keyIndex);
    // 100 for codes that are not in the key table.
    static int keyIndexFromVirtualKey(int virtualKey);
    // -1 for the index of no key and for indices outside 0..100.
    static int virtualKeyFromKeyIndex(int keyIndex);

    static void drawCursor();
    // Replaces the maker of the cursor picture (null: a picture of the window's renderer again).
    static void setCursorPictureMaker(KInputCursorPictureMaker maker);
    // The built-in cursor: a 16 x 23 RGBA arrow whose tip is the pixel (1, 1).
    static std::span<const uint8_t> builtInCursorPng();
};
