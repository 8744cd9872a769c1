#pragma once
// A foreground branch that sways without end: it turns a little back and forth about its pivot and
// breathes in size, with amplitudes and periods drawn at random for every swing.

#include "objects/AnimSprite.h"

#include <span>
#include <string>

namespace Zuvo {

struct ObjectDescription;

class FgBranch : public AnimSprite {
public:
    // A described picture that a location turns into a swaying branch, with its pivot.
    struct Row {
        const char* id;
        float pivotXHalfSizes;
        float pivotYHalfSizes;
    };

    // The branch for a described picture whose id is in the rows, placed and showing the
    // description's image; null for any other id.
    static FgBranch* CreateDescribed(ZuvoScene* owner, std::span<const Row> rows, const std::string& id,
                                     const ObjectDescription& description);

    // The pivot in half sizes from the centre along the branch's own axes ((-1, -1) the top-left
    // corner); it may lie outside the picture. The scene gives the branch its picture and place.
    FgBranch(ZuvoScene* owner, float pivotXHalfSizes, float pivotYHalfSizes);
    // A branch in the place, size and layer of its description, moved up and left by the shift,
    // showing the first frame of the description's picture.
    static FgBranch* FromDescription(ZuvoScene* owner, const ObjectDescription& description, float pivotXHalfSizes,
                                     float pivotYHalfSizes, float shift);

    // The first swing goes to the positive side; each finished swing starts the next.
    void OnAddedToScene() override;
    void OnRotateFinished() override;
    void OnResizeFinished() override;

    float GetSwingAngle() const { return swingAngle_; }

private:
    void Breathe(float seconds);

    float swingAngle_ = 0.0f;
    float baseWidth_ = 0.0f;
    float baseHeight_ = 0.0f;
};

} // namespace Zuvo
