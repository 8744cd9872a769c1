#pragma once
// The image animations of the scene loaded last: one frame list per file of the scene's
// "Animations/" folder, each frame an image id with the centre and size it shows at. The image
// sequences of the scene description name their list by file name; the scene's unloading empties
// the cache.

#include <map>
#include <string>
#include <vector>

class TiXmlDocument;

namespace Zuvo {

struct ImageAnimationFrame {
    std::string imageId;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

class ImageAnimationCache {
public:
    using Frames = std::vector<ImageAnimationFrame>;

    static ImageAnimationCache& Instance();

    // Reads every ".xml" file of "Res/Scenes/<key>/Animations/" into the cache under the file's name
    // without ".xml"; without that folder the cache keeps what it holds. A file that cannot be opened
    // is reported in a box and gives an empty list.
    void LoadSceneAnimations(const std::string& sceneKey);
    void Clear();
    // The frames of the animation, or null when the scene has no file of that name.
    const Frames* Find(const std::string& name) const;
    // The names of the last scan, in name order.
    const std::vector<std::string>& GetFileNames() const { return fileNames_; }

    // Every child element of the root "SceneContent" is a frame: "image", "pos" and "size".
    static Frames ReadFrames(const TiXmlDocument& document);

private:
    std::map<std::string, Frames> animations_;
    std::vector<std::string> fileNames_;
};

} // namespace Zuvo
