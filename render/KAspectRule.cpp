/*
 * Works out where the game's fixed-size picture goes in a full screen: scaled by the desktop's
 * height when the desktop is at least as wide as the game, or by its width when the desktop is
 * narrower, then centred on the other axis, with each outcome logged.
 */
#include "render/KAspectRule.h"

#include "app/Log.h"

#include <cmath>

KAspectResult KAspectRule::apply(int gameWidth, int gameHeight, int desktopWidth, int desktopHeight, bool windowed,
                                 bool aspectCorrection, bool narrowNeedsWideDesktop, const char* logPrefix)
{
    KAspectResult result;
    result.areaWidth = result.displayWidth = gameWidth;
    result.areaHeight = result.displayHeight = gameHeight;
    // A window keeps the game size and logs nothing.
    if (windowed)
        return result;
    if (!aspectCorrection) {
        logMessage("%s actual game window: %d x %d", logPrefix, gameWidth, gameHeight);
        return result;
    }
    const float gameAspect = static_cast<float>(static_cast<double>(gameWidth) / gameHeight);
    const float desktopAspect = static_cast<float>(desktopWidth) / static_cast<float>(desktopHeight);
    // Widescreen case: the desktop is no narrower than the game and narrower than the limit. For
    // an 800 x 600 game on 1920 x 1080, the scale is 1.8 and the area 1440 x 1080 at x = (1920 -
    // 1440) / 2 = 240.
    if (gameAspect <= desktopAspect && desktopAspect < kWidestCorrectedAspect) {
        logMessage("%s desktop dimensions are %dx%d: widescreen", logPrefix, desktopWidth, desktopHeight);
        result.widescreen = result.corrected = true;
        result.scale = static_cast<float>(desktopHeight) / static_cast<float>(gameHeight);
        result.areaWidth = static_cast<int>(std::floor(static_cast<float>(result.scale * static_cast<float>(gameWidth))));
        result.areaHeight = static_cast<int>(std::floor(static_cast<float>(result.scale * static_cast<float>(gameHeight))));
        result.areaY = 0;
        result.areaX = (desktopWidth - result.areaWidth) / 2;
    } else if (desktopAspect < gameAspect - 0.01f && (!narrowNeedsWideDesktop || desktopAspect > 1.0f)) {
        logMessage("%s desktop dimensions are %dx%d: narrow", logPrefix, desktopWidth, desktopHeight);
        result.corrected = true;
        result.scale = static_cast<float>(desktopWidth) / static_cast<float>(gameWidth);
        result.areaWidth = static_cast<int>(std::floor(static_cast<float>(static_cast<float>(gameWidth) * result.scale)));
        result.areaHeight = static_cast<int>(std::floor(static_cast<float>(result.scale * static_cast<float>(gameHeight))));
        result.areaX = 0;
        result.areaY = (desktopHeight - result.areaHeight) / 2;
    } else {
        logMessage("%s desktop dimensions are %dx%d: 4:3 screen", logPrefix, desktopWidth, desktopHeight);
        return result;
    }
    // Only a corrected result switches the display to the desktop size.
    result.displayWidth = desktopWidth;
    result.displayHeight = desktopHeight;
    logMessage("%s enabling 4:3 aspect correction, actual game window resized to %dx%d", logPrefix, result.areaWidth,
               result.areaHeight);
    return result;
}
