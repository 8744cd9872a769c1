/*
 * Sets up the cathedral and routes its load, close-up and pickup events to the state routines. On
 * load it starts the looping interior ambience, adds dust, rebuilds the fresco, corpse and letter
 * from the scene keys, offers the incense smell and shows the organ game's results. Opening a
 * close-up reapplies only that close-up's state, with its remark.
 */
#include "locations/chapter2/CH2_NotreDameCathedral.h"

#include "app/ProfileVariables.h"
#include "locations/chapter1/LocationDust.h"
#include "locations/chapter1/LocationSmell.h"
#include "locations/chapter2/CH2_NotreDameCathedralKeys.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char16_t kNotreDameCathedralAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";

} // namespace

CH2_NotreDameCathedral::CH2_NotreDameCathedral(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CH2_NotreDameCathedral::OpenCloseUp(const char* closeUpId) const
{
    // Returns the current close-up only when its id matches, so the state routines touch close-up
    // objects only while that close-up is showing.
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH2_NotreDameCathedral::OnSceneLoaded()
{
    using namespace notreDameCathedral;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kNotreDameCathedralAmbient, true);
    AddLocationDust(*this);
    ApplyFrescoState(false);
    ApplyCorpseState(false);
    ApplyLetterState(false);
    OfferLocationSmell(*this, kIncenseSmell);
    ApplyOrganState();
}

void CH2_NotreDameCathedral::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kFrescoCloseUp)
        ApplyFrescoState(true);
    else if (closeUpId == kLetterCloseUp)
        ApplyLetterState(true);
    else if (closeUpId == kCorpseCloseUp)
        ApplyCorpseState(true);
}

void CH2_NotreDameCathedral::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace notreDameCathedral;
    // Only the silver paint counts. Its flag is saved before ApplyFrescoState, which needs it to
    // decide whether the fresco close-up can close.
    if (item != u"CH1-SILVER-PAINT")
        return;
    CompleteHint(178);
    SetSceneInt(kSilverPaintTaken, kSilverPaintTakenValue);
    ApplyFrescoState(false);
}

} // namespace Zuvo
