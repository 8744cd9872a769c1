#pragma once
// The scene registry as the hint system sees it: the keys, kinds and parents of the scene manager
// built last, and the registration table for which scene keys exist at all (known before any
// scene manager is built, so the objective table can be checked at start-up).

#include "hud/hints/HintSceneRegistry.h"

#include <string>
#include <vector>

namespace Zuvo {

class SceneManagerHintRegistry : public HintSceneRegistry {
public:
    // Empty while no scene manager exists.
    const std::vector<std::u16string>& GetSceneKeys() const override;
    int GetSceneKind(const std::string& key) const override;
    std::u16string GetParentScene(const std::string& key) const override;
    bool IsRegisteredScene(const std::string& key) const override;

private:
    // The manager's keys as last seen and widened; refreshed only when they differ, so that a key
    // list handed out stays valid while the manager lives.
    mutable std::vector<std::string> seenKeys_;
    mutable std::vector<std::u16string> wideKeys_;
};

} // namespace Zuvo
