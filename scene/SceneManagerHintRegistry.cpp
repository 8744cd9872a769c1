/*
 * Answers the hint system's questions about scenes. Keys, kinds and parents are forwarded to the
 * manager built last, with fixed answers when there is none. Whether a key exists at all is
 * checked against the static registration table, so it does not depend on any manager or scene
 * folder.
 */
#include "scene/SceneManagerHintRegistry.h"

#include "app/TextTools.h"
#include "scene/SceneManager.h"
#include "scene/SceneRegistrationTable.h"

namespace Zuvo {

const std::vector<std::u16string>& SceneManagerHintRegistry::GetSceneKeys() const
{
    const SceneManager* manager = SceneManager::GetLatestInstance();
    static const std::vector<std::string> kNoKeys;
    const std::vector<std::string>& keys = manager ? manager->GetSceneKeys() : kNoKeys;
    // The keys are widened again only when the manager's list differs from the one seen last, so a
    // returned reference stays valid as long as the keys do not change.
    if (keys != seenKeys_) {
        seenKeys_ = keys;
        wideKeys_.clear();
        for (const std::string& key : keys)
            wideKeys_.push_back(WidenString(key));
    }
    return wideKeys_;
}

int SceneManagerHintRegistry::GetSceneKind(const std::string& key) const
{
    const SceneManager* manager = SceneManager::GetLatestInstance();
    // Without a manager every key counts as a location.
    return manager ? manager->GetSceneKind(key) : kLocation;
}

std::u16string SceneManagerHintRegistry::GetParentScene(const std::string& key) const
{
    const SceneManager* manager = SceneManager::GetLatestInstance();
    // Without a manager every key is its own parent.
    return manager ? manager->GetParentScene(key) : WidenString(key);
}

bool SceneManagerHintRegistry::IsRegisteredScene(const std::string& key) const
{
    // A key with a table row counts as registered even when its scene folder is missing.
    return IsRegisteredSceneKey(key);
}

} // namespace Zuvo
