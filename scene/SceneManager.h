#pragma once
// The registry of every game scene (name to factory, kind and parent location) and the switch from
// one game scene to the next. The application builds it once, after the splash, and keeps it as a
// top-level widget for the rest of the run.
//
// Stand-in until the scene engine is built: it scans the scene folders and builds every scene as
// the default location scene unless a registration gave its key a factory; changes wait their delay
// in fixed steps, close the current scene (or, without one, put up the next at once) and the screen
// switch asks for the next scene.

#include "app/Widget.h"

#include <map>
#include <string>
#include <vector>

namespace Zuvo {

class HoGameScene;
class TolvarenApp;
class ZuvoAppBase;

// Makes a new scene of one class for the application.
using SceneFactory = HoGameScene* (*)(ZuvoAppBase* app);

struct SceneRegistration {
    std::string key;
    SceneFactory factory = nullptr;
    // 0 location, 1 mini-game or the mixing device, 2 hidden-object scene.
    int kind = 0;
    // The parent location; empty for none.
    std::string parent;
};

class SceneManager : public Widget {
public:
    static constexpr const char* kDefaultSceneClass = "SCENE_DEFAULT";

    // Registers every scene and scans "Res/Scenes/".
    SceneManager();
    ~SceneManager() override;

    // Refills the scene-folder lists from the folders below "Res/Scenes/" (".svn" left out, in
    // the order the file system gives).
    static void RegisterSceneFolders();

    // A key with a scene folder gets the registration's factory; a key without one none.
    void Register(const SceneRegistration& registration);
    // Builds and loads the scene of the key.
    HoGameScene* CreateScene(const std::string& key);
    // The change happens after the delay, counted in fixed steps (0: at the next one).
    void ChangeScene(const std::string& key, float delaySeconds);
    // Builds the next scene as the current one, records it under "CURENT_SCENE" and saves the
    // profile.
    void LoadCurrentScene();
    // Leaves the game for a top-level screen of the mode, with a fade.
    void LeaveToScreen(int screenMode);

    void Update() override;

    // The scene the mixing device "TOLVAREN-BOX" goes back to when it closes.
    void SetTolvarenBoxParent(const std::string& key) { tolvarenBoxParent_ = key; }
    const std::string& GetTolvarenBoxParent() const { return tolvarenBoxParent_; }

    HoGameScene* GetCurrentScene() const { return currentScene_; }
    const std::string& GetNextSceneName() const { return nextSceneName_; }

private:
    TolvarenApp* Game() const;

    // Keys of the scene folders, with the factory a registration gave them (null: the default).
    std::map<std::string, SceneFactory> registry_;
    HoGameScene* currentScene_ = nullptr;
    std::string nextSceneName_;
    std::string tolvarenBoxParent_;
    // Fixed steps until the change; -1 while none is pending.
    int countdown_ = -1;
};

// Reaches the scene manager that the application built; nothing before it exists.
void GoToScene(const std::string& key, float delaySeconds);

// Scans "Res/Scenes/" again and returns the paths of its scene folders ("Res/Scenes/" + name).
std::vector<std::u16string> GetSceneFolderPaths();

} // namespace Zuvo
