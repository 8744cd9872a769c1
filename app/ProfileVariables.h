#pragma once
// The keyed access to the player's state that game code uses instead of the profile itself. Scene
// accessors put the key of the scene description loaded last and "_" before the caller's key, so
// every scene has its own flags without naming itself; global accessors use the key as it is.
// Nothing here writes the profile to disk.

#include <string>

namespace Zuvo {

// Called by the scene loader with the scene's registration name, widened byte by byte.
void SetCurrentSceneKey(const std::string& sceneName);
const std::u16string& GetCurrentSceneKey();

void SetSceneInt(const std::u16string& key, int value);
int GetSceneInt(const std::u16string& key, int defaultValue);
void SetSceneBool(const std::u16string& key, bool value);
bool GetSceneBool(const std::u16string& key, bool defaultValue);
void SetSceneFloat(const std::u16string& key, float value);
float GetSceneFloat(const std::u16string& key, float defaultValue);

void SetGlobalInt(const std::u16string& key, int value);
int GetGlobalInt(const std::u16string& key, int defaultValue);
void SetGlobalBool(const std::u16string& key, bool value);
bool GetGlobalBool(const std::u16string& key, bool defaultValue);
void SetGlobalFloat(const std::u16string& key, float value);
float GetGlobalFloat(const std::u16string& key, float defaultValue);
void SetGlobalString(const std::u16string& key, const std::u16string& value);
std::u16string GetGlobalString(const std::u16string& key, const std::u16string& defaultValue);

void ProfileSetInt(const std::u16string& key, int value);
int ProfileGetInt(const std::u16string& key);

} // namespace Zuvo
