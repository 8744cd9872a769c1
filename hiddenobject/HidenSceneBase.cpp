/*
 * Runs a hidden-object scene whose list lives in profile ints, one per object id. The value 0
 * means never listed, 2g + 1 means listed in generation g, and 2g means found in it. OnSceneLoaded
 * applies the hide list, builds rows, settles the stored generation, and then either restores the
 * live list or draws a new one. Clicks on active objects go through foundListener_ to
 * FindListedObject, which starts the HidenObj effect. The effect's callbacks then mark the object
 * found, complete the scene once activeObjects_ is empty, and strike the object's row.
 */
#include "hiddenobject/HidenSceneBase.h"

#include "app/CrtRandom.h"
#include "app/KMiscTools.h"
#include "app/ProfileVariables.h"
#include "app/Random.h"
#include "app/SceneKeyScope.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "hiddenobject/HidenObj.h"
#include "hud/GameMenuBtn.h"
#include "hud/HardMode.h"
#include "hud/hints/HintPanelBtn.h"
#include "hud/HoMsg.h"
#include "hud/journal/JournalBtn.h"
#include "hud/inventory/InventoryItemKeys.h"
#include "objects/Text.h"
#include "hud/windows/HidenCompleteWindow.h"
#include "menus/AchievementsViewSistem.h"
#include "scene/MotionCatcherTeleport.h"
#include "scene/SceneObjectIds.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace Zuvo {
namespace {

// A scene int with the current generation; an odd value means a list is live.
constexpr char16_t kGenerationKey[] = u"state_no_object_name";
// Set to 1 on completion; IsCompleted reads it under the global key of the scene name, "_" and
// this text.
constexpr char16_t kCompleteKey[] = u"complete_no_object_name";
// Set by any hint press, even one that finds nothing; it blocks the no-hint achievement.
constexpr char16_t kHintUsedKey[] = u"Is_Skip_This_HO___ACHIEVE";
constexpr char16_t kPositionSuffix[] = u"_position";

// Id suffixes: "o" is one findable object, "a" is a tool, and a digit string is a group listed in
// one row.
constexpr char kFindableKind[] = "o";
constexpr char kToolKind[] = "a";
// Described elements that the game-scene base builds whatever their id says. Teleports and close-up
// openers are among them: built as findable pictures they would lose what they do.
constexpr const char* kEngineTypes[] = {"CatcherClick", "CatcherTeleport", "CatcherCloseUp", "VertexAnimObj",
                                        "VertexAnimObjLm", "MagicParticleObj", "CrossFadeObj", "MovieObj",
                                        "Animation"};
// Catchers are never listed, even when their suffix is a listable kind.
constexpr const char* kCatcherTypes[] = {"CatcherClick", "CatcherTeleport", "CatcherCloseUp"};

constexpr char kMissingObjectCaption[] = "Error generate hiden objects";

constexpr char16_t kPanelImage[] = u"IMAGE_GAME_SCENE_HIDDEN_PANEL";
constexpr FPoint kPanelCentre{640.0f, 702.0f};
constexpr FPoint kPanelSize{664.0f, 142.0f};
constexpr FPoint kBackZoneCentre{600.0f, 728.0f};
constexpr FPoint kBackZoneSize{470.0f, 130.0f};
constexpr int kBackZoneLayer = 10;

constexpr char kFoundSound[] = "misc/ho_found";
constexpr char kCompleteSound[] = "misc/item_recieve";
constexpr int kNoHintAchievement = 4;

template <size_t N>
bool IsOneOf(const std::string& text, const char* const (&list)[N])
{
    return std::find_if(std::begin(list), std::end(list), [&](const char* entry) { return text == entry; }) !=
           std::end(list);
}

// True for "o" and for a digit string such as "2"; tools ("a") are excluded.
bool IsListedKind(const std::string& kind)
{
    return kind == kFindableKind || IsDigitString(kind);
}

} // namespace

// The journal and menu buttons are raised after the panel is added, and the back catcher is moved
// onto the panel's area.
HidenSceneBase::HidenSceneBase(ZuvoAppBase* app, std::string backScene) : HoGameScene(app, std::move(backScene))
{
    auto* panel = new AnimSprite(this);
    AddToRender(panel, kHudLayer);
    panel->Place(0, kPanelCentre.x, kPanelCentre.y, kPanelSize.x, kPanelSize.y);
    panel->SetImage(kPanelImage, 0);

    hintButton_ = new HintPanelBtn(this, u"", true, this);

    CreateBackCatcher();
    if (MotionCatcherTeleport* back = GetBackCatcher()) {
        back->SetPos(kBackZoneCentre.x, kBackZoneCentre.y);
        back->SetSize(kBackZoneSize.x, kBackZoneSize.y);
        back->SetLayer(kBackZoneLayer);
    }

    HidenCompleteWindow::RestoreIfOpen(this, true);

    if (JournalBtn* journal = GetJournalButton())
        journal->BringToFront();
    if (GameMenuBtn* menu = GetGameMenuButton())
        menu->BringToFront();
}

