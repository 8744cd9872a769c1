#pragma once
// Rows of a sample scene's table written the same way in many scenes: a labelled picture, a click
// zone, the rows that show no picture of their own (vertex animations, particle emitters) and the
// catcher that opens a close-up; `attributes` as they stand in the file. Also the values that many
// scenes share.

#include "gfx/KImage.h"
#include "tools/sampledata/SampleScene.h"

namespace sampledata {

// Seconds of each of a scene's sample sound effects.
constexpr double kSceneSoundSeconds = 0.2;
// The colour of a hidden-object scene's items.
constexpr uint32_t kHiddenObjectItemColour = KImage::pixel(160, 120, 60, 255);

constexpr SceneObject picture(const char* id, float x, float y, float w, float h, uint32_t colour,
                              const char* attributes)
{
    return {"Picture", id, x, y, w, h, colour, attributes};
}
constexpr SceneObject click(const char* id, float x, float y, float w, float h, const char* attributes)
{
    return {"CatcherClick", id, x, y, w, h, 0, attributes};
}
constexpr SceneObject vao(const char* id, float x, float y, const char* attributes)
{
    return {"VertexAnimObj", id, x, y, 0, 0, 0, attributes};
}
constexpr SceneObject particles(const char* id, float x, float y, const char* attributes)
{
    return {"MagicParticleObj", id, x, y, 0, 0, 0, attributes};
}
// A burst of sparkles that plays once where it is placed, in front of the scene's pictures.
constexpr SceneObject sparkleBurst(const char* id, float x, float y)
{
    return particles(id, x, y, "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"2\"");
}
// A mini-game's way back to its location, a picture labelled "Back" and a teleport over it, in the
// bottom left corner: higher up, a start item's drop area takes every click above y 622 until the
// item is given, and the heads-up display leaves only the corner left of the journal's book free (the
// inventory strip and the mini-game panel lie further right). The picture lies in front of the
// scene's dust (layer 5), which would drift over its word.
inline constexpr float kWayBackX = 49.0f;
inline constexpr float kWayBackY = 696.0f;
inline constexpr float kWayBackWidth = 90.0f;
inline constexpr float kWayBackHeight = 136.0f;
constexpr SceneObject wayBackPicture(const char* id)
{
    return {"Picture", id, kWayBackX, kWayBackY, kWayBackWidth, kWayBackHeight, kPanelBrown, "layer=\"4\"", "Back"};
}
constexpr SceneObject wayBackTeleport(const char* attributes)
{
    return {"CatcherTeleport", "GO_BACK", kWayBackX, kWayBackY, kWayBackWidth, kWayBackHeight, 0, attributes};
}
constexpr SceneObject closeUpOpener(const char* id, float x, float y, float w, float h, const char* attributes)
{
    return {"CatcherCloseUp", id, x, y, w, h, 0, attributes};
}

} // namespace sampledata
