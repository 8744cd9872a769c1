// Jaque Frois's workshop's story elements as functions of its profile keys: Jaque's figure with the
// one catcher he answers on, the newspaper and the nightingale choir, in the scene and, when their
// close-up is open, in the close-up.

#include "locations/chapter2/CH2_JaqueFroisWorkshop.h"

#include "app/ProfileVariables.h"
#include "locations/chapter2/CH2_JaqueFroisWorkshopKeys.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char kBrush[] = "CH2-JaqueFroisWorkshop_brush-patch_f";
constexpr char kChoirWithout[] = "CH2-JaqueFroisWorkshop_nightingale-patch_f";
constexpr char kChoirSun[] = "CH2-JaqueFroisWorkshop_sun-patch_f";
// Enabled only between taking the brush and seeing the large view.
constexpr char kLargeOpener[] = "CATCHER_CLOSEUP_NEWSPAPER_LARGE";

} // namespace

void CH2_JaqueFroisWorkshop::HideJaque()
{
    // Hides every part instantly; callers then show only the parts the current state or line
    // needs.
    for (const char* id : kJaqueParts)
        HideObject(id, 0.0f, 0.0f);
}

void CH2_JaqueFroisWorkshop::ApplyJaqueState()
{
    using namespace jaque;
    // Starts from a blank state: every progress catcher is off. Each flag, in story order, then
    // enables its next catcher and disables the one before. The first-talk catcher changes only
    // once the first talk is over.
    for (const char* id : {"CATHCER_CLICK_JACK_INSERT_SCHEME", "CATHCER_CLICK_JACK_INSERT_OBJECTS",
                           "CATHCER_CLICK_JACK_TAKE_KEY", "CATHCER_CLICK_JACK_TAKE_POSTCARD"})
        DisableCatcher(id);
    // Jaque is rebuilt from only the idle hand, so parts from an earlier step cannot stay visible.
    HideJaque();
    ShowObject("HandIdle", 0.0f, 0.0f);
    if (GetSceneBool(kFirstTalkOver, false)) {
        DisableCatcher("CATHCER_CLICK_JACK_FIRST_CLICK");
        EnableCatcher("CATHCER_CLICK_JACK_INSERT_SCHEME");
    }
    if (GetSceneBool(kSchemeHandedOver, false)) {
        DisableCatcher("CATHCER_CLICK_JACK_INSERT_SCHEME");
        EnableCatcher("CATHCER_CLICK_JACK_TAKE_POSTCARD");
        HideObject("HandIdle", 0.0f, 0.0f);
        ShowObject("TakeLock", 0.0f, 0.0f);
        // Shown at its last frame, so a revisit shows the rubbing already taken without replaying
        // it.
        ShowVertexAnimationLastFrame("TakeLock", 0.0f);
    }
    if (GetSceneBool(kPostcardTaken, false)) {
        DisableCatcher("CATHCER_CLICK_JACK_TAKE_POSTCARD");
        EnableCatcher("CATHCER_CLICK_JACK_INSERT_OBJECTS");
        HideObject("TakeLock", 0.0f, 0.0f);
        ShowObject("HandIdle", 0.0f, 0.0f);
    }
    const bool ticket = GetSceneBool(kTicketHandedOver, false);
    const bool suit = GetSceneBool(kSuitHandedOver, false);
    // A single handed item shows the hand holding it; for example, ticket true and suit false
    // shows TicketHand in place of HandIdle.
    if (ticket && !suit) {
        HideObject("HandIdle", 0.0f, 0.0f);
        ShowObject("TicketHand", 0.0f, 0.0f);
    } else if (suit && !ticket) {
        HideObject("HandIdle", 0.0f, 0.0f);
        ShowObject("SuitHand1", 0.0f, 0.0f);
        ShowObject("SuitHand2", 0.0f, 0.0f);
    }
    // Only with both items handed over does the objects catcher close. kKeyTaken then chooses
    // between offering the key and the final idle.
    if (!ticket || !suit)
        return;
    HideObject("HandIdle", 0.0f, 0.0f);
    DisableCatcher("CATHCER_CLICK_JACK_INSERT_OBJECTS");
    if (!GetSceneBool(kKeyTaken, false)) {
        for (const char* id : {"GiveKey1", "GiveKey2"}) {
            ShowObject(id, 0.0f, 0.0f);
            // The last frame keeps the key held out on every visit until it is taken.
            ShowVertexAnimationLastFrame(id, 0.0f);
        }
        EnableCatcher("CATHCER_CLICK_JACK_TAKE_KEY");
    } else {
        ShowObject("FinalIdle1", 0.0f, 0.0f);
        ShowObject("FinalIdle2", 0.0f, 0.0f);
        DisableCatcher("CATHCER_CLICK_JACK_TAKE_KEY");
    }
}

void CH2_JaqueFroisWorkshop::ApplyNewspaperState(float fade)
{
    using namespace jaque;
    // The close-up's catchers are reset first and then enabled by the flags. Taking the brush
    // enables the large opener, and seeing the large view swaps it for the plain click.
    CloseUpLoaderBase* newspaper = OpenCloseUp(kNewspaperCloseUp);
    if (newspaper) {
        newspaper->DisableCatcher(kLargeOpener);
        newspaper->DisableCatcher("CATHCER_CLICK");
    }
    if (GetSceneBool(kBrushTaken, false)) {
        // The scene's brush patch is hidden whether or not the close-up is open.
        HideObject(kBrush, fade, 0.0f);
        if (newspaper)
            newspaper->EnableCatcher(kLargeOpener);
    }
    if (GetSceneBool(kLargeNewspaperSeen, false) && newspaper) {
        newspaper->DisableCatcher(kLargeOpener);
        newspaper->EnableCatcher("CATHCER_CLICK");
    }
}

void CH2_JaqueFroisWorkshop::ApplyNightingaleState(float fade)
{
    using namespace jaque;
    CloseUpLoaderBase* choir = OpenCloseUp(kChoirCloseUp);
    // The take-sun catcher starts off and is enabled only once the nightingale is in.
    if (choir)
        choir->DisableCatcher("CATHCER_CLICK_TAKE_SUN");
    if (GetSceneBool(kNightingaleIn, false)) {
        HideObject(kChoirWithout, fade, 0.0f);
        ShowObject(kChoirSun, fade, 0.0f);
        if (choir) {
            choir->DisableCatcher("CATHCER_CLICK_INSERT_NIGHTINGALE");
            choir->EnableCatcher("CATHCER_CLICK_TAKE_SUN");
            choir->HideObject("CH2-JaqueFroisWorkshop-NightingaleChoirCU_birds-patch_f", fade);
            // The song and the sun are shown at their last frames, so the finished choir appears
            // without replaying.
            choir->ShowVertexAnimationLastFrame("SingingBirds", 0.0f);
            choir->ShowVertexAnimationLastFrame("Sun", 0.0f);
        }
    } else {
        HideObject(kChoirSun, fade, 0.0f);
    }
    // Once the sun is taken, the choir can no longer be opened from the scene, both patches go,
    // and an open choir close-up is closed.
    if (!GetSceneBool(kSunTaken, false))
        return;
    DisableCatcher("CATCHER_CLOSEUP_NIGHTINGALE_CHOIR");
    HideObject(kChoirWithout, fade, 0.0f);
    HideObject(kChoirSun, fade, 0.0f);
    if (choir)
        CloseUpLoaderBase::Close(choir);
}

} // namespace Zuvo
