// The library's story elements as functions of its profile keys: each routine shows every step done
// or not done, in the library and, when its close-up is open, in the close-up.

#include "locations/chapter2/CH2_Library.h"

#include "app/ProfileVariables.h"
#include "app/SceneStep.h"
#include "hud/HoMsg.h"
#include "locations/chapter1/PickUpOffer.h"
#include "locations/chapter2/CH2_LibraryKeys.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MiniGameSceneBase.h"

namespace Zuvo {
namespace {

// Object id offered as a pickup in the book close-up. The offer is active only while the book is
// open and the bookmark is not yet taken.
constexpr char kLibraryStatesBookmark[] = "inv_CH2-BOOKMARK_o";
constexpr char kLetterE[] = "inv_CH2-LETTER-E_o";

// The model with its towers: the gaps filled and the grate aside.
void ShowTowersIn(CloseUpLoaderBase& model, float fade)
{
    // Shared by the towers-in and opener-taken steps. The grate is placed directly at the aside
    // position, the same point the animated move in OnModelClick ends at.
    for (const char* gap : CH2_Library::kTowerGaps)
        model.HideObject(gap, fade);
    if (BaseGameObj* grate = model.FindObject(CH2_Library::kGrate))
        grate->SetPos(CH2_Library::kGrateAsideX, CH2_Library::kGrateAsideY);
}

} // namespace

// Each call rebuilds the whole book look from kBookOpened, kBookmarkTaken, kNoteRead and
// kComicShown, so it can follow a change to any one of these flags.
void CH2_Library::ApplyBookState(float fade, bool announce)
{
    using namespace library;
    if (announce)
        ShowRemark(u"BB_CH2_LIBRARY_BOOK_CU_OPEN", 0.0f);
    // Null when another close-up is showing. In that case only the location's patches and catchers
    // change.
    CloseUpLoaderBase* book = OpenCloseUp(kBookCloseUp);
    // The note's close-up opens only by itself, when the comic is over.
    if (book)
        book->DisableCatcher("CATCHER_CU_MOLIEREBOOK_CU_NOTES");
    const bool opened = GetSceneBool(kBookOpened, false);
    const bool bookmarkTaken = GetSceneBool(kBookmarkTaken, false);
    const bool noteRead = GetSceneBool(kNoteRead, false);
    if (opened) {
        // Once the note is read, the comic catcher and the note paper go away in the close-up, and
        // the paper patch goes away in the location.
        if (noteRead) {
            if (book) {
                book->DisableCatcher("CATHCER_MOLIEREBOOK_CLICK_OPEN_COMIX");
                book->HideObject("CH2-Library-MoliereBookCU_note-paper_f", fade);
                book->HideObject("TEXT_1", fade);
            }
            HideObject("CH2-Library_note-paper-patch_f", fade, 0.0f);
        } else if (book) {
            book->EnableCatcher("CATHCER_MOLIEREBOOK_CLICK_OPEN_COMIX");
        }
        if (bookmarkTaken)
            HideObject("CH2-Library_bookmark-patch_f", fade, 0.0f);
        if (book) {
            book->DisableCatcher("CATHCER_MOLIEREBOOK_CLICK");
            book->HideObject("CH2-Library-MoliereBookCU_localization-patch_f", fade);
            book->HideObject("CH2-Library-MoliereBookCU_close-book-patch_f", fade);
        }
        // With both the bookmark and the note done, the close-up closes after the fade and the
        // location's book catcher is disabled.
        if (bookmarkTaken && noteRead) {
            if (book)
                CloseUpLoaderBase::CloseAfter(book, fade);
            DisableCatcher("CATCHER_CU_MOLIEREBOOK");
        }
        HideObject("CH2-Library_close-book-patch_f", fade, 0.0f);
    } else if (book) {
        book->DisableCatcher("CATHCER_MOLIEREBOOK_CLICK_OPEN_COMIX");
        book->EnableCatcher("CATHCER_MOLIEREBOOK_CLICK");
    }
    // The bookmark lies inside: it cannot be taken through the closed cover.
    if (book)
        OfferPickUp(*book, kLibraryStatesBookmark, opened && !bookmarkTaken);
    // The comic-shown flag alone turns the comic catcher off, overriding the enable above, so the
    // comic cannot replay even while kNoteRead is still false.
    if (GetSceneBool(kComicShown, false) && book)
        book->DisableCatcher("CATHCER_MOLIEREBOOK_CLICK_OPEN_COMIX");
}

void CH2_Library::ApplyCaseState(float fade, bool announce)
{
    using namespace library;
    if (announce)
        ShowRemark(u"BB_CH2_LIBRARY_PARISHISTORY_CU_OPEN", 0.0f);
    CloseUpLoaderBase* glassCase = OpenCloseUp(kCaseCloseUp);
    // Read with kCaseClosed as the default and the range kCaseClosed to kLetterTaken.
    const int state = GetSceneStep(kCaseState, kCaseClosed, kCaseClosed, kLetterTaken);
    // The letter lies behind the glass until the case is open.
    if (glassCase)
        OfferPickUp(*glassCase, kLetterE, state == kCaseOpen);
    if (state == kCaseClosed) {
        if (glassCase) {
            glassCase->DisableCatcher("CATCHER_CU_PARISHISTORY_CU_NOTES");
            glassCase->EnableCatcher("CATHCER_PARISHISTORY_CLICK");
        }
        return;
    }
    // Any value other than the named steps leaves everything unchanged.
    if (state != kCaseOpen && state != kLetterTaken)
        return;
    // The open step and the letter-taken step share this look: the cover is gone and the notes
    // catcher is active.
    if (glassCase) {
        glassCase->EnableCatcher("CATCHER_CU_PARISHISTORY_CU_NOTES");
        glassCase->DisableCatcher("CATHCER_PARISHISTORY_CLICK");
        glassCase->HideObject("CH2-Library-ParisHistoryCU_close-cover_f", fade);
    }
    HideObject("CH2-Library_close-cover-patch_f", fade, 0.0f);
    // Only step 2 also removes the letter from the location.
    if (state == kLetterTaken)
        HideObject("CH2-Library_letter-e-patch_f", fade, 0.0f);
}

void CH2_Library::ApplyModelState(float fade, bool announce)
{
    using namespace library;
    if (announce)
        ShowRemark(u"BB_CH2_LIBRARY_MODEL_CU_OPEN", 0.0f);
    CloseUpLoaderBase* model = OpenCloseUp(kModelCloseUp);
    // Read with kTowersMissing as the default and the range kTowersMissing to kOpenerTaken.
    switch (GetSceneStep(kModelState, kTowersMissing, kTowersMissing, kOpenerTaken)) {
    case kTowersMissing:
        if (model) {
            model->EnableCatcher("CATHCER_VERSAILLESMODEL_CU_CLICK");
            model->DisableCatcher("CATHCER_VERSAILLESMODEL_CU_ITEM_TAKE");
        }
        break;
    // The towers are in, so the next click takes the opener. The towers-in click is off so the
    // towers cannot be inserted twice.
    case kTowersIn:
        if (model) {
            model->EnableCatcher("CATHCER_VERSAILLESMODEL_CU_ITEM_TAKE");
            model->DisableCatcher("CATHCER_VERSAILLESMODEL_CU_CLICK");
            ShowTowersIn(*model, fade);
        }
        HideObject("CH2-Library_close-castle-patch_f", fade, 0.0f);
        break;
    // Everything is done: the close-up closes at once and the location's model catcher is
    // disabled, so the model cannot be opened again.
    case kOpenerTaken:
        if (model) {
            model->DisableCatcher("CATHCER_VERSAILLESMODEL_CU_CLICK");
            ShowTowersIn(*model, fade);
            CloseUpLoaderBase::Close(model);
        }
        HideObject("CH2-Library_close-castle-patch_f", fade, 0.0f);
        HideObject("CH2-Library_opener-card-box-patch_f", fade, 0.0f);
        DisableCatcher("CATCHER_CU_VERSAILLESMODEL");
        break;
    default:
        break;
    }
}

void CH2_Library::ApplyBookGamePassage()
{
    using namespace library;
    // The passage follows the book game's stored state: disabled once the game is solved, enabled
    // while it is unstarted or being played.
    switch (MiniGameSceneBase::StoredGameState(kBookGame)) {
    case MiniGameSceneBase::kSolved:
        DisableCatcher("CATHCER_TELEPORT_MG");
        break;
    case MiniGameSceneBase::kPlaying:
    case MiniGameSceneBase::kNotStarted:
        EnableCatcher("CATHCER_TELEPORT_MG");
        break;
    default:
        // The frame's other end states leave the passage as the description sets it.
        break;
    }
}

} // namespace Zuvo
