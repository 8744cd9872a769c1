/*
 * Runs the palace hall scene: loading, close-up setup, and the animation, marker, item-taken and
 * cut-scene callbacks that advance the safe, the cannon and the edict. Progress lives in profile
 * keys. Callbacks set keys or wait for animations to finish, then call the Apply routines to
 * redraw. The safe close-up's dial handle is built through CreateCloseUpObject, and the handle and
 * glow pointers are cleared when that close-up closes. A finished fuse animation fires the cannon.
 * The shot monolog then plays its movie and music, is skipped when the movie ends, and restores
 * the hall's ambient when it finishes.
 */
#include "locations/chapter2/CH2_PalaceHall.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/LocationDust.h"
#include "locations/chapter1/StoryVideo.h"
#include "locations/chapter2/CH2_PalaceHallDial.h"
#include "locations/chapter2/CH2_PalaceHallKeys.h"
#include "objects/MovieObj.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char16_t kPalaceHallAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";
constexpr char16_t kShotMusic[] = u"Res/Sounds/Music/CH2-CANNON-FIRE.ogg";
constexpr char kShotMovie[] = "CANNON_FIRE_MOVIE";
constexpr char kDialId[] = "turned-programmer";
constexpr char kGlowId[] = "CH2-PalaceHall-SafeCU_pin-active_f";
constexpr float kPalaceHallMovieFadeOut = 0.5f;
constexpr int kShotObjective = 205;

// The safe's door animation is seen only through the safe's opening.
constexpr float kSafeClipX = 653.0f;
constexpr float kSafeClipY = 362.0f;
constexpr float kSafeClipWidth = 504.0f;
constexpr float kSafeClipHeight = 402.0f;

// The effect markers of the powder and fuse animations.
constexpr int kPowderMarkers[] = {-210, -220, -230};
constexpr int kSparksMarker = -210;

} // namespace

CH2_PalaceHall::CH2_PalaceHall(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CH2_PalaceHall::OpenCloseUp(const char* closeUpId) const
{
    // Returns null unless the close-up with this id is the open one, so callers use it both as a
    // lookup and as a check.
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

BaseGameObj* CH2_PalaceHall::CreateCloseUpObject(const std::string& id, const ObjectDescription& description)
{
    // Only ids that contain the dial id become a Handle; every other id returns null from here.
    if (id.find(kDialId) == std::string::npos)
        return nullptr;
    // Each new safe close-up replaces the pointer; the header notes that the close-up owns the
    // handle.
    handle_ = new Handle(this, description);
    return handle_;
}

void CH2_PalaceHall::OnSceneLoaded()
{
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kPalaceHallAmbient, true);
    AddLocationDust(*this);
    // A new drag object is created at each load; the header notes that the scene owns it.
    dialDrag_ = new FakeDragObj(this);
    // Zero fade and no announcement: every element jumps straight to its stored state.
    ApplySafeState(0.0f, false);
    ApplyCannonState(0.0f, false);
    ApplyEdictState(false);
}

void CH2_PalaceHall::PrepareSafeCloseUp(CloseUpLoaderBase& safe)
{
    if (VertexAnimObj* door = safe.FindVertexAnimObj("OpenSafe_VAO")) {
        door->EnableMouse(false);
        // The door animation is drawn only inside x 653 to 1157 and y 362 to 764, which is 653 +
        // 504 and 362 + 402.
        door->SetClipRect(kSafeClipX, kSafeClipY, kSafeClipWidth, kSafeClipHeight);
    }
    // If the object is missing or is not an AnimSprite, glow_ is null. A found glow starts fully
    // transparent.
    glow_ = dynamic_cast<AnimSprite*>(safe.FindObject(kGlowId));
    if (glow_)
        glow_->SetAlpha(0);
}

void CH2_PalaceHall::PrepareCannonCloseUp(CloseUpLoaderBase& cannon)
{
    // Both powder animations get markers -210, -220 and -230, and neither takes mouse input.
    for (const char* id : {"PowderCannon_VAO", "PowderCannon2_VAO"})
        if (VertexAnimObj* powder = cannon.FindVertexAnimObj(id)) {
            for (int marker : kPowderMarkers)
                powder->AddMarker(marker, nullptr);
            powder->EnableMouse(false);
        }
    if (VertexAnimObj* fuse = cannon.FindVertexAnimObj("FireFuse_VAO")) {
        // The sparks marker has the same value as the first powder marker, so OnVaoMarkerEnter
        // tells them apart by animation id.
        fuse->AddMarker(kSparksMarker, nullptr);
        fuse->EnableMouse(false);
    }
}

void CH2_PalaceHall::OnCloseUpOpened(const std::string& closeUpId)
{
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp)
        return;
    if (closeUpId == kSafeCloseUp) {
        PrepareSafeCloseUp(*closeUp);
        ApplySafeState(0.0f, true);
    } else if (closeUpId == kCannonCloseUp) {
        PrepareCannonCloseUp(*closeUp);
        ApplyCannonState(0.0f, true);
    } else if (closeUpId == kEdictCloseUp) {
        ApplyEdictState(true);
    }
}

