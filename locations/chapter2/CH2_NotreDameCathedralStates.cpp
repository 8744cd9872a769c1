// The cathedral's story elements as functions of its profile keys: each routine shows every step done
// or not done, in the cathedral and, when its close-up is open, in the close-up; and the organ as its
// game left it.

#include "locations/chapter2/CH2_NotreDameCathedral.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "locations/chapter1/MiniGameStateLog.h"
#include "locations/chapter2/CH2_NotreDameCathedralKeys.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MiniGameSceneBase.h"

namespace Zuvo {
namespace {

bool IsDone(const char16_t* key, int doneValue)
{
    // A step counts as done only at its exact value. For example, kSpatulaUsed is done at 2, so 1
    // or 3 counts as not done.
    return GetSceneInt(key, 0) == doneValue;
}

} // namespace

void CH2_NotreDameCathedral::ApplyFrescoState(bool announce, bool scraping)
{
    using namespace notreDameCathedral;
    if (announce)
        ShowWrongItemRemark(u"BB_CH2_NOTREDAME_CATHEDRAL_FRESCO_CU", 0.0f);
    const bool ringTaken = IsDone(kRingTaken, kRingTakenValue);
    const bool paintTaken = IsDone(kSilverPaintTaken, kSilverPaintTakenValue);
    // The location's fresco catcher goes off only when both the ring and the paint are taken.
    if (ringTaken && paintTaken)
        DisableCatcher("CATCHER_Fresco_CU");
    CloseUpLoaderBase* fresco = OpenCloseUp(kFrescoCloseUp);
    if (!fresco)
        return;
    // Disabled first, so the ring stays unclickable until the spatula has been used.
    fresco->DisableCatcher("CATCHER_CLICK_RING");
    if (!IsDone(kSpatulaUsed, kSpatulaUsedValue))
        return;
    fresco->DisableCatcher("CATCHER_CLICK_FRESCO");
    fresco->EnableCatcher("CATCHER_CLICK_RING");
    // Scraping is true only for the spatula's own stroke. On any other call the plaster and dust
    // pieces vanish at once.
    if (scraping)
        FollowScraping(*fresco);
    else
        ShowFrescoScraped(*fresco);
    if (!ringTaken)
        return;
    fresco->DisableCatcher("CATCHER_CLICK_RING");
    fresco->HideObject("inv_CH2-RING_o", 0.0f);
    // The close-up closes only when the paint is taken as well as the ring.
    if (!paintTaken)
        return;
    fresco->DisableCatcher("CATCHER_CLICK_FRESCO");
    CloseUpLoaderBase::Close(fresco);
}

void CH2_NotreDameCathedral::ApplyCorpseState(bool announce)
{
    using namespace notreDameCathedral;
    if (announce)
        ShowRemark(u"BB_CH2_NOTREDAME_CATHEDRAL_CORPSE_CU", 0.0f);
    // Until the letter is read, the corpse keeps its catcher.
    if (!IsDone(kLetterRead, kLetterReadValue))
        return;
    DisableCatcher("CATCHER_Corpse_CU");
    if (CloseUpLoaderBase* corpse = OpenCloseUp(kCorpseCloseUp))
        CloseUpLoaderBase::Close(corpse);
}

void CH2_NotreDameCathedral::ApplyLetterState(bool announce)
{
    using namespace notreDameCathedral;
    if (announce)
        ShowWrongItemRemark(u"BB_CH2_NOTREDAME_CATHEDRAL_CORPSE_CU_LETTER_CU", 0.0f);
    if (!IsDone(kLetterRead, kLetterReadValue))
        return;
    HideObject("CH2-NotreDameCathedral_letter-l-patch_f", 0.0f, 0.0f);
    // Runs only while the letter close-up is showing. After closing it, ApplyCorpseState disables
    // the location's corpse catcher.
    if (CloseUpLoaderBase* letter = OpenCloseUp(kLetterCloseUp)) {
        letter->DisableCatcher("CATCHER_CLICK_LETTER");
        CloseUpLoaderBase::Close(letter);
        ApplyCorpseState(false);
    }
}

void CH2_NotreDameCathedral::ApplyOrganState()
{
    using namespace notreDameCathedral;
    // Global keys written by the organ game and read back on every load.
    const bool noteRead = GetGlobalBool(kOrganNoteRead, false);
    const bool itemTaken = GetGlobalBool(kOrganItemTaken, false);
    if (noteRead)
        HideObject("CH2-NotreDameCathedral_without-paper-patch_f", 0.0f, 0.0f);
    // The hint and the organ catcher are finished only when both the note is read and the item is
    // taken.
    if (noteRead && itemTaken) {
        CompleteHint(183);
        DisableCatcher("CATCHER_Organ_MG");
    }
    if (GetGlobalBool(kOrganButtonInserted, false)) {
        CompleteHint(182);
        HideObject("CH2-NotreDameCathedral_withfout-organ-button-patch_f", 0.0f, 0.0f);
    }
    // This is the same letter patch that ApplyLetterState hides once the letter is read.
    if (itemTaken)
        HideObject("CH2-NotreDameCathedral_letter-l-patch_f", 0.0f, 0.0f);
    if (GetGlobalBool(kOrganNoteInserted, false)) {
        CompleteHint(181);
        HideObject("CH2-NotreDameCathedral_without-note-patch_f", 0.0f, 0.0f);
    }
    // The niche opens only when the stored state is kFinishedOpen.
    if (MiniGameSceneBase::StoredState(kOrganGameState) == MiniGameSceneBase::kFinishedOpen)
        HideObject("CH2-NotreDameCathedral_close-niche-patch_f", 0.0f, 0.0f);
    // The first load that finds the game won comes from the game itself.
    if (LogMiniGameState(kOrganGame))
        SetSceneBool(kLoadedFromGame, true);
}

} // namespace Zuvo
