#pragma once
// Lets a window decide the class of each part that a row builder creates for it.

#include <string>

namespace Zuvo {

class AnimSprite;
class Text;
class ZuvoScene;

class CreateObjectToVectorCallBack {
public:
    virtual ~CreateObjectToVectorCallBack() = default;
    // A new sprite on the scene, not yet added.
    virtual AnimSprite* CreateSprite(ZuvoScene* scene, const std::string& name);
    // A new text on the scene, not yet added.
    virtual Text* CreateText(ZuvoScene* scene, const std::string& name);
};

} // namespace Zuvo
