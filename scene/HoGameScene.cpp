/*
 * Sets up a game scene and its lifetime. The constructor rebuilds the hint data and adds the
 * fade-in sprite and the heads-up buttons. Loading gathers the scene's resource folders and loads
 * them and its animations before the base reads the description. Each described object is built by
 * the factory, and once all exist the cross-fades are paired with their sprites. Leaving fades to
 * black and covers the screen against clicks, and key input reaches the cheat console while it is
 * open.
 */
#include "scene/HoGameScene.h"

#include "app/KMiscTools.h"
#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "app/TolvarenApp.h"
#include "hud/GameMenuBtn.h"
#include "hud/console/HintCheatConsole.h"
#include "hud/hints/HintGraph.h"
#include "hud/hints/HintSystem.h"
#include "hud/HoMsg.h"
#include "hud/journal/JournalBtn.h"
#include "hud/smell/SmellCatcher.h"
#include "hud/tutorial/Tutorial.h"
#include "objects/AnimSprite.h"
#include "objects/EmptyMouseListener.h"
#include "objects/MagicParticleEffect.h"
#include "objects/VertexAnimationManager.h"
#include "platform/FileSystem.h"
#include "resources/Profile.h"
#include "resources/ResourceManager.h"
#include "scene/CrossFadeLightMap.h"
#include "scene/GameObjectFactory.h"
#include "scene/GlintsDistribute.h"
#include "scene/HoGameSceneButtons.h"
#include "scene/ImageAnimationCache.h"
#include "scene/SceneFiles.h"
#include "scene/SceneScreen.h"

#include <algorithm>

