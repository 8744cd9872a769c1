#pragma once
// The counted table of pictures loaded from files by path, which vertex-animation textures and
// particle atlases share: the first request loads a picture, each further one counts it, and the
// last release deletes it. A picture that cannot be loaded is reported once per request and
// replaced by the default particle picture.

#include <string>

namespace Zuvo {

class ZuvoImage;

class DreamImageManager {
public:
    static constexpr char kDefaultImagePath[] = "Res/images/Particles/default_part.png";

    // The picture of the path, its language placeholders "($lg)" and "($l)" filled in; null only
    // when neither it nor the default picture can be loaded. Main thread only.
    static ZuvoImage* GetImage(const std::string& path);
    // Counts one use of the path's picture less (of the default picture when the path fell back to
    // it) and deletes the picture after its last use; false for a path that holds nothing.
    static bool ReleaseImage(const std::string& path);
};

} // namespace Zuvo
