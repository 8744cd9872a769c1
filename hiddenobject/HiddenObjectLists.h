#pragma once
// The item lists of the eighteen hidden-object scenes: for each scene key its class name, the
// location it returns to and its list (two for the scenes played twice). A list is the reward,
// written whole, then the parts that follow the list's prefix. A scene factory hands its scene the
// list of the current pass before the scene loads; in the second pass of a twice-played scene the
// first pass's list becomes the hide list.

#include <string>
#include <vector>

namespace Zuvo {

class HidenSceneBase;

struct HiddenObjectList {
    const char* reward;
    const char* prefix;
    std::vector<const char*> parts;

    // The reward, then each part after the prefix.
    std::vector<std::string> Ids() const;
};

struct HiddenObjectSceneLists {
    const char* key;
    const char* className;
    const char* backScene;
    // One list, or two for a scene played twice.
    std::vector<HiddenObjectList> passes;
};

const std::vector<HiddenObjectSceneLists>& GetHiddenObjectSceneLists();
// Null for a key that is no hidden-object scene.
const HiddenObjectSceneLists* FindHiddenObjectSceneLists(const std::string& key);

// The global int that counts the passes of a twice-played scene: the class name and "_Iteration".
std::u16string PassCounterKey(const std::string& className);
// 2 selects the second list of a twice-played scene; any other value (1 when unset) the first.
bool IsSecondPass(const HiddenObjectSceneLists& lists);

// Gives the scene its required list, and in the second pass its hide list, for the key.
void AssignHiddenObjectLists(HidenSceneBase& scene, const HiddenObjectSceneLists& lists);

} // namespace Zuvo