namespace Zuvo {
namespace {

constexpr char16_t kScenesRoot[] = u"Res/Scenes/";
// The scene's own vertex animations, registered while it is loaded.
constexpr char16_t kSceneAnimationGroup[] = u"SceneVAO";
constexpr char kSceneAnimationFolder[] = "/VAO/";

// The black sprite that brings the scene in and takes it out.
constexpr char16_t kBlackImage[] = u"IMAGE_FG_BLACK";
constexpr float kScreenCentreX = 640.0f;
constexpr float kScreenCentreY = 384.0f;
constexpr float kFadeInSeconds = 0.35f;
constexpr float kFadeOutSeconds = 0.3f;
constexpr int kFadeOutEasing = 4;


constexpr char16_t kHintBackdropImage[] = u"IMAGE_HINT_SKULL_BACK2";
constexpr float kHintBackdropX = 1045.0f;
constexpr float kHintBackdropY = 684.0f;
constexpr float kHintBackdropWidth = 254.0f;
constexpr float kHintBackdropHeight = 168.0f;

// Where the heads-up buttons go in a replay from the extras.
constexpr float kOutOfSightX = -5000.0f;

constexpr char16_t kDustEffect[] = u"StandartDust";
constexpr int kDustLayer = 5;
constexpr float kDustHeadStartSeconds = 10.0f;

constexpr char16_t kForcedTeleportKey[] = u"Map__SetForcedNextTeleport";
constexpr char16_t kLocationNameKey[] = u"CURRENT_KEY_SCENE_LOCATION_NAME";
constexpr char16_t kMapStateFormat[] = u"%s_MAP_STATE";
constexpr int kVisited = 1;

// Cross-fade pairs: the light map's id followed by these suffixes names its two sprites.
constexpr const char* kCrossFadeSuffixes[][2] = {{"-1_sm", "-2_sm"}, {"-1_sma", "-2_sma"}};
constexpr char kNoCrossFadeSpritesText[] = "No initialized crossfade sprites detected in there!";

bool IsVersionControlFolder(const std::string& name)
{
    // Folders whose upper-cased name equals the version-control folder name are skipped.
    return StringToUpper(name) == kVersionControlFolder;
}

void AppendOnce(std::vector<std::u16string>& list, const std::u16string& entry)
{
    // Keeps the group list free of duplicates, so no group is loaded or unloaded twice.
    if (std::find(list.begin(), list.end(), entry) == list.end())
        list.push_back(entry);
}

// A heads-up sprite of the scene's layout.
AnimSprite* AddHudSprite(ZuvoScene* scene, const std::u16string& image, float x, float y, float w, float h)
{
    auto* sprite = new AnimSprite(scene);
    scene->AddToRender(sprite, ZuvoScene::kHudLayer);
    sprite->Place(0, x, y, w, h);
    sprite->SetImage(image, 0);
    return sprite;
}

// Attached where it stands, so that it follows the parent's moves.
void HangOn(BaseGameObj* child, BaseGameObj* parent)
{
    // The child's current world position becomes its offset in the parent, so attaching does not
    // move it on screen.
    const FPoint relative = parent->WorldToLocal(child->x, child->y);
    child->AttachTo(parent, false, false, false, false, relative.x, relative.y);
}

} // namespace

HoGameScene::HoGameScene(ZuvoAppBase* app, std::string backScene)
    : XmlScene(app), backScene_(std::move(backScene)), sceneKey_(kDefaultSceneKey)
{
    BuildAchievementLevels(achievementLevels_);
    popupsEnabled_ = true;
    // Adds itself to the render in its own constructor, with the first glint due 1 s later.
    glints_ = new GlintsDistribute(this);
    // Every game scene starts from the whole table of objectives and the whole scene graph; scenes
    // close and reopen edges themselves.
    if (HintSystem* hints = GetHintSystem()) {
        hints->Clear();
        hints->BuildTable();
        BuildHintGraphTransitions();
        BuildHintGraphEdges();
    }
    // No tutorial step stays open across scenes.
    Tutorial::ClearActiveSteps();
    new HoMsg(this);

    fadeSprite_ = AddHudSprite(this, kBlackImage, kScreenCentreX, kScreenCentreY, kScreenWidth, kScreenHeight);
    // Fades the black cover to alpha 0 over 0.35 s as the scene comes in; BeginLeave turns the
    // same sprite back up to 255.
    fadeSprite_->FadeTo(0, kFadeInSeconds, 0);

    customCursorVisible = true;
    ChangeCursor(kArrowCursor, kCursorOffsetX, kCursorOffsetY);

    hintBackdrop_ = AddHudSprite(this, kHintBackdropImage, kHintBackdropX, kHintBackdropY, kHintBackdropWidth,
                                 kHintBackdropHeight);
    journalButton_ = new JournalBtn(this);
    gameMenuButton_ = new GameMenuBtn(this);
    mapButton_ = new MapBtn(this);
    // The map, guide and smell buttons keep their offsets from the journal button, so moving it
    // moves all three.
    HangOn(mapButton_, journalButton_);
    guideButton_ = new GuideBtn(this);
    HangOn(guideButton_, journalButton_);
    smellCatcher_ = new SmellCatcher(this);
    HangOn(smellCatcher_, journalButton_);

    // The game menu button parks itself in the replay slot; the rest hangs on the journal button.
    if (Profile::GetInstance()->GetCurrentSlot() == kReplaySlot)
        journalButton_->SetPos(kOutOfSightX, 0.0f);
}

HoGameScene::~HoGameScene() = default;

// ---- Loading ----

void HoGameScene::LoadSceneResources()
{
    // Rebuilt on every load: the scene's own group first, then one group per close-up folder.
    resourceGroups_.clear();
    AppendOnce(resourceGroups_, WidenString(sceneKey_));
    std::vector<platform::FolderEntry> entries;
    // Without a readable close-ups folder only the scene's own group is loaded.
    if (!platform::ListFolder(kScenesFolder + sceneKey_ + kCloseUpsFolder, entries))
        return;
    // The file system gives no order of its own; the groups load in name order.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const platform::FolderEntry& entry : entries)
        if (entry.isFolder && !IsVersionControlFolder(entry.name))
            AppendOnce(resourceGroups_, WidenString(sceneKey_ + kCloseUpsFolder + entry.name));
}

void HoGameScene::Load(const std::string& name)
{
    LoadSceneResources();
    if (ResourceManager* resources = app_->GetResourceManager()) {
        resources->SetResourceRoot(kScenesRoot);
        for (const std::u16string& group : resourceGroups_) {
            resources->LoadResourceFolder(group);
            // The scene's vertex animations register right after its first, own group and before
            // the close-up groups load.
            if (&group == &resourceGroups_.front())
                RegisterSceneAnimations();
        }
        resources->PrepareGroupImages();
    }
    // Read before the description, since the factory's image sequences look their frames up in
    // this cache while objects are built.
    ImageAnimationCache::Instance().LoadSceneAnimations(name);
    XmlScene::Load(name);
    // A location records itself as the current location and marks its map state visited (1).
    if (IsLocation()) {
        const std::u16string wideName = WidenString(name);
        SetGlobalString(kLocationNameKey, wideName);
        SetGlobalInt(StrFormatW(kMapStateFormat, wideName.c_str()), kVisited);
    }
}

void HoGameScene::UnloadSceneResources()
{
    // Unloads the groups the last load listed, under the same root.
    if (ResourceManager* resources = app_->GetResourceManager()) {
        resources->SetResourceRoot(kScenesRoot);
        for (const std::u16string& group : resourceGroups_)
            resources->UnloadResourceFolder(group);
    }
    if (VertexAnimationManager* animations = GetVertexAnimationManager())
        animations->ReleaseGroup(kSceneAnimationGroup);
    // The image animation cache is cleared as a whole.
    ImageAnimationCache::Instance().Clear();
}

void HoGameScene::RegisterSceneAnimations()
{
    if (VertexAnimationManager* animations = GetVertexAnimationManager())
        animations->LoadGroup(kSceneAnimationGroup, WidenString(kScenesFolder + sceneKey_ + kSceneAnimationFolder));
}

BaseGameObj* HoGameScene::CreateObject(const std::string&, const ObjectDescription& description)
{
    // Described objects get no item name.
    return BuildObject(description, u"");
}

BaseGameObj* HoGameScene::BuildObject(const ObjectDescription& description, const std::u16string& itemName)
{
    return GameObjectFactory::Build(*this, description, itemName);
}

void HoGameScene::OnObjectsCreated()
{
    // Runs only once every described object exists, since a cross-fade's sprites may be described
    // after it.
    for (BaseGameObj* object : GetDescribedObjects()) {
        auto* crossFade = dynamic_cast<CrossFadeLightMap*>(object);
        if (!crossFade)
            continue;
        const std::string id = GetObjectId(crossFade);
        bool paired = false;
        // Tries the suffix pairs in order and takes the first where both sprites exist. For id lm
        // with sprites lm-1_sma and lm-2_sma, the _sm pair fails and the _sma pair is used.
        for (const auto& suffixes : kCrossFadeSuffixes) {
            AnimSprite* first = FindAnimSprite(id + suffixes[0]);
            AnimSprite* second = FindAnimSprite(id + suffixes[1]);
            if (first && second) {
                crossFade->SetFirstSprite(first);
                crossFade->SetSecondSprite(second);
                crossFade->Start(false);
                paired = true;
                break;
            }
        }
        // An unpaired cross-fade stays unstarted, and a message box names its id.
        if (!paired)
            KMiscTools::messageBox(id.c_str(), kNoCrossFadeSpritesText);
    }
}

void HoGameScene::OnSceneLoaded()
{
    XmlScene::OnSceneLoaded();
    // The dust is already spread when the scene is first drawn.
    AddParticleEffect(kDustEffect, kDustLayer, MagicParticleEffect::kLoopForever, 0)->StartAtInterval1(kDustHeadStartSeconds);
    // The map's forced route to this scene is used up on arrival.
    if (!sceneKey_.empty() && GetGlobalString(kForcedTeleportKey, u"") == WidenString(sceneKey_))
        SetGlobalString(kForcedTeleportKey, u"");
}

// ---- Leaving ----

void HoGameScene::BeginLeave()
{
    fadeSprite_->SetVisible(true);
    fadeSprite_->FadeTo(255, kFadeOutSeconds, kFadeOutEasing);
    // A full-screen cover on the HUD layer takes hover priority with a listener that does nothing,
    // so clicks no longer reach the scene during the fade-out.
    auto* cover = new BaseGameObj(this);
    AddToRender(cover, kHudLayer);
    cover->Place(0, kScreenCentreX, kScreenCentreY, kScreenWidth, kScreenHeight);
    cover->SetMouseListener(EmptyMouseListener::Instance());
    cover->SetHoverPriority(true);
}

void HoGameScene::KeyChar(char16_t ch)
{
    XmlScene::KeyChar(ch);
    // Each character goes to the base first. While the console is open it also gets every
    // character except the grave accent, which it never receives.
    if (console_ && console_->IsConsoleOpen() && ch != HintCheatConsole::kGraveAccent)
        console_->OnConsoleChar(ch);
}

void HoGameScene::KeyUp(int key)
{
    // Key releases reach only the open console; the base never sees them.
    if (!console_ || !console_->IsConsoleOpen())
        return;
    if (key == HintCheatConsole::kKeyClose)
        console_->CloseConsole();
    else
        console_->OnConsoleKey(key);
}

bool HoGameScene::OnHintButton(bool& fly, float point[2])
{
    // The hint always flies, to point (0, 0), and true is returned.
    fly = true;
    point[0] = 0.0f;
    point[1] = 0.0f;
    return true;
}

} // namespace Zuvo
