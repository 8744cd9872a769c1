#pragma once
// The shared group of vertex animations ("Res/VertexAnimation/Common/"), which every scene sees.

#include "tools/sampledata/VertexAnimationSources.h"

#include <optional>
#include <string>

namespace sampledata {

struct SharedAnimation {
    Source source;
    Texture texture;
};

// The shared group's animation of the name (in any letter case, as the game looks names up) with its
// texture; none when the group has no animation of the name.
std::optional<SharedAnimation> sharedAnimation(const std::string& name);

} // namespace sampledata