HidenSceneBase::~HidenSceneBase() = default;

int HidenSceneBase::GetGeneration()
{
    return GetSceneInt(kGenerationKey, 0);
}

bool HidenSceneBase::IsListLeftUnfinished(const std::u16string& scene)
{
    const SceneKeyScope scope(scene);
    // The scope makes the generation read from the named scene; an odd generation that is not
    // completed means the list was left open.
    return GetGeneration() % 2 == 1 && !IsCompleted(scene);
}

std::u16string HidenSceneBase::ObjectKey(const std::string& id)
{
    return WidenString(id);
}

std::u16string HidenSceneBase::PositionKey(const std::string& id)
{
    return WidenString(id) + kPositionSuffix;
}

// ---- Objects ----

BaseGameObj* HidenSceneBase::CreateObject(const std::string& id, const ObjectDescription& description)
{
    // Engine types are checked before the suffix, so a teleport whose id ends in a listable kind
    // keeps its behaviour.
    if (IsOneOf(description.type, kEngineTypes))
        return HoGameScene::CreateObject(id, description);
    const std::string kind = GetIdSuffix(id);
    AnimSprite* sprite = nullptr;
    if (kind == kToolKind) {
        sprite = new AnimSprite(this);
        sprite->SetHoverPriority(true);
    } else if (IsListedKind(kind)) {
        // Any "o" or digit kind becomes a HidenObj, even when it is never listed.
        sprite = new HidenObj(this, description.hoIsInContainer);
    } else {
        return HoGameScene::CreateObject(id, description);
    }
    sprite->Place(description.layer, description.x, description.y, description.width, description.height);
    sprite->SetImage(description.image, 0);
    return sprite;
}

std::vector<std::pair<std::string, BaseGameObj*>> HidenSceneBase::ObjectsById() const
{
    // The map orders entries by id and keeps the first object of a duplicate id; objects with
    // empty ids are skipped. This order fixes which object a random index picks and which title a
    // group row ends with.
    std::map<std::string, BaseGameObj*> byId;
    for (BaseGameObj* object : GetDescribedObjects())
        if (const std::string id = GetObjectId(object); !id.empty())
            byId.emplace(id, object);
    return {byId.begin(), byId.end()};
}

bool HidenSceneBase::IsCatcher(const std::string& id) const
{
    bool found = false;
    const ObjectDescription description = GetObjectDescription(id, found);
    return found && IsOneOf(description.type, kCatcherTypes);
}

void HidenSceneBase::HideAtLoad(BaseGameObj* object)
{
    // Hides the object and its companion; a missing companion is skipped.
    for (BaseGameObj* target : {object, FindCompanionOfObject(object)}) {
        if (!target)
            continue;
        target->EnableMouse(false);
        target->SetVisible(false);
    }
}

// ---- Loading and the list ----

void HidenSceneBase::OnSceneLoaded()
{
    HoGameScene::OnSceneLoaded();
    loading_ = true;
    activeObjects_.clear();
    // The hide list and the rows exist before the list is restored or drawn.
    ApplyHideList();
    BuildRows();
    // Settles the stored generation first, since both branches read it back through GetGeneration.
    const int generation = RestoreGeneration();
    if (generation % 2 == 1)
        RestoreList();
    else
        GenerateList();
    RefreshAllRows();
    new MissClickReCover(this);
    loading_ = false;
}

void HidenSceneBase::ApplyHideList()
{
    const auto objects = ObjectsById();
    // An entry with a non-digit suffix hides that one object. An entry of digit kind hides every
    // described object with the same suffix.
    for (const std::string& entry : hideList_) {
        const std::string kind = GetIdSuffix(entry);
        if (!IsDigitString(kind)) {
            if (BaseGameObj* object = FindObject(entry))
                HideAtLoad(object);
            continue;
        }
        for (const auto& [id, object] : objects)
            if (GetIdSuffix(id) == kind)
                HideAtLoad(object);
    }
}

bool HidenSceneBase::IsEligible(const std::string& id) const
{
    // Eligible only if never listed in any generation (value 0), of a listable kind, not a
    // catcher, present and not already active.
    if (ProfileGetInt(ObjectKey(id)) != 0 || !IsListedKind(GetIdSuffix(id)) || IsCatcher(id))
        return false;
    BaseGameObj* object = FindObject(id);
    return object && !activeObjects_.contains(object);
}

