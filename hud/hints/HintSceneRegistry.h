#pragma once
// What the hint system needs of the scene registry: every scene key (the nodes of the scene graph),
// a scene's kind and its parent location, and whether a key names a scene at all. The application
// hands the scene manager's registry over at start-up; without it (in tests of the hint system
// alone) the scenes named in the scene graph's own tables stand in, all of them locations without a
// parent.

#include <string>
#include <vector>

namespace Zuvo {

class HintSceneRegistry {
public:
    static constexpr int kLocation = 0;
    static constexpr int kMiniGame = 1; // or the mixing device
    static constexpr int kHiddenObjectScene = 2;

    virtual ~HintSceneRegistry() = default;
    // Every registered key, widened, in ascending order of the narrow key.
    virtual const std::vector<std::u16string>& GetSceneKeys() const = 0;
    // kLocation for a key that is not registered.
    virtual int GetSceneKind(const std::string& key) const = 0;
    // The key itself, widened, when the scene has no parent.
    virtual std::u16string GetParentScene(const std::string& key) const = 0;
    // Whether the game has a scene of the key (compared byte for byte).
    virtual bool IsRegisteredScene(const std::string& key) const = 0;
};

// Not owned; null goes back to the stand-in made from the scene graph's tables.
void SetHintSceneRegistry(const HintSceneRegistry* registry);
const HintSceneRegistry& GetHintSceneRegistry();

} // namespace Zuvo
