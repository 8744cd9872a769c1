/*
 * Maps the scene and global accessors onto the profile returned by `TheProfile()`. The scene
 * accessors first put the current scene key in front of the caller's key. That prefix lives in one
 * function-local string, which `SetCurrentSceneKey` replaces. Until it is first set the prefix is
 * empty, so scene keys read as "_" plus the caller's key.
 */
#include "app/ProfileVariables.h"

#include "app/TextTools.h"
#include "resources/Profile.h"

namespace Zuvo {
namespace {

// A function-local static, so it is constructed on its first use, even when that use comes from
// another static initialiser.
std::u16string& currentSceneKey()
{
    static std::u16string key;
    return key;
}

std::u16string sceneKey(const std::u16string& key)
{
    // For example, scene "ROOM1" and key "lever" give u"ROOM1_lever".
    return currentSceneKey() + u"_" + key;
}

} // namespace

void SetCurrentSceneKey(const std::string& sceneName)
{
    currentSceneKey() = WidenString(sceneName);
}

// Returns the single stored string itself, so its content changes with the next
// `SetCurrentSceneKey`.
const std::u16string& GetCurrentSceneKey()
{
    return currentSceneKey();
}

void SetSceneInt(const std::u16string& key, int value)
{
    SetGlobalInt(sceneKey(key), value);
}

int GetSceneInt(const std::u16string& key, int defaultValue)
{
    return GetGlobalInt(sceneKey(key), defaultValue);
}

void SetSceneBool(const std::u16string& key, bool value)
{
    SetGlobalBool(sceneKey(key), value);
}

bool GetSceneBool(const std::u16string& key, bool defaultValue)
{
    return GetGlobalBool(sceneKey(key), defaultValue);
}

void SetSceneFloat(const std::u16string& key, float value)
{
    SetGlobalFloat(sceneKey(key), value);
}

float GetSceneFloat(const std::u16string& key, float defaultValue)
{
    return GetGlobalFloat(sceneKey(key), defaultValue);
}

void SetGlobalInt(const std::u16string& key, int value)
{
    TheProfile().SetInt(key, value);
}

int GetGlobalInt(const std::u16string& key, int defaultValue)
{
    return TheProfile().GetInt(key, defaultValue);
}

void SetGlobalBool(const std::u16string& key, bool value)
{
    TheProfile().SetBool(key, value);
}

bool GetGlobalBool(const std::u16string& key, bool defaultValue)
{
    return TheProfile().GetBool(key, defaultValue);
}

void SetGlobalFloat(const std::u16string& key, float value)
{
    TheProfile().SetFloat(key, value);
}

float GetGlobalFloat(const std::u16string& key, float defaultValue)
{
    // The profile's float value is converted to float before it is returned.
    return static_cast<float>(TheProfile().GetFloat(key, defaultValue));
}

void SetGlobalString(const std::u16string& key, const std::u16string& value)
{
    TheProfile().SetString(key, value);
}

std::u16string GetGlobalString(const std::u16string& key, const std::u16string& defaultValue)
{
    return TheProfile().GetString(key, defaultValue);
}

void ProfileSetInt(const std::u16string& key, int value)
{
    SetGlobalInt(key, value);
}

// An absent key reads as 0, the same as a stored 0.
int ProfileGetInt(const std::u16string& key)
{
    return GetGlobalInt(key, 0);
}

} // namespace Zuvo
