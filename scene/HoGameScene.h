#pragma once
// The base of every playable scene: locations, mini-games, the mixing device and the hidden-object
// scenes. On top of the description loader it loads the scene's resource groups and image
// animations, builds the described objects by kind, puts up the heads-up buttons and the black fade
// that brings the scene in and takes it out, and answers for the listener interfaces through which
// objects, catchers, monologues and the hint button report to their scene.

#include "hud/CutSceneMonologListener.h"
#include "hud/hints/HintPanelBtn_listener.h"
#include "menus/achievements/AchievementTable.h"
#include "objects/ImagePlayerListener.h"
#include "objects/MovieObjListener.h"
#include "objects/VertexAnimObjListener.h"
#include "scene/MotionCatcherEventListener.h"
#include "scene/XmlScene.h"

#include <string>
#include <vector>

namespace Zuvo {

class GameMenuBtn;
class HintCheatConsole;
class HintCheatViewBase;
class HintSystem;
class JournalBtn;
class MotionCatcher;
class MotionCatcherTeleport;
class PartEffect;
class SmellCatcher;
class XMLWriter;

class HoGameScene : public XmlScene,
                    public MotionCatcherEventListener,
                    public HintPanelBtn_listener,
                    public CutSceneMonologListener,
                    public VertexAnimObjListener,
                    public MovieObjListener,
                    public ImagePlayerListener {
public:
    static constexpr const char* kDefaultSceneKey = "SCENE_DEFAULT";
    // Save slot of a mini-game replayed from the extras: the heads-up buttons stay out of sight.
    static constexpr int kReplaySlot = 3;
    // The bottom back zone: across the bottom edge, reaching below the screen.
    static constexpr float kBackZoneX = 600.0f;
    static constexpr float kBackZoneY = 758.673f;
    static constexpr float kBackZoneWidth = 470.0f;
    static constexpr float kBackZoneHeight = 250.0f;

    class GlintsDistribute;
    class MapBtn;
    class GuideBtn;

    // The back scene is where the bottom back zone leads; "" or "SCENE_NONE" for none.
    HoGameScene(ZuvoAppBase* app, std::string backScene);
    ~HoGameScene() override;

    // Characters reach the key listeners and then an open developer console, which never takes the
    // grave accent: that key closes it when released.
    void KeyChar(char16_t ch) override;
    // Key presses reach nobody: the console acts on releases, which only it hears.
    void KeyDown(int key) override {}
    void KeyUp(int key) override;

    // The registry key of the scene; "SCENE_DEFAULT" until set.
    void SetSceneName(const std::string& key) { sceneKey_ = key; }
    std::string GetSceneName() const { return sceneKey_; }
    const std::string& GetBackScene() const { return backScene_; }

    // Loads the resource groups, the scene's vertex animations and image animations, then the
    // description with its objects; a location records itself as visited for the map.
    void Load(const std::string& name) override;
    // Builds the element's object by its kind.
    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    // Gives every cross-fade of the description its two sprites and starts it.
    void OnObjectsCreated() override;
    // Subclasses call it first from their own.
    void OnSceneLoaded() override;

    // A close-up has finished opening.
    virtual void OnCloseUpOpened(const std::string& closeUpId) {}
    // The close-up build made an object.
    virtual void OnCloseUpObjectCreated(const std::string& id, BaseGameObj* object) {}
    // A close-up opener is about to open a close-up.
    virtual void OnCloseUpOpening(const std::u16string& closeUpId) {}
    // An achievement congratulation window has closed.
    virtual void OnAchievementPopupClosed() {}
    // Frees the groups of the list, the scene's vertex animations and the image animations; the
    // screen switch calls it on the scene it replaces.
    virtual void UnloadSceneResources();
    // Fills the group list: the scene's own folder, then one group per close-up folder.
    virtual void LoadSceneResources();
    // The close-up build asks for each element first; null builds the object by its kind.
    virtual BaseGameObj* CreateCloseUpObject(const std::string& id, const ObjectDescription& description)
    {
        return nullptr;
    }
    // Writes the scene-description element of an object of the type from its record; false when the
    // scene has no element of its own for the type, as a plain game scene has none.
    virtual bool WriteObjectDescription(XMLWriter& writer, const std::string& type,
                                        const ObjectDescription& description) const
    {
        return false;
    }

    // The typed object of a description record, owned by the scene and not yet in render; the item
    // name goes to the catchers and pick-up objects.
    BaseGameObj* BuildObject(const ObjectDescription& description, const std::u16string& itemName);
    // The leave hook of a scene change: a fade to black, and an invisible cover on the heads-up
    // layer that takes every pointer event, so that nothing reacts while the scene closes.
    void BeginLeave();

    // The default answer to the hint button: handled, at (0, 0).
    bool OnHintButton(bool& fly, float point[2]) override;
    // No glints while a monologue plays.
    void OnMonologBegin(int id) override;
    void OnMonologEnd(int id) override;

    // The bottom back zone "CATHER_NONE" that leads to the back scene, unless there is none.
    virtual void CreateBackCatcher();
    MotionCatcherTeleport* GetBackCatcher() const { return backCatcher_; }

    // ---- Services on described objects by id ----
    // Both fade at once or, with a delay, later; the object's companion fades out either way.
    void HideObject(const std::string& id, float fade, float delay);
    void ShowObject(const std::string& id, float fade, float delay);
    void EnableCatcher(const std::string& id);
    void DisableCatcher(const std::string& id);
    MotionCatcher* FindMotionCatcher(const std::string& id) const;
    // The movie, animation and effect services show a box for an id that names nothing.
    void PlayMovie(const std::string& id, float fade);
    // The seconds of one play; -1 for an id that names nothing.
    float PlayVertexAnimation(const std::string& id, float fade);
    void ShowVertexAnimationFirstFrame(const std::string& id, float fade);
    void ShowVertexAnimationLastFrame(const std::string& id, float fade);
    // Runs for the seconds when above 0, else until stopped.
    void StartParticleEffect(const std::string& id, float seconds);
    // A built-in particle effect of the scene, set up by the function when given, and started.
    static PartEffect* CreatePartEffect(ZuvoScene* scene, float x, float y, float w, float h, int layer,
                                        void (*setUp)(PartEffect*));
    // One of three refusals of an item used in the wrong place, at random.
    static void SayWrongItem();
    // The application's hint store; null outside the game.
    HintSystem* GetHintSystem() const;
    GlintsDistribute* GetGlints() const { return glints_; }
    // The described vertex animations, movies and image sequences report here; a scene overrides
    // what it waits for.
    void OnVaoFinished(VertexAnimObj*) override {}
    void OnVaoFrame(VertexAnimObj*, float) override {}
    void OnVaoMarkerEnter(VertexAnimObj*, VertexAnimObj::Marker*, int, int) override {}
    void OnVaoMarkerLeave(VertexAnimObj*, VertexAnimObj::Marker*, int, int) override {}
    void OnMovieFinished(MovieObj*) override {}
    void OnImagePlayerFinished(ImagePlayer*) override {}

    const std::vector<std::u16string>& GetResourceGroups() const { return resourceGroups_; }
    // The scene's copy of the achievement levels, which the awards read.
    const std::vector<AchievementLevel>& GetAchievementLevels() const { return achievementLevels_; }
    AnimSprite* GetFadeSprite() const { return fadeSprite_; }
    AnimSprite* GetHintBackdrop() const { return hintBackdrop_; }
    JournalBtn* GetJournalButton() const { return journalButton_; }
    GameMenuBtn* GetGameMenuButton() const { return gameMenuButton_; }
    MapBtn* GetMapButton() const { return mapButton_; }
    GuideBtn* GetGuideButton() const { return guideButton_; }
    SmellCatcher* GetSmellCatcher() const { return smellCatcher_; }
    // A developer's hint viewer over the scene, kept up to date by the location scenes; the game
    // itself builds none. The viewer is an object of the scene, which owns it.
    void SetHintViewer(HintCheatViewBase* viewer) { hintViewer_ = viewer; }
    HintCheatViewBase* GetHintViewer() const { return hintViewer_; }
    // A developer's command console over the scene, which takes the keys while it is open; the game
    // itself builds none. The console is an object of the scene, which owns it.
    void SetConsole(HintCheatConsole* console) { console_ = console; }
    HintCheatConsole* GetConsole() const { return console_; }

protected:
    // True for the location scenes, which the map records as visited when they load; mini-games, the
    // mixing device and the hidden-object scenes answer false.
    virtual bool IsLocation() const { return false; }

    std::string backScene_;

private:
    // Registers the scene's "VAO/" folder as the vertex-animation group of the scene.
    void RegisterSceneAnimations();

    std::string sceneKey_;
    std::vector<AchievementLevel> achievementLevels_;
    GlintsDistribute* glints_ = nullptr;
    MotionCatcherTeleport* backCatcher_ = nullptr;
    AnimSprite* hintBackdrop_ = nullptr;
    JournalBtn* journalButton_ = nullptr;
    GameMenuBtn* gameMenuButton_ = nullptr;
    MapBtn* mapButton_ = nullptr;
    GuideBtn* guideButton_ = nullptr;
    SmellCatcher* smellCatcher_ = nullptr;
    AnimSprite* fadeSprite_ = nullptr;
    HintCheatViewBase* hintViewer_ = nullptr;
    HintCheatConsole* console_ = nullptr;
    std::vector<std::u16string> resourceGroups_;
};

// The glints of a hidden-object scene; null for any other scene.
inline HoGameScene::GlintsDistribute* GlintsOf(ZuvoScene* scene)
{
    auto* game = dynamic_cast<HoGameScene*>(scene);
    return game ? game->GetGlints() : nullptr;
}

} // namespace Zuvo