void CH2_PalaceHall::OnCloseUpClosed(const std::string& closeUpId)
{
    // Only the safe close-up holds the dial, so only its closing needs cleanup.
    if (closeUpId != kSafeCloseUp)
        return;
    // The handle and the glow went with the close-up; a drag still running must not reach them.
    if (dialDrag_ && dialDrag_->GetHandle())
        dialDrag_->StopDrag();
    // Stops the grind sound in case the close-up closed while the dial was moving.
    SetDialGrinding(false);
    handle_ = nullptr;
    glow_ = nullptr;
}

void CH2_PalaceHall::OnTimer(int timerId)
{
    if (timerId != kSafeOpenTimer)
        return;
    // Redraws the safe with a 0.25 s fade and plays its opening sound.
    ApplySafeState(0.25f, false);
    PlaySfx("CH2_PalaceHall/open_safe");
}

void CH2_PalaceHall::OnVaoFinished(VertexAnimObj* animation)
{
    const std::string id = NarrowString(animation->id);
    if (id == "OpenSafe_VAO") {
        // Releases the input block that OnSafeCatcher set when it started this animation.
        ReleaseInput();
        ApplySafeState(0.0f, false);
    } else if (id == "PowderCannon_VAO" || id == "PowderCannon2_VAO") {
        ApplyCannonState(0.0f, false);
        ReleaseInput();
    } else if (id == "DropOil_VAO") {
        // Oiling fades in over 0.5 s, and input is released once that fade is done.
        ApplyCannonState(0.5f, false);
        SetGuiLayerCountLater(0, 0.5f);
    } else if (id == "FireFuse_VAO") {
        FireCannon();
    }
}

void CH2_PalaceHall::FireCannon()
{
    using namespace palace;
    InventoryPanel* inventory = GetInventory();
    // The pipe that was hidden while the fuse burned is shown again and then used up.
    inventory->ShowHeldItem(0.25f);
    inventory->ConsumeHeldItem();
    CompleteHint(kShotObjective);
    SetSceneBool(kCannonLit, true);
    ReleaseInput();
    ApplyCannonState(0.0f, false);
    // shot_ is kept so the movie's end can skip the monolog; it is cleared in OnMonologEnd.
    shot_ = StartStoryVideoCutScene(*this, kShotMonolog, false);
    SetSceneBool(kShotSeen, true);
}

void CH2_PalaceHall::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker*, int markerId, int)
{
    CloseUpLoaderBase* cannon = OpenCloseUp(kCannonCloseUp);
    if (!cannon)
        return;
    const std::string id = NarrowString(animation->id);
    // The same three values as kPowderMarkers.
    const bool powderMarker = markerId == -210 || markerId == -220 || markerId == -230;
    // A duration of -1.0f is passed for every particle start.
    if (id == "PowderCannon_VAO" && powderMarker)
        cannon->StartParticleEffect("GunPowder01_PARTICL", -1.0f);
    else if (id == "PowderCannon2_VAO" && powderMarker)
        cannon->StartParticleEffect("GunPowder02_PARTICL", -1.0f);
    else if (id == "FireFuse_VAO" && markerId == kSparksMarker)
        cannon->StartParticleEffect("SparksFuse_PARTICL", -1.0f);
}

void CH2_PalaceHall::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace palace;
    struct Taken {
        const char16_t* item;
        const char16_t* key;
        int objective;
    };
    static constexpr Taken kSafeItems[] = {
        {u"CH2-COINS", kCoinsTaken, 208},
        {u"CH2-LETTER-M", kLetterTaken, 209},
        {u"CH2-FUSE", kFuseTaken, 210},
    };
    // The first item that matches records its key and objective, redraws the safe and returns; an
    // item not in the table falls through to the note check.
    for (const Taken& taken : kSafeItems)
        if (item == taken.item) {
            SetSceneBool(taken.key, true);
            CompleteHint(taken.objective);
            ApplySafeState(0.0f, false);
            return;
        }
    if (item == u"CH2-NOTE") {
        SetSceneBool(kNoteTaken, true);
        CompleteHint(211);
        ApplyEdictState(false);
    }
}

void CH2_PalaceHall::OnMonologBegin(int id)
{
    // The base handler runs for every monolog id before the shot check.
    KeySceneBase::OnMonologBegin(id);
    if (id != kShotMonolog)
        return;
    PlayStoryVideo(*this, kShotMovie);
    PlayAmbient(this, kShotMusic, false);
}

void CH2_PalaceHall::OnMovieFinished(MovieObj* movie)
{
    // When the shot movie ends, the monolog is asked to skip, which leads to OnMonologClosing.
    if (shot_ && GetObjectId(movie) == kShotMovie)
        shot_->RequestSkip();
}

void CH2_PalaceHall::OnMonologClosing(int id)
{
    if (id != kShotMonolog)
        return;
    // The video fades out over 0.5 s, and the cannon is redrawn behind it.
    EndStoryVideo(*this, kShotMovie, kPalaceHallMovieFadeOut);
    ApplyCannonState(0.0f, false);
}

void CH2_PalaceHall::OnMonologEnd(int id)
{
    KeySceneBase::OnMonologEnd(id);
    if (id != kShotMonolog)
        return;
    // The monolog removes itself, so the pointer is cleared here before anything can reach it.
    shot_ = nullptr;
    StopAmbient();
    PlayAmbient(this, kPalaceHallAmbient, true);
    ShowWrongItemRemark(u"BB_C2_PALACE_HALL_CRASH_DOOR", 0.0f);
}

} // namespace Zuvo
