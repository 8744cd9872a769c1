#pragma once
// The objects of one scene's or close-up's description, as the file places them: where the
// objective table gives no point, the hint goes to the centre of the object its row names.

#include "scene/ObjectDescription.h"

#include <string>
#include <vector>

namespace Zuvo {

class DescribedSceneObjects {
public:
    // Reads "Res/Scenes/<scene>/scene_base.xml", or the close-up's description when the close-up id
    // is not empty. A missing file leaves no objects and says nothing: the caller knows what it asked for.
    DescribedSceneObjects(const std::string& sceneKey, const std::string& closeUpId);

    bool WasRead() const { return read_; }
    // The record of the id; as in the scene, a later record with the same id takes the id. Null for
    // an id the description does not have.
    const ObjectDescription* Find(const std::string& id) const;

private:
    std::vector<ObjectDescription> records_;
    bool read_ = false;
};

} // namespace Zuvo