void HidenSceneBase::ListInRow(const std::string& id, int row, int generation)
{
    // For example, generation 3 stores 7 now and 6 once the object is found.
    const int listed = 2 * generation + 1;
    auto list = [&](const std::string& memberId, BaseGameObj* member) {
        ProfileSetInt(ObjectKey(memberId), listed);
        ProfileSetInt(PositionKey(memberId), row);
        activeObjects_.insert(member);
        rows_[row].ids.insert(memberId);
        // Every member overwrites the title, so a group row shows its last member's title in id
        // order.
        rows_[row].title = GetObjectTitle(memberId);
    };
    const std::string kind = GetIdSuffix(id);
    if (kind == kFindableKind) {
        list(id, FindObject(id));
        return;
    }
    // A digit kind lists every non-catcher object of that suffix in the same row.
    for (const auto& [memberId, member] : ObjectsById())
        if (GetIdSuffix(memberId) == kind && !IsCatcher(memberId))
            list(memberId, member);
}

int HidenSceneBase::RestoreGeneration()
{
    const int stored = GetGeneration();
    // An object listed in generation g holds 2g + 1, found 2g; lists are drawn in odd generations.
    int newest = 0;
    bool inStored = false;
    for (const auto& [id, object] : ObjectsById()) {
        const int value = ProfileGetInt(ObjectKey(id));
        newest = std::max(newest, value);
        inStored = inStored || (value > 0 && value / 2 == stored);
    }
    // A live list holds objects of the generation kept; no object is of a later one.
    const bool live = stored % 2 == 1;
    // Kept when no object is ahead of the stored generation and, for an odd one, some object
    // belongs to it. The 64-bit product cannot overflow. For example, stored 1 with a newest value
    // of 3 is kept.
    const bool agrees = stored >= 0 && newest <= 2 * static_cast<int64_t>(stored) + 1 && (!live || inStored);
    if (agrees)
        return stored;
    // For example, stored 1 with a newest value of 5 gives 2; that is even, so GenerateList then
    // draws generation 3.
    const int restored = newest / 2;
    SetSceneInt(kGenerationKey, restored);
    return restored;
}

void HidenSceneBase::GenerateList()
{
    const int generation = GetGeneration() + 1;
    SetSceneInt(kGenerationKey, generation);
    SetSceneInt(kCompleteKey, 0);

    const auto objects = ObjectsById();
    size_t next = 0;
    int row = 0;
    // Required entries come first, in order; random picks fill the rows that remain.
    while (row < kRowCount) {
        std::string candidate;
        if (next < requiredList_.size()) {
            candidate = requiredList_[next++];
            // A missing required entry shows a message box and is left out; an ineligible one is
            // skipped silently at the check below.
            if (!FindObject(candidate)) {
                // The entry is reported and left out; the list goes on with the next one.
                KMiscTools::messageBox(kMissingObjectCaption, candidate.c_str());
                continue;
            }
        } else {
            // The random fill ends when nothing is left to list, with the rows it has.
            const bool anyLeft = std::any_of(objects.begin(), objects.end(),
                                             [&](const auto& entry) { return IsEligible(entry.first); });
            if (objects.empty() || !anyLeft)
                break;
            // Draws from all objects, eligible or not, and loops until an eligible one comes up.
            // The anyLeft check ends the loop once listing has used every candidate.
            candidate = objects[static_cast<size_t>(RandomInt()) % objects.size()].first;
        }
        if (!IsEligible(candidate))
            continue;
        ListInRow(candidate, row, generation);
        ++row;
    }
    // Listeners are attached only after all rows are built.
    for (BaseGameObj* object : activeObjects_) {
        object->SetMouseListener(&foundListener_);
        object->SetHoverPriority(true);
    }
}

void HidenSceneBase::RestoreList()
{
    const int generation = GetGeneration();
    for (const auto& [id, object] : ObjectsById()) {
        const int value = ProfileGetInt(ObjectKey(id));
        const int row = ProfileGetInt(PositionKey(id));
        const bool rowValid = row >= 0 && row < kRowCount;
        // Live objects are reattached and put back in their rows. An object with a row out of
        // range stays findable but lies in no row.
        if (value == 2 * generation + 1) {
            object->SetMouseListener(&foundListener_);
            object->SetHoverPriority(true);
            if (rowValid) {
                rows_[row].ids.insert(id);
                rows_[row].title = GetObjectTitle(id);
            }
            activeObjects_.insert(object);
        } else if (value != 0 && value % 2 == 0) {
            HideAtLoad(object);
            if (value == 2 * generation && rowValid)
                rows_[row].title = GetObjectTitle(id);
        }
    }
}

// ---- Finding ----

void HidenSceneBase::MyListener::OnMouseDown(BaseGameObj* object, float, float, int, int)
{
    owner_->FindListedObject(object);
}

