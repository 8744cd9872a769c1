#pragma once
// The drawing state the OpenGL window shares with the OpenGL pictures and batches: the current
// OpenGL window, the flip height (vertices go out as (x, flip height - y)), the cached texture,
// blend and colour state, and the window's three calls at its own moments: the reset after a
// context is made, the end of the frame's render targets, and the untextured fill of the flip.

class KWindowGL;

class GLDrawState {
public:
    static KWindowGL* currentWindow();
    static float flipHeight();
    static void setFlipHeight(float height);

    // After the window makes its context or switches mode: remembers the window, sets the flip
    // height to its game height and puts the fixed-function state the pictures rely on in place.
    static void resetDrawState(KWindowGL* window);
    // At every flip: forgets the cached state and leaves texturing off and the colour white.
    static void endFrameTargets();
    // An untextured rectangle blended with source alpha; nothing when a is not above 0.
    static void fillScreenRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a);
    static void forgetCachedState();
    // Forgets the window when it goes away.
    static void windowDestroyed(KWindowGL* window);
};
