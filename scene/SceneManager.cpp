#include "scene/SceneManager.h"

#include "app/ProfileVariables.h"
#include "app/SCENE_DEFAULT.h"
#include "app/TextTools.h"
#include "app/TolvarenApp.h"
#include "app/WidgetManager.h"
#include "platform/FileSystem.h"
#include "resources/Profile.h"
#include "scene/ShadowSceneWidget.h"

#include <cmath>

namespace Zuvo {
namespace {

constexpr char kScenesFolder[] = "Res/Scenes/";
constexpr char16_t kCurrentSceneKey[] = u"CURENT_SCENE";
constexpr int kFadeDurationMs = 600;
constexpr int kFadeDelayMs = 100;
constexpr float kFixedStepsPerSecond = 100.0f;

SceneManager* theManager = nullptr;

std::vector<std::string>& sceneFolderNames()
{
    static std::vector<std::string> names;
    return names;
}

std::vector<std::u16string>& sceneFolderPaths()
{
    static std::vector<std::u16string> paths;
    return paths;
}

} // namespace

SceneManager::SceneManager()
{
    if (!theManager)
        theManager = this;
    RegisterSceneFolders();
    for (const std::string& name : sceneFolderNames())
        registry_[name] = nullptr;
}

SceneManager::~SceneManager()
{
    if (theManager == this)
        theManager = nullptr;
}

void SceneManager::RegisterSceneFolders()
{
    sceneFolderNames().clear();
    sceneFolderPaths().clear();
    std::vector<platform::FolderEntry> entries;
    if (!platform::ListFolder("Res/Scenes", entries))
        return;
    for (const platform::FolderEntry& entry : entries) {
        if (!entry.isFolder || StringToUpper(entry.name) == ".SVN")
            continue;
        sceneFolderNames().push_back(entry.name);
        sceneFolderPaths().push_back(WidenString(kScenesFolder + entry.name));
    }
}

TolvarenApp* SceneManager::Game() const
{
    return dynamic_cast<TolvarenApp*>(gApp);
}

void SceneManager::Register(const SceneRegistration& registration)
{
    if (auto entry = registry_.find(registration.key); entry != registry_.end())
        entry->second = registration.factory;
}

HoGameScene* SceneManager::CreateScene(const std::string& key)
{
    TolvarenApp* game = Game();
    const auto entry = registry_.find(key);
    HoGameScene* scene = entry != registry_.end() && entry->second ? entry->second(game) : new SCENE_DEFAULT(game, "");
    scene->SetSceneName(key);
    scene->Load(key);
    if (game)
        scene->Resize(0, 0, game->GetWidth(), game->GetHeight());
    return scene;
}

void SceneManager::ChangeScene(const std::string& key, float delaySeconds)
{
    // The scene fades out and takes no more input while the change waits.
    if (currentScene_)
        currentScene_->BeginLeave();
    nextSceneName_ = key;
    countdown_ = std::max(0, static_cast<int>(std::lround(delaySeconds * kFixedStepsPerSecond)));
}

void SceneManager::Update()
{
    Widget::Update();
    if (countdown_ < 0)
        return;
    if (countdown_ > 0) {
        --countdown_;
        return;
    }
    countdown_ = -1;
    if (currentScene_) {
        currentScene_->SetClosing(true);
        return;
    }
    currentScene_ = CreateScene(nextSceneName_);
    if (WidgetManager* manager = gApp ? gApp->GetWidgetManager() : nullptr) {
        manager->AddWidget(currentScene_);
        manager->SetFocus(currentScene_);
    }
}

void SceneManager::LoadCurrentScene()
{
    const std::string name = nextSceneName_.empty() ? kDefaultSceneClass : nextSceneName_;
    currentScene_ = CreateScene(name);
    SetGlobalString(kCurrentSceneKey, WidenString(name));
    if (WidgetManager* manager = gApp ? gApp->GetWidgetManager() : nullptr)
        manager->AddWidget(currentScene_);
    Profile::GetInstance()->Save();
}

void SceneManager::LeaveToScreen(int screenMode)
{
    if (!currentScene_)
        return;
    if (TolvarenApp* game = Game()) {
        game->screenMode = screenMode;
        game->fadeNextScreen = true;
    }
    new ShadowSceneWidget(ShadowSceneWidget::kFadeOutAndClose, currentScene_, nullptr, kFadeDurationMs, kFadeDelayMs);
    currentScene_ = nullptr;
}

void GoToScene(const std::string& key, float delaySeconds)
{
    if (theManager)
        theManager->ChangeScene(key, delaySeconds);
}

std::vector<std::u16string> GetSceneFolderPaths()
{
    SceneManager::RegisterSceneFolders();
    return sceneFolderPaths();
}

} // namespace Zuvo
