/*
 * Builds the library from its profile keys on each load, through the Apply*State methods, then
 * logs the book mini-game's state and applies its passage. Opening the book, case or model
 * close-up redraws that element with announce set. Taking the bookmark or the letter writes its
 * key and redraws with a fade. The towers timer ends the input block and redraws the model.
 */
#include "locations/chapter2/CH2_Library.h"

#include "app/ProfileVariables.h"
#include "locations/chapter1/LocationDust.h"
#include "locations/chapter1/MiniGameStateLog.h"
#include "locations/chapter2/CH2_LibraryKeys.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char16_t kLibraryAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";
constexpr float kLibraryStep = 0.25f;

} // namespace

CH2_Library::CH2_Library(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CH2_Library::OpenCloseUp(const char* closeUpId) const
{
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH2_Library::OnSceneLoaded()
{
    using namespace library;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kLibraryAmbient, true);
    AddLocationDust(*this);
    // Load passes no fade and announce false; only OnCloseUpOpened passes announce true.
    ApplyBookState(0.0f, false);
    ApplyCaseState(0.0f, false);
    ApplyModelState(0.0f, false);
    LogMiniGameState(kBookGame);
    ApplyBookGamePassage();
}

void CH2_Library::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kBookCloseUp)
        ApplyBookState(0.0f, true);
    else if (closeUpId == kCaseCloseUp)
        ApplyCaseState(0.0f, true);
    else if (closeUpId == kModelCloseUp)
        ApplyModelState(0.0f, true);
}

void CH2_Library::OnTimer(int timerId)
{
    // Only the towers timer is handled: input is released before the model is redrawn with a fade.
    if (timerId != kTowersInTimer)
        return;
    ReleaseInput();
    ApplyModelState(kLibraryStep, false);
}

void CH2_Library::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace library;
    if (item == u"CH2-BOOKMARK") {
        CompleteHint(196);
        SetSceneBool(kBookmarkTaken, true);
        ApplyBookState(kLibraryStep, false);
    } else if (item == u"CH2-LETTER-E") {
        CompleteHint(193);
        // The case keeps a single int state rather than bools; taking the letter sets it to
        // kLetterTaken before the redraw.
        SetSceneInt(kCaseState, kLetterTaken);
        ApplyCaseState(kLibraryStep, false);
    }
}

} // namespace Zuvo
