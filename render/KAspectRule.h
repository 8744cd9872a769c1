#pragma once
// The rule that places the fixed logical screen on the display: in a full screen with aspect
// correction the game is scaled uniformly to the desktop and centred, with bars where the aspect
// ratios differ; otherwise it keeps its own size. Pure arithmetic, shared by every window back end.

struct KAspectResult {
    int areaX = 0;
    int areaY = 0;
    int areaWidth = 0;
    int areaHeight = 0;
    float scale = 1.0f;
    bool widescreen = false;
    bool corrected = false;
    int displayWidth = 0;
    int displayHeight = 0;
};

class KAspectRule {
public:
    // Desktop aspects from this value up are not corrected: the display mode becomes the game size.
    static constexpr float kWidestCorrectedAspect = 2.14f;

    // logPrefix begins every log line ("OpenGL:"); narrowNeedsWideDesktop adds the back end's demand
    // that a narrow desktop be wider than it is high.
    static KAspectResult apply(int gameWidth, int gameHeight, int desktopWidth, int desktopHeight, bool windowed,
                               bool aspectCorrection, bool narrowNeedsWideDesktop, const char* logPrefix);
};
