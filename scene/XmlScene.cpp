/*
 * Builds a scene from its description file and keeps the built objects findable by id. Load reads
 * the records and resets the four lookups. It then builds each object through the subclass's
 * CreateObject, or a fallback picture when that returns null, queues the object for rendering and
 * registers it under its id. Last, it calls the subclass hooks and sends every described object
 * the loaded event. OnObjectDeleted, called by the base scene as each queued deletion is carried
 * out, keeps the lookups free of destroyed objects, while the tick runs the achievement pop-up
 * checks and SetCursor chooses between the scene-drawn cursor and the system cursor.
 */
#include "scene/XmlScene.h"

#include "app/ProfileVariables.h"
#include "app/StringManager.h"
#include "app/TextTools.h"
#include "app/TolvarenApp.h"
#include "menus/AchievementsViewSistem.h"
#include "objects/AnimSprite.h"
#include "objects/DescriptionFileScope.h"
#include "objects/ImagePlayer.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/MovieObj.h"
#include "objects/TextML.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CrossFadeLightMap.h"
#include "scene/SceneObjectIds.h"
#include "scene/SceneScreen.h"

namespace Zuvo {
namespace {

// Sent to every described object once all of them exist, after OnObjectsCreated and before
// OnSceneLoaded.
constexpr char kLoadedEvent[] = "OnSceneOrCloseUpLoaded";
// Compared with GetIdSuffix's result, as is the item kind below; FindCompanionObject refuses ids
// of this kind.
constexpr char kCompanionKind[] = "s";
constexpr char kItemKind[] = "o";
// Joins an id's first field and its numbered kind into the text key of a group part's title.
constexpr char kObjectGroupInfix[] = "_OBJECT_GROUP_";
// The pop-up checks run every third tick.
constexpr int kPopupCheckTicks = 3;

// Shown by the scene's own sprite while custom cursors are off, so that only the system cursor is
// seen.
constexpr char16_t kNoCursorPicture[] = u"IMAGE_CURSOR_NONE";
// Matched as a prefix, so every id starting with it takes the hand cursor, while the work cursor
// must match whole.
constexpr char16_t kTakeCursor[] = u"ANIM_CURSOR_TAKE";
constexpr char16_t kWorkCursor[] = u"ANIM_CURSOR_WORK";
// Followed by exactly one digit; WalkDirection reads that digit.
constexpr char16_t kWalkCursorPrefix[] = u"ANIM_CURSOR_WALK_";
constexpr char16_t kBackCursor[] = u"ANIM_CURSOR_BACK";
constexpr char16_t kZoomCursor[] = u"ANIM_CURSOR_ZOOM";
constexpr char16_t kSmellCatcherCursor[] = u"ANIM_CURSOR_SMELL_CATCHER";
constexpr char16_t kTalkCursor[] = u"ANIM_CURSOR_TALK";
// The drawn arrow's hot spot, where the custom cursors have it.
constexpr float kCustomArrowOffsetX = 20.0f;
constexpr float kCustomArrowOffsetY = 23.0f;
// The walk cursor of the back zone points down.
constexpr int kBackWalkDirection = 2;

// The walking direction of "ANIM_CURSOR_WALK_<digit>" (every keypad digit but 5), else 0.
int WalkDirection(const std::u16string& cursorId)
{
    // Example: ANIM_CURSOR_WALK_8 gives 8, ANIM_CURSOR_WALK_5 gives 0, and ANIM_CURSOR_WALK_12
    // fails the length test and gives 0.
    const std::u16string prefix = kWalkCursorPrefix;
    if (cursorId.size() != prefix.size() + 1 || !cursorId.starts_with(prefix))
        return 0;
    const char16_t digit = cursorId.back();
    // A 0 result is what UseSystemCursorFor takes as no walking direction.
    return digit >= u'1' && digit <= u'9' && digit != u'5' ? digit - u'0' : 0;
}

// The system cursor that stands for a scene cursor while custom cursors are off.
void UseSystemCursorFor(TolvarenApp& game, const std::u16string& cursorId)
{
    if (cursorId.starts_with(kTakeCursor) || cursorId == kWorkCursor) {
        game.UseHandCursor();
        return;
    }
    // The arrow is set first, so an id that matches none of the shapes below keeps the arrow.
    game.UseArrowCursor();
    if (const int direction = WalkDirection(cursorId))
        game.UseWalkCursor(direction);
    else if (cursorId == kBackCursor)
        game.UseWalkCursor(kBackWalkDirection);
    else if (cursorId == kZoomCursor)
        game.UseZoomCursor();
    else if (cursorId == kSmellCatcherCursor)
        game.UseSmellCatcherCursor();
    else if (cursorId == kTalkCursor)
        game.UseTalkCursor();
}

} // namespace

// The pop-up view is made in the initializer list so it can be told its scene at the start of the
// body.
XmlScene::XmlScene(ZuvoAppBase* app) : ZuvoScene(app), popupView_(std::make_unique<AchievementsViewSistem>())
{
    popupView_->SetScene(this);
    const auto* game = dynamic_cast<const TolvarenApp*>(app);
    // An application that is not the game application gets the narrow 1024-wide layout.
    SetGameReferenceSpace(game && game->wideScreen);
    StopAmbient();
}

XmlScene::~XmlScene() = default;

// ---- Loading ----

void XmlScene::Load(const std::string& sceneName)
{
    // The name is recorded before reading, so GetLoadedSceneName holds it even when the file fails
    // and no records come back.
    loadedSceneName_ = sceneName;
    SetCurrentSceneKey(sceneName);
    std::vector<ObjectDescription> records;
    // Read before the lookups are cleared; a file that fails leaves records empty and the scene
    // gets no described objects.
    ReadSceneFile(sceneName, "", records);
    // Objects from an earlier Load are only dropped from the lookups here, not destroyed.
    descriptions_.clear();
    objects_.clear();
    objectsById_.clear();
    idsByObject_.clear();
    {
        // The scope object lives only while the records are turned into objects.
        const DescriptionFileScope described(SceneFilePath(sceneName, ""));
        for (const ObjectDescription& record : records)
            BuildDescribedObject(record);
    }
    // Hook order: each OnObjectCreated during building, then OnObjectsCreated, then the loaded
    // event to each object in file order, then OnSceneLoaded.
    OnObjectsCreated();
    for (BaseGameObj* object : objects_)
        object->SendEvent(kLoadedEvent);
    OnSceneLoaded();
}

// The default builds nothing, so a scene that does not override it shows every record as a
// picture.
BaseGameObj* XmlScene::CreateObject(const std::string&, const ObjectDescription&)
{
    return nullptr;
}

void XmlScene::BuildDescribedObject(const ObjectDescription& record)
{
    // A duplicate id overwrites the earlier record, so GetObjectDescription returns the last one
    // in file order.
    descriptions_[record.id] = record;
    BaseGameObj* object = CreateObject(record.id, record);
    if (!object) {
        // The fallback picture takes the record's place, size, layer and image on frame 0.
        auto* picture = new AnimSprite(this);
        picture->SetPos(record.x, record.y);
        picture->SetSize(record.width, record.height);
        picture->SetLayer(record.layer);
        picture->SetImage(record.image, 0);
        object = picture;
    }
    object->SetId(record.id);
    // Added whatever the factory did: a second addition of the same object changes nothing at the
    // flush.
    AddToRender(object, 0);
    // A later record with the same id takes the id; the earlier object still knows its id.
    objectsById_[record.id] = object;
    idsByObject_[object] = record.id;
    objects_.push_back(object);
    // The subclass hook runs once the object is reachable through FindObject and GetObjectId.
    OnObjectCreated(record.id, object, record);
}

void XmlScene::OnObjectDeleted(BaseGameObj* object)
{
    // The base handling runs first; then the object leaves the file-order list.
    ZuvoScene::OnObjectDeleted(object);
    std::erase(objects_, object);
    const auto entry = idsByObject_.find(object);
    if (entry == idsByObject_.end())
        return;
    // The id entry is erased only while it still names this object: with duplicate ids, deleting
    // the earlier object keeps the later one findable.
    if (auto byId = objectsById_.find(entry->second); byId != objectsById_.end() && byId->second == object)
        objectsById_.erase(byId);
    idsByObject_.erase(entry);
}

// ---- Lookups ----

BaseGameObj* XmlScene::FindObject(const std::string& id) const
{
    const auto found = objectsById_.find(id);
    return found == objectsById_.end() ? nullptr : found->second;
}

std::string XmlScene::GetObjectId(const BaseGameObj* object) const
{
    const auto found = idsByObject_.find(object);
    return found == idsByObject_.end() ? std::string() : found->second;
}

AnimSprite* XmlScene::FindAnimSprite(const std::string& id) const
{
    // Null both for an unknown id and for an object of another type, since the cast gives null.
    return FindTyped<AnimSprite>(id);
}

CrossFadeLightMap* XmlScene::FindCrossFadeLightMap(const std::string& id) const
{
    return FindTyped<CrossFadeLightMap>(id);
}

TextML* XmlScene::FindTextML(const std::string& id) const
{
    return FindTyped<TextML>(id);
}

MagicParticleEffect_ext* XmlScene::FindParticleEffect(const std::string& id) const
{
    return FindTyped<MagicParticleEffect_ext>(id);
}

VertexAnimObj* XmlScene::FindVertexAnimObj(const std::string& id) const
{
    return FindTyped<VertexAnimObj>(id);
}

MovieObj* XmlScene::FindMovieObj(const std::string& id) const
{
    return FindTyped<MovieObj>(id);
}

ImagePlayer* XmlScene::FindImagePlayer(const std::string& id) const
{
    return FindTyped<ImagePlayer>(id);
}

BaseGameObj* XmlScene::FindCompanionObject(const std::string& id) const
{
    // A companion's own id gives null instead of a lookup.
    if (GetIdSuffix(id) == kCompanionKind)
        return nullptr;
    return FindObject(GetCompanionId(id));
}

BaseGameObj* XmlScene::FindCompanionOfObject(const BaseGameObj* object) const
{
    const auto found = idsByObject_.find(object);
    // An object that was not built from a record has no id and so no companion.
    return found == idsByObject_.end() ? nullptr : FindCompanionObject(found->second);
}

ObjectDescription XmlScene::GetObjectDescription(const std::string& id, bool& found) const
{
    const auto entry = descriptions_.find(id);
    found = entry != descriptions_.end();
    // The caller gets a copy, so changing it leaves the kept record as it was.
    return found ? entry->second : ObjectDescription{};
}

std::u16string XmlScene::GetObjectTitle(const std::string& id) const
{
    // Titles need the string manager of a ZuvoApp; any other application, or a missing manager,
    // gives empty text.
    const auto* application = dynamic_cast<const ZuvoApp*>(app_);
    const StringManager* strings = application ? application->GetStringManager() : nullptr;
    if (!strings)
        return {};
    // Example: an id whose first field is vase and whose kind is 3 takes the text keyed
    // vase_OBJECT_GROUP_3; a kind such as x gives empty text.
    const std::string kind = GetIdSuffix(id);
    if (kind == kItemKind)
        return strings->GetString(WidenString(id));
    // A numbered part of a hidden-object entry; an id without a kind field is none.
    if (!kind.empty() && IsDigitString(kind))
        return strings->GetString(WidenString(GetIdFirstField(id) + kObjectGroupInfix + kind));
    return {};
}

// ---- Particle effects ----

MagicParticleEffect* XmlScene::AddParticleEffect(const std::u16string& name, int layer, int loopMode, int gui)
{
    // The loop mode and drawing layer are set before AddToRender, so the effect is complete when
    // the flush puts it in its layer; the scene owns it from then on.
    auto* effect = new MagicParticleEffect(this, name);
    effect->SetLoopMode(loopMode);
    effect->SetLayer(layer);
    AddToRender(effect, gui);
    return effect;
}

MagicParticleEffect_ext* XmlScene::AddParticleEffectAt(const std::u16string& name, float x, float y, int layer,
                                                        int loopMode, int gui)
{
    // Same order as above, with the position also set before queuing.
    auto* effect = new MagicParticleEffect_ext(this, name);
    effect->SetLoopMode(loopMode);
    effect->SetPos(x, y);
    effect->SetLayer(layer);
    AddToRender(effect, gui);
    return effect;
}

// ---- Pop-ups and cursor ----

void XmlScene::OnTick(double)
{
    // Scenes that never enable pop-ups skip the counter entirely.
    if (!popupsEnabled_)
        return;
    // Any active GUI layer holds the checks back and restarts the count, so the first check comes
    // on the third tick after the last window closes.
    if (GetGuiLayerCount() > 0) {
        popupCountdown_ = 0;
        return;
    }
    // Example: counts 1 and 2 return; the third tick reaches 3, resets the count to 0 and checks.
    if (++popupCountdown_ < kPopupCheckTicks)
        return;
    popupCountdown_ = 0;
    // The moments are tried in order, and a true result from ShowPending ends this check; the menu
    // and late moments are tried only when their flags allow.
    if (popupView_->ShowPending(kPopupMomentScene))
        return;
    if (kind5Allowed_ && popupView_->ShowPending(kPopupMomentMenu))
        return;
    if (kind6Allowed_)
        popupView_->ShowPending(kPopupMomentLate);
}

void XmlScene::SetCursor(const std::u16string& cursorId, float offsetX, float offsetY, float cursorWidth,
                         float cursorHeight)
{
    // Other applications get the base behaviour unchanged.
    auto* game = dynamic_cast<TolvarenApp*>(app_);
    if (!game) {
        ZuvoScene::SetCursor(cursorId, offsetX, offsetY, cursorWidth, cursorHeight);
        return;
    }
    if (game->GetCustomCursors()) {
        // Prefix match, so every arrow variant takes the drawn arrow's hot spot in place of the
        // caller's offset.
        if (cursorId.starts_with(kArrowCursor)) {
            offsetX = kCustomArrowOffsetX;
            offsetY = kCustomArrowOffsetY;
        }
        ZuvoScene::SetCursor(cursorId, offsetX, offsetY, cursorWidth, cursorHeight);
        return;
    }
    // The scene's sprite shows the empty picture but keeps the caller's offset and size, while the
    // system cursor takes the id's shape.
    ZuvoScene::SetCursor(kNoCursorPicture, offsetX, offsetY, cursorWidth, cursorHeight);
    UseSystemCursorFor(*game, cursorId);
}

} // namespace Zuvo
