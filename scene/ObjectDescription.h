#pragma once
// The parsed record of one element of a scene description: what kind of object it is, where it lies
// and every setting the object builders read. A fresh record has every string empty; the parse of an
// element sets every field, missing attributes to their defaults.

#include "gfx/Color.h"

#include <string>

namespace Zuvo {

struct ObjectDescription {
    static constexpr int kAlignLeft = 0;
    static constexpr int kAlignCentre = 1;
    static constexpr int kAlignRight = 2;

    std::string type;
    std::string id;
    // The image, animation, vertex animation, movie or particle file the object shows.
    std::string image;
    // Centre and full size in scene units.
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    int layer = 0;
    int forcedBlockMouse = 0;
    std::string poly;
    float glintX = 0.0f;
    float glintY = 0.0f;
    bool zoom = false;
    bool take = false;
    bool goTo = false;
    bool talk = false;
    bool hidden = false;
    bool noframe = false;
    // Numeric-keypad layout, 2 = down.
    int teleportDirection = 0;
    std::string sceneId;
    std::string closeUpId;
    bool transitToSceneActivator = false;
    bool additiveMode = false;
    // Light maps.
    std::string lmType;
    int baseAlpha = 0;
    int flickedAlpha = 0;
    float time = 0.0f;
    float tickTime = 0.0f;
    bool logic = false;
    bool locked = false;
    bool closeupNoBlockMouse = false;
    std::string frameType;
    bool hoIsInContainer = false;
    bool isIndoorScene = false;
    bool playAlways = false;
    std::string playType;
    bool looped = false;
    bool changeDefaultPos = false;
    // Cross-fade pairs.
    float minAlpha1 = 0.0f;
    float maxAlpha1 = 0.0f;
    float minAlpha2 = 0.0f;
    float maxAlpha2 = 0.0f;
    float minTime = 0.0f;
    float maxTime = 0.0f;
    // Texts.
    std::string textID;
    std::string fontID;
    float rotateAngle = 0.0f;
    float fontSize = 0.0f;
    float kerning = 0.0f;
    float ySpacing = 0.0f;
    Color color{0, 0, 0, 255};
    int textAlign = kAlignLeft;
    float scaling = 0.0f;
    // Particle effects and image sequences.
    float timeJump = 0.0f;
    std::string imageParamXml;
    std::string animation;
    int fps = 0;
};

} // namespace Zuvo
