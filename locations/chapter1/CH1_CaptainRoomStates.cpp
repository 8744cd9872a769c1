// The cabin shown from its profile keys: the captain's pose and the one click zone on him that his
// story has come to, the chest, and the smell he leaves behind.

#include "locations/chapter1/CH1_CaptainRoom.h"

#include "app/ProfileVariables.h"
#include "hud/smell/SmellCatcher.h"
#include "hud/smell/SmellTypes.h"
#include "locations/chapter1/CH1_CaptainRoomKeys.h"
#include "locations/chapter1/LocationSmell.h"
#include "objects/MagicParticleEffect_ext.h"

#include <string_view>

namespace Zuvo {
namespace {

// The click zones on the captain, one for each step of his story, and zones of the description that
// no step uses.
constexpr const char* kCaptainZones[] = {
    "CATHCER_CLICK_CAP_1",
    "CATHCER_CLICK_CAP_TAKE_LETTER",
    "CATHCER_CLICK_CAP_NEAD_ANS_LETTER",
    "CATHCER_CLICK_IS_DEAD",
    "CATHCER_CLICK_CAP_OPENNED_CASKET",
    "CATHCER_CLICK_CAP_NEAD_DIAMOND",
    "CATHCER_CLICK_CAP_TAKE_PATENT",
    "CATHCER_CLICK_CAP_IDLE_AFTER_TAKE_SMELL",
};

struct CaptainLook {
    bool holdsLetter;
    const char* zone;
    bool chestOpen;
};

// A state past the waiting one is shown as answered, as the smell reads it.
CaptainLook LookOf(int state)
{
    using namespace cabin;
    switch (state) {
    case kFirstVisit:
        return {false, "CATHCER_CLICK_CAP_1", false};
    case kLetterOffered:
        return {true, "CATHCER_CLICK_CAP_TAKE_LETTER", false};
    case kAwaitingAnswer:
        return {false, "CATHCER_CLICK_CAP_NEAD_ANS_LETTER", false};
    default:
        return {false, "CATHCER_CLICK_IS_DEAD", true};
    }
}

} // namespace

void CH1_CaptainRoom::ApplyCaptainState(float fadeTime)
{
    using namespace cabin;
    HideObject("CH1-CaptainRoom_zapl_f", 0.0f, 0.0f);
    HideObject("CH1-CaptainRoom_zapl1_f", 0.0f, 0.0f);
    const CaptainLook look = LookOf(CaptainStep());
    if (look.holdsLetter) {
        ShowObject("CAPTAIN_LETER_VAO", fadeTime, 0.0f);
        HideObject("CAPTAIN_IDLE_VAO", fadeTime, 0.0f);
    } else {
        HideObject("CAPTAIN_LETER_VAO", fadeTime, 0.0f);
        ShowObject("CAPTAIN_IDLE_VAO", fadeTime, 0.0f);
    }
    HideObject("CAPTAIN_PATENT_VAO", fadeTime, 0.0f);
    for (const char* zone : kCaptainZones) {
        if (std::string_view(zone) == look.zone)
            EnableCatcher(zone);
        else
            DisableCatcher(zone);
    }
    if (look.chestOpen)
        HideObject("CH1-CaptainRoom_close-chest_f", fadeTime, 0.0f);
}

void CH1_CaptainRoom::ApplySmellState()
{
    using namespace cabin;
    if (IsSmellTypeEnabled(kCabinSmell.smellId) || CaptainStep() >= kSmellFree) {
        OfferLocationSmell(*this, kCabinSmell);
        return;
    }
    // Not yet: the catcher knows where the smell will come from, but nothing shows it.
    DisableCatcher(kCabinSmell.sourceCatcher);
    if (SmellCatcher* catcher = GetSmellCatcher())
        catcher->AddSmellSource(FindObject(kCabinSmell.sourceCatcher));
    if (MagicParticleEffect_ext* particles = FindParticleEffect(kCabinSmell.particles))
        particles->Stop(true);
}

} // namespace Zuvo
