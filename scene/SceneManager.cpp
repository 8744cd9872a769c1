/*
 * Keeps the scene registry and carries out scene changes. The constructor lists the scene folders
 * and gives each one the generic factory; the registration table then replaces it, so only keys
 * with a folder are built with their own class. ChangeScene stores the next key and a countdown in
 * fixed steps. Update counts it down and then either marks the current scene as closing or, when
 * there is none, builds and shows the next one directly. LoadCurrentScene builds from the stored
 * key and falls back to the default key when none was stored.
 */
#include "scene/SceneManager.h"

#include "app/KMiscTools.h"
#include "app/MessageBoxBatch.h"
#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "app/TolvarenApp.h"
#include "app/WidgetManager.h"
#include "audio/KSound.h"
#include "audio/MusicManager.h"
#include "audio/SoundEffectList.h"
#include "audio/SoundManager.h"
#include "hiddenobject/HidenSceneBase.h"
#include "hiddenobject/device/TolvarenBox.h"
#include "platform/FileSystem.h"
#include "resources/Profile.h"
#include "scene/LocationMusic.h"
#include "scene/MiniGameSceneBase.h"
#include "scene/SceneFiles.h"
#include "scene/ShadowSceneWidget.h"

namespace Zuvo {
namespace {

constexpr char16_t kCurrentSceneKey[] = u"CURENT_SCENE";
constexpr int kFadeDurationMs = 600;
constexpr int kFadeDelayMs = 100;
constexpr double kFixedStepsPerSecond = 100.0;
constexpr float kMusicFadeSpeed = 0.3f;
constexpr int kLeavingGuiLayers = 3;

// The first manager built, which GoToScene reaches; a later manager does not replace it.
SceneManager* theManager = nullptr;
// The manager built last, which the hint registry reads.
SceneManager* latestManager = nullptr;

// Function-local statics exist from their first use, whichever caller reaches them first, and are
// shared by every manager.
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

// The win fanfare and the latch of the forest chest sound on into the next scene; every other
// effect stops.
void StopSceneSounds()
{
    static const std::vector<std::string> kSurvivors = {StringToUpper("misc/minigame_win"),
                                                        StringToUpper("ch3_ardenneforest/insert_metal_latch.ogg")};
    // Looping samples are faded only while effects are not suspended and sound is available; the
    // other effects are stopped in every case.
    if (!SoundEffectList::instance().suspended() && KSound::isAvailable())
        if (SoundManager* sounds = gApp ? gApp->GetSoundManager() : nullptr)
            sounds->FadeOutAllLoopingSamples();
    StopAllSfxExcept(&kSurvivors);
    ReleaseIdleSfx();
}

// The scene's theme follows its class: mini-games and the mixing device, hidden-object scenes, and
// each location by its name.
int SceneMusicStream(const HoGameScene* scene)
{
    // The checks run in this order, so a class that is both a mini-game and a hidden-object scene
    // gets the mini-game theme.
    if (dynamic_cast<const MiniGameSceneBase*>(scene) || dynamic_cast<const TolvarenBox*>(scene))
        return SceneManager::kMiniGameMusic;
    if (dynamic_cast<const HidenSceneBase*>(scene))
        return SceneManager::kHiddenObjectMusic;
    return LocationMusicStream(scene->GetSceneName());
}

void StartSceneMusic(const HoGameScene* scene)
{
    // Every scene stream from 3 to 14 fades out at 0.3, including the one about to be played
    // again.
    if (MusicManager* music = gApp ? gApp->GetMusicManager() : nullptr)
        for (int stream = SceneManager::kFirstSceneMusic; stream <= SceneManager::kLastSceneMusic; ++stream)
            music->FadeOutStream(stream, kMusicFadeSpeed);
    if (auto* app = dynamic_cast<ZuvoApp*>(gApp))
        app->PlayMusic(SceneMusicStream(scene), kMusicFadeSpeed, true, false);
}

} // namespace

SceneManager::SceneManager()
{
    latestManager = this;
    RegisterSceneFolders();
    // The registry's keys are exactly the scene folders at this point; RegisterAll only replaces
    // factories of keys already present.
    for (const std::string& name : sceneFolderNames())
        registry_[name] = GenericSceneFactory();
    RegisterAll();
    // The keys come from a std::map, so sceneKeys_ is in ascending byte order and holds only keys
    // that have a folder.
    for (const auto& [key, factory] : registry_)
        sceneKeys_.push_back(key);
    // A second manager still fills its own tables and becomes the latest instance, but GoToScene
    // keeps reaching the first one.
    if (!theManager)
        theManager = this;
    else
        KMiscTools::messageBox("Err", "second instance of SceneManager not work!!!");
}

SceneManager::~SceneManager()
{
    // A manager that goes leaves no pointer to itself behind.
    if (theManager == this)
        theManager = nullptr;
    if (latestManager == this)
        latestManager = nullptr;
}

SceneManager* SceneManager::GetInstance()
{
    return theManager;
}

SceneManager* SceneManager::GetLatestInstance()
{
    return latestManager;
}

void SceneManager::RegisterSceneFolders()
{
    sceneFolderNames().clear();
    sceneFolderPaths().clear();
    std::vector<platform::FolderEntry> entries;
    if (!platform::ListFolder("Res/Scenes", entries))
        return;
    for (const platform::FolderEntry& entry : entries) {
        // The version-control folder is skipped in any letter case because the name is upper-cased
        // before the comparison.
        if (!entry.isFolder || entry.name == "." || entry.name == ".." || StringToUpper(entry.name) == ".SVN")
            continue;
        sceneFolderNames().push_back(entry.name);
        sceneFolderPaths().push_back(WidenString(kScenesFolder + entry.name));
    }
}

void SceneManager::RegisterAll()
{
    // The row index is passed along, so each key gets the factory built from its own row.
    const auto table = SceneRegistrationTable();
    for (size_t row = 0; row < table.size(); ++row)
        Register({table[row].key, SceneRegistrationFactory(row), table[row].kind, table[row].parent});
}

void SceneManager::Register(SceneRegistration registration)
{
    // A row whose key has no folder adds no factory, so CreateScene later builds the default scene
    // for it. When a key appears more than once, the last registration wins.
    if (auto entry = registry_.find(registration.key); entry != registry_.end())
        entry->second = registration.factory;
    kinds_[registration.key] = registration.kind;
    if (!registration.parent.empty())
        parents_[registration.key] = registration.parent;
}

int SceneManager::GetSceneKind(const std::string& key) const
{
    const auto kind = kinds_.find(key);
    return kind != kinds_.end() ? kind->second : kLocationKind;
}

std::u16string SceneManager::GetParentScene(const std::string& key) const
{
    const auto parent = parents_.find(key);
    return WidenString(parent != parents_.end() ? parent->second : key);
}

void SceneManager::SetTolvarenBoxParent(const std::string& key)
{
    // This replaces any parent the table gave the mixing device, for every later GetParentScene
    // call.
    parents_[kMixingDeviceKey] = key;
}

HoGameScene* SceneManager::CreateScene(const std::string& key)
{
    // The previous scene's sounds are stopped before the new scene is built, so that sounds the
    // new scene starts while loading are not cut.
    StopSceneSounds();
    std::string name = key;
    SceneFactory factory = nullptr;
    if (const auto entry = registry_.find(key); entry != registry_.end())
        factory = entry->second;
    // A key missing from the registry builds the default scene under the default name. For
    // example, "CH9-Nowhere" loads the "SCENE_DEFAULT" folder.
    if (!factory) {
        factory = GenericSceneFactory();
        name = kDefaultSceneKey;
    }
    HoGameScene* scene = nullptr;
    {
        // A scene folder damaged throughout is told in one box, after the scene is built.
        const MessageBoxBatch problems;
        scene = factory(gApp);
        // Without an application the scene keeps whatever size its factory gave it.
        if (gApp)
            scene->Resize(0, 0, gApp->GetWidth(), gApp->GetHeight());
        scene->SetSceneName(name);
        scene->Load(name);
    }
    StartSceneMusic(scene);
    return scene;
}

void SceneManager::ChangeScene(const std::string& key, float delaySeconds)
{
    // The scene takes no more input while the change waits, also when one was pending already.
    if (currentScene_)
        currentScene_->BeginLeave();
    nextSceneName_ = key;
    // The product is taken in double because 0.35f in double is just under 0.35, so the truncated
    // count is 34, as promised. A negative delay gives a negative count, and Update then never
    // acts on it.
    countdown_ = static_cast<int>(static_cast<double>(delaySeconds) * kFixedStepsPerSecond);
}

void SceneManager::Update()
{
    Widget::Update();
    // Example: a count of 34 acts on the 34th Update. A count of 0 is decremented to -1, which is
    // not above 0, so it acts at the next step.
    if (countdown_ <= -1)
        return;
    if (--countdown_ > 0)
        return;
    // The pending state is cleared before acting, so a ChangeScene call made while the scene
    // closes starts a new countdown.
    countdown_ = -1;
    if (currentScene_) {
        // The scene's own next update hands it to the screen switch, which builds the next one.
        currentScene_->SetClosing(true);
        return;
    }
    currentScene_ = CreateScene(nextSceneName_);
    ShowCurrentScene();
}

void SceneManager::LoadCurrentScene()
{
    // During construction GetCurrentScene returns null, not the scene that is being replaced.
    currentScene_ = nullptr;
    currentScene_ = CreateScene(nextSceneName_.empty() ? kDefaultSceneKey : nextSceneName_);
    // The name as it was asked for, not its substitute.
    SetGlobalString(kCurrentSceneKey, WidenString(nextSceneName_));
    ShowCurrentScene();
    // The profile is saved only after the new scene is shown and its key recorded.
    Profile::GetInstance()->Save();
}

void SceneManager::ShowCurrentScene()
{
    if (WidgetManager* manager = gApp ? gApp->GetWidgetManager() : nullptr) {
        manager->AddWidget(currentScene_);
        manager->SetFocus(currentScene_);
    }
}

void SceneManager::LeaveToScreen(int screenMode)
{
    // Without a current scene nothing changes, and the screen mode is left as it was.
    if (!currentScene_)
        return;
    if (auto* game = dynamic_cast<TolvarenApp*>(gApp)) {
        game->screenMode = screenMode;
        game->fadeNextScreen = true;
    }
    currentScene_->SetGuiLayerCount(kLeavingGuiLayers);
    // The fade widget is handed the scene to fade out and close. The manager forgets the scene at
    // once, so a later Update finds none and builds the next scene directly.
    new ShadowSceneWidget(ShadowSceneWidget::kFadeOutAndClose, currentScene_, nullptr, kFadeDurationMs, kFadeDelayMs);
    currentScene_ = nullptr;
}

void GoToScene(const std::string& key, float delaySeconds)
{
    // Calls made before the first manager exists are dropped without a message.
    if (theManager)
        theManager->ChangeScene(key, delaySeconds);
}

std::vector<std::u16string> GetSceneFolderPaths()
{
    // Every call clears the folder lists, lists the folders again and returns a copy of the paths.
    SceneManager::RegisterSceneFolders();
    return sceneFolderPaths();
}

} // namespace Zuvo
