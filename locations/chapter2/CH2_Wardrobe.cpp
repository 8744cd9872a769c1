/*
 * Sets up the wardrobe location and routes its events. Loading plays the ambient, adds dust and
 * rebuilds each story element from its keys at zero fade. Opening a close-up re-applies the
 * element it belongs to, so the close-up matches the saved progress. The note's close-up starts
 * the comic on its first opening and marks the note read on later ones. Closing the note once it
 * is read schedules kLetterTakenTimer, which runs ApplyStewardState after the note has gone. Taken
 * items set their keys and complete their hints.
 */
#include "locations/chapter2/CH2_Wardrobe.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "locations/chapter1/LocationDust.h"
#include "locations/chapter2/CH2_WardrobeKeys.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char16_t kWardrobeAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";
constexpr float kWardrobeStep = 0.5f;

} // namespace

CH2_Wardrobe::CH2_Wardrobe(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CH2_Wardrobe::OpenCloseUp(const char* closeUpId) const
{
    // The open id is compared as a string; the result is null when another close-up or none is
    // open, so callers test it before touching close-up objects.
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH2_Wardrobe::OnSceneLoaded()
{
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kWardrobeAmbient, true);
    AddLocationDust(*this);
    ApplyCoverState(0.0f);
    ApplyStewardState(0.0f);
    ApplyDresserState(0.0f);
    // The costumes element takes no fade: it only switches its catcher off.
    ApplyCostumesState();
}

void CH2_Wardrobe::OnTimer(int timerId)
{
    if (timerId == kLetterTakenTimer)
        ApplyStewardState(kWardrobeStep);
}

void CH2_Wardrobe::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kNoteCloseUp) {
        OnNoteOpened();
        // This runs after OnNoteOpened, which on a later opening has just set the read key, so the
        // steward reflects the read note at once.
        ApplyStewardState(0.0f);
    } else if (closeUpId == kStewardCloseUp) {
        ApplyStewardState(0.0f);
    } else if (closeUpId == kDresserCloseUp) {
        ApplyDresserState(0.0f);
    }
}

void CH2_Wardrobe::OnCloseUpClosed(const std::string& closeUpId)
{
    if (closeUpId == kDresserCloseUp)
        PlaySfx("ch2_wardrobe/closed_box.ogg");
    // Closed beside the letter rather than by taking it, the note read still leaves the steward (the
    // comic's own closing of the note, before it is read, leaves the pages alone).
    if (closeUpId == kNoteCloseUp && GetSceneBool(wardrobe::kNoteRead, false))
        AddTimer(kLetterTakenTimer, kLetterTakenDelay);
}

void CH2_Wardrobe::OnNoteOpened()
{
    using namespace wardrobe;
    // On the first opening the comic key is unset, so the comic starts. Every later opening marks
    // the note read and completes its hint instead.
    if (GetSceneBool(kComicShown, false)) {
        SetSceneBool(kNoteRead, true);
        CompleteHint(133);
        return;
    }
    // The comic key is set before the comic starts, so opening the note again cannot start the
    // comic a second time.
    SetSceneBool(kComicShown, true);
    StartComic();
    // The comic plays over the wardrobe itself: the note and the steward under it close.
    for (const char* closeUpId : {kNoteCloseUp, kStewardCloseUp})
        if (CloseUpLoaderBase* closeUp = OpenCloseUp(closeUpId))
            CloseUpLoaderBase::Close(closeUp);
}

void CH2_Wardrobe::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace wardrobe;
    // Items are matched by exact id. Taking the coins uncovers the note, so the steward is
    // re-applied to enable the note's catcher.
    if (item == u"CH2-COINS") {
        SetSceneBool(kCoinsTaken, true);
        CompleteHint(132);
        ApplyStewardState(kWardrobeStep);
    } else if (item == u"CH2-SCISSORS") {
        // The scissors only complete their hint; no scene key records them.
        CompleteHint(131);
    }
}

} // namespace Zuvo