void HidenSceneBase::FindObjectNow(BaseGameObj* object)
{
    // Acts as a click, but only on an enabled HidenObj that has a listener.
    if (auto* findable = dynamic_cast<HidenObj*>(object); findable && findable->IsMouseEnabled() &&
                                                          findable->mouseListener)
        findable->mouseListener->OnMouseDown(findable, 0.0f, 0.0f, 0, 1);
}

void HidenSceneBase::FindListedObject(BaseGameObj* object)
{
    // No finding while penalty_ is 1.
    if (penalty_ == 1)
        return;
    // Erased before the effect starts, so OnFoundEffectStarted sees an empty set on the last find.
    activeObjects_.erase(object);
    if (BaseGameObj* companion = FindCompanionOfObject(object))
        companion->SetVisible(false);

    auto* findable = dynamic_cast<HidenObj*>(object);
    const std::u16string title = GetObjectTitle(GetObjectId(object));
    // The row is matched by title, not id. Without a match the object is still removed from the
    // active set, but no effect or sound plays.
    const auto row = std::find_if(rows_.begin(), rows_.end(), [&](const objectsStrings_s& r) { return r.title == title; });
    if (row != rows_.end()) {
        misclickCount_ = 0;
        object->EnableMouse(false);
        if (findable) {
            findable->SetRow(&*row);
            findable->StartFoundEffect(row->text->x, row->text->y);
        }
        PlaySfx(kFoundSound);
    }
    if (findable)
        OnHiddenObjectFound(findable);
}

void HidenSceneBase::OnFoundEffectStarted(HidenObj* object)
{
    // Completes on the last find, before its found value is stored.
    if (activeObjects_.empty())
        Complete();
    ProfileSetInt(ObjectKey(object->GetId()), 2 * GetGeneration());
}

void HidenSceneBase::OnFoundEffectEnded(HidenObj* object)
{
    objectsStrings_s* row = object->GetRow();
    if (!row)
        return;
    row->ids.erase(object->GetId());
    // The row index comes from the pointer's distance into rows_.
    RefreshRow(static_cast<int>(row - rows_.data()));
}

void HidenSceneBase::SetObjectInContainer(const std::string& id, bool inContainer)
{
    // Only findable objects get a container flag, but every row is refreshed.
    if (dynamic_cast<HidenObj*>(FindObject(id)))
        SetSceneBool(HidenObj::ContainerKey(id), inContainer);
    RefreshAllRows();
}

// ---- Hints and completion ----

bool HidenSceneBase::OnHintButton(bool& found, float point[2])
{
    SetSceneBool(kHintUsedKey, true);
    if (activeObjects_.empty()) {
        hintTargetId_.clear();
        found = false;
        point[0] = point[1] = 0.0f;
        return false;
    }
    auto chosen = activeObjects_.begin();
    // Picks one active object at random, in set order.
    std::advance(chosen, CrtRand() % static_cast<int>(activeObjects_.size()));
    found = true;
    point[0] = (*chosen)->x;
    point[1] = (*chosen)->y;
    hintTargetId_ = GetObjectId(*chosen);
    return true;
}

void HidenSceneBase::FlyHintTo(float x, float y)
{
    if (hintButton_)
        hintButton_->FlyHintTo(x, y);
}

bool HidenSceneBase::IsCompleted(const std::u16string& scene)
{
    // For example, u"CH3-Island" reads u"CH3-Island_complete_no_object_name"; only 1 counts.
    return GetGlobalInt(scene + u"_" + kCompleteKey, 0) == 1;
}

void HidenSceneBase::Complete()
{
    PlaySfx(kCompleteSound);
    // Without a required list only the sound plays; no flag, window or achievement follows.
    if (requiredList_.empty())
        return;
    SetSceneInt(kCompleteKey, 1);
    // The shown item is named after the first required id, which Ids always makes the reward.
    HidenCompleteWindow::Open(this, ObjectNameToItemName(requiredList_.front()));
    if (!GetSceneBool(kHintUsedKey, false))
        if (AchievementsViewSistem* recorder = GetPopupView())
            recorder->Award(kNoHintAchievement, AchievementsViewSistem::kMomentNextScene);
}

// ---- Input ----

void HidenSceneBase::MouseDown(int mx, int my, int button, int clickCount)
{
    // Only a single click clears the remark, and it does so before the base handles the click.
    if (clickCount == 1)
        HideRemark();
    HoGameScene::MouseDown(mx, my, button, clickCount);
}

void HidenSceneBase::MouseMove(int mx, int my)
{
    if (penalty_ == 1)
        return;
    HoGameScene::MouseMove(mx, my);
}

} // namespace Zuvo
