#pragma once
// The registry of every game scene (key to factory, kind and parent location) and the switch from
// one game scene to the next. The application builds it once, after the splash, and keeps it as a
// top-level widget without size for the rest of the run: its fixed update counts a pending change
// down, then closes the current scene, whose screen switch asks for the next one.

#include "app/Widget.h"
#include "scene/SceneRegistrationTable.h"

#include <map>
#include <string>
#include <vector>

namespace Zuvo {

class HoGameScene;
class ZuvoAppBase;

struct SceneRegistration {
    std::string key;
    SceneFactory factory = nullptr;
    // 0 location, 1 mini-game or the mixing device, 2 hidden-object scene.
    int kind = kLocationKind;
    // The parent location; empty for none.
    std::string parent;
};

class SceneManager : public Widget {
public:
    static constexpr const char* kDefaultSceneKey = "SCENE_DEFAULT";
    static constexpr const char* kMixingDeviceKey = "TOLVAREN-BOX";
    // The music streams of scenes: the locations' themes, mini-games and the mixing device,
    // hidden-object scenes.
    static constexpr int kFirstSceneMusic = 3;
    static constexpr int kLastSceneMusic = 14;
    static constexpr int kMiniGameMusic = 13;
    static constexpr int kHiddenObjectMusic = 14;

    // Scans "Res/Scenes/", registers the table and becomes the process's scene manager unless one
    // exists already.
    SceneManager();
    ~SceneManager() override;

    // The first scene manager built, which GoToScene reaches; null before.
    static SceneManager* GetInstance();
    // The scene manager built last, whose key list the hint path finder reads.
    static SceneManager* GetLatestInstance();

    // Refills the scene-folder lists from the folders below "Res/Scenes/" (".svn" left out, in
    // the order the file system gives).
    static void RegisterSceneFolders();
    // Every row of the registration table, in order.
    void RegisterAll();
    // A key with a scene folder takes the registration's factory; kind and parent are recorded for
    // every key.
    void Register(SceneRegistration registration);

    // 0 for a key without a recorded kind.
    int GetSceneKind(const std::string& key) const;
    // The key itself when it has no parent.
    std::u16string GetParentScene(const std::string& key) const;
    // The mixing device leads back to the scene it was opened from.
    void SetTolvarenBoxParent(const std::string& key);
    // The registered keys in ascending byte order.
    const std::vector<std::string>& GetSceneKeys() const { return sceneKeys_; }

    // Builds and loads the scene of the key and starts its music; a key without a registry entry
    // builds the empty location "SCENE_DEFAULT".
    HoGameScene* CreateScene(const std::string& key);
    // The current scene starts to leave at once; the change acts after the delay, counted in fixed
    // steps (truncated: 0.35 s is 34 steps; 0 acts at the next step). A later request replaces it.
    void ChangeScene(const std::string& key, float delaySeconds);
    // Builds the next scene as the current one, records its key under "CURENT_SCENE" and saves the
    // profile.
    void LoadCurrentScene();
    // Leaves the game for a top-level screen of the mode, with a fade.
    void LeaveToScreen(int screenMode);

    void Update() override;

    HoGameScene* GetCurrentScene() const { return currentScene_; }
    const std::string& GetNextSceneName() const { return nextSceneName_; }
    // Fixed steps until the pending change acts; -1 while none is pending.
    int GetCountdown() const { return countdown_; }

private:
    // Puts the scene up as the current one with the focus.
    void ShowCurrentScene();

    HoGameScene* currentScene_ = nullptr;
    int countdown_ = -1;
    std::map<std::string, SceneFactory> registry_;
    std::string nextSceneName_;
    std::map<std::string, int> kinds_;
    std::map<std::string, std::string> parents_;
    std::vector<std::string> sceneKeys_;
};

// All game code changes scene through this: the process's scene manager changes to the key after
// the delay in seconds; nothing happens before it exists.
void GoToScene(const std::string& key, float delaySeconds);

// Scans "Res/Scenes/" again and returns the paths of its scene folders ("Res/Scenes/" + name).
std::vector<std::u16string> GetSceneFolderPaths();

} // namespace Zuvo
