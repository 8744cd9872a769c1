#pragma once
// The scene that builds itself from a scene description ("Res/Scenes/<name>/scene_base.xml"): it
// reads the description, asks its subclass to build each described object (a picture of the
// element's image when the subclass builds none), keeps every object under its id and tells the
// objects and the subclass when the scene is complete. It also runs the achievement pop-up checks
// over the scene and follows the player's choice of custom or system cursors. Every game scene, the
// main menu, the credits and the achievements screen derive from it; the loading screen uses it
// without a description.

#include "scene/ObjectDescription.h"
#include "scene/ZuvoScene.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class TiXmlDocument;
class TiXmlElement;

namespace Zuvo {

class AchievementsViewSistem;
class AnimSprite;
class CrossFadeLightMap;
class ImagePlayer;
class MagicParticleEffect;
class MagicParticleEffect_ext;
class MovieObj;
class TextML;
class VertexAnimObj;

class XmlScene : public ZuvoScene {
public:
    // Pop-up moments the scene checks while no window covers it.
    static constexpr int kPopupMomentScene = 4;
    static constexpr int kPopupMomentMenu = 5;
    static constexpr int kPopupMomentLate = 6;

    // Both cameras take the game's layout for the application's screen shape; the ambient loop of
    // the scene before stops.
    explicit XmlScene(ZuvoAppBase* app);
    ~XmlScene() override;

    // ---- Scene descriptions ----
    // "Res/Scenes/<scene>/scene_base.xml", or "Res/Scenes/<scene>/closeups/<close-up>/scene_base.xml"
    // when the close-up id is not empty.
    static std::u16string SceneFilePath(const std::string& sceneName, const std::string& closeUpId);
    // Appends one record per child element of "SceneContent", in document order. A file that cannot
    // be opened, cannot be parsed whole or has no "SceneContent" is reported (log and box, naming
    // the file and why) and adds nothing.
    static void ReadSceneFile(const std::string& sceneName, const std::string& closeUpId,
                              std::vector<ObjectDescription>& records);
    // The same for a document already parsed.
    static void ReadSceneDocument(const TiXmlDocument& document, std::vector<ObjectDescription>& records);
    // Fills the record from the element; every missing or malformed attribute gives its default.
    static void ParseObjectElement(const TiXmlElement* element, ObjectDescription& record);

    // ---- Loading ----
    // Names the scene (the key of its profile values from now on), reads its description and builds
    // its objects; they enter the drawing layers at the scene's next flush.
    virtual void Load(const std::string& sceneName);
    // The object factory: null leaves the object to the loader's picture.
    virtual BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description);
    // After each object is registered under its id.
    virtual void OnObjectCreated(const std::string& id, BaseGameObj* object, const ObjectDescription& description) {}
    // After every described object exists.
    virtual void OnObjectsCreated() {}
    // At the end of Load, after the objects heard "OnSceneOrCloseUpLoaded".
    virtual void OnSceneLoaded() {}
    // The name Load was given.
    const std::string& GetLoadedSceneName() const { return loadedSceneName_; }

    // ---- Lookups by description id ----
    BaseGameObj* FindObject(const std::string& id) const;
    // The id the object was built under; empty for any other object.
    std::string GetObjectId(const BaseGameObj* object) const;
    AnimSprite* FindAnimSprite(const std::string& id) const;
    CrossFadeLightMap* FindCrossFadeLightMap(const std::string& id) const;
    TextML* FindTextML(const std::string& id) const;
    MagicParticleEffect_ext* FindParticleEffect(const std::string& id) const;
    VertexAnimObj* FindVertexAnimObj(const std::string& id) const;
    MovieObj* FindMovieObj(const std::string& id) const;
    ImagePlayer* FindImagePlayer(const std::string& id) const;
    // The object whose id is the id's first two fields and "_s"; null for an id of kind "s".
    BaseGameObj* FindCompanionObject(const std::string& id) const;
    BaseGameObj* FindCompanionOfObject(const BaseGameObj* object) const;
    // A copy of the record kept under the id, or a fresh record with found false.
    ObjectDescription GetObjectDescription(const std::string& id, bool& found) const;
    // The display text of a hidden-object item: the text keyed by the id for kind "o", the text of
    // the first field + "_OBJECT_GROUP_" + the number for a numbered part, else empty.
    std::u16string GetObjectTitle(const std::string& id) const;
    // Every described object in file order.
    const std::vector<BaseGameObj*>& GetDescribedObjects() const { return objects_; }

    // ---- Particle effects of the particle kit, owned by the scene ----
    // The effect of the name ("res/particles/<name>.ptc") with the loop mode on the drawing layer,
    // added to the GUI layer.
    MagicParticleEffect* AddParticleEffect(const std::u16string& name, int layer, int loopMode, int gui);
    // The same with an effect that can stop after a delay, placed at the point.
    MagicParticleEffect_ext* AddParticleEffectAt(const std::u16string& name, float x, float y, int layer, int loopMode,
                                                 int gui);

    // ---- Achievement pop-ups ----
    void ResetPopupCountdown() { popupCountdown_ = 0; }
    void DisableKind6Popups() { kind6Allowed_ = false; }
    AchievementsViewSistem* GetPopupView() const { return popupView_.get(); }

    // With custom cursors on the scene draws the cursor (the arrow's hot spot moved to (20, 23));
    // with them off the scene's sprite shows nothing and the system cursor takes the id's shape.
    void SetCursor(const std::u16string& cursorId, float offsetX, float offsetY, float cursorWidth,
                   float cursorHeight) override;
    // The pop-up checks: every third tick while no GUI layer is active.
    void OnTick(double gameClock) override;
    // A described object that is destroyed leaves the lookups.
    void OnObjectDeleted(BaseGameObj* object) override;

protected:
    // Kept by the subclasses that show pop-ups over themselves.
    bool popupsEnabled_ = false;
    bool kind5Allowed_ = false;

private:
    template <class T>
    T* FindTyped(const std::string& id) const
    {
        return dynamic_cast<T*>(FindObject(id));
    }
    // Builds, places and registers the object of one record.
    void BuildDescribedObject(const ObjectDescription& record);

    int popupCountdown_ = 0;
    bool kind6Allowed_ = true;
    std::string loadedSceneName_;
    std::map<std::string, BaseGameObj*> objectsById_;
    std::map<const BaseGameObj*, std::string> idsByObject_;
    std::vector<BaseGameObj*> objects_;
    std::map<std::string, ObjectDescription> descriptions_;
    std::unique_ptr<AchievementsViewSistem> popupView_;
};

} // namespace Zuvo
