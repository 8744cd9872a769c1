#pragma once
// A row of parts placed side by side, centred on a point of a mounted window and attached to it: the
// monologues lay out their text one object per character this way, so that each character can fade
// in on its own.

#include <string>
#include <vector>

namespace Zuvo {

class AnimSpriteExt_mount;
class CreateObjectToVectorCallBack;

struct MountPart {
    static constexpr int kText = 0;
    static constexpr int kImage = 1;
    static constexpr int kGap = 2;

    int kind = kText;
    // Relative to the window: -1..1 of its half height.
    float y = 0.0f;
    std::string image;
    float width = 0.0f;
    float height = 0.0f;
    bool isAnimation = false;
    int frame = 0;
    bool textIsKey = false;
    std::u16string text;
    std::u16string font;
    float fontSize = 0.0f;
    float textHeight = 0.0f;
    float kerning = 0.0f;
    float gapWidth = 0.0f;
    std::string name;
};

void MakeTextPart(MountPart& part, const std::u16string& text, const std::u16string& font, float fontSize, float y,
                  float textHeight, float kerning, const std::string& name);

// Builds the parts on the window's scene and GUI layer, centred on the window-relative x with the
// spacing between neighbours, attached to the window; returns the row's total width.
float MountRow(const std::vector<MountPart>& parts, AnimSpriteExt_mount* window, float centreX, float spacing,
               CreateObjectToVectorCallBack* factory);

} // namespace Zuvo
