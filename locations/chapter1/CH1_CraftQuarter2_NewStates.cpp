// The second craft street's story elements as functions of its profile keys: each routine shows
// every step done or not done, in the scene and, when its close-up is open, in the close-up.

#include "locations/chapter1/CH1_CraftQuarter2_New.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "locations/chapter1/CH1_CraftQuarter2_NewKeys.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/VaoDoors.h"

namespace Zuvo {
namespace {

// The moulds' glow in the scene, shown from kMouldsIn until the figurines are taken.
constexpr char kGlowingMoulds[] = "CH1-CraftQuarter2_incandescent-GLASS-MOULDS_f";
constexpr char kTenseMass[] = "CH1-CraftQurter2-GlassblowerCU_tense-glassy-mass_f";
constexpr char kHalfTenseMass[] = "CH1-CraftQurter2-GlassblowerCU_half-tense-glassy-mass_f";
constexpr char kAllTenseMoulds[] = "CH1-CraftQurter2-GlassblowerCU_glass-moulds-all-tense_f";
// The oven's pictures, from the glass poured in down to the moulds just put in.
constexpr const char* kOvenPictures[] = {kTenseMass, kHalfTenseMass, kAllTenseMoulds,
                                         "CH1-CraftQurter2-GlassblowerCU_glass-moulds-not-all-tense_f",
                                         "CH1-CraftQurter2-GlassblowerCU_glass-moulds-not-tense_f"};

} // namespace

// Every oven picture is hidden without fade.
void CH1_CraftQuarter2_New::HideOvenPictures(CloseUpLoaderBase* oven)
{
    for (const char* picture : kOvenPictures)
        oven->HideObject(picture, 0.0f);
}

void CH1_CraftQuarter2_New::ApplyMailboxState(float fade, bool announce)
{
    using namespace craftstreet2;
    if (announce)
        ShowRemark(u"BB_C1_CRAFTS2_MAILBOX_CU_OPEN", 0.0f);
    // The posted note shows as a patch in the scene. In the open mailbox the put and take catchers
    // swap, and the letters animation is held at its last frame.
    const bool posted = GetSceneBool(kNotePosted, false);
    if (posted)
        ShowObject("CH1-CraftQuarter2_love-letter-patch_f", fade, 0.0f);
    else
        HideObject("CH1-CraftQuarter2_love-letter-patch_f", fade, 0.0f);
    CloseUpLoaderBase* mailbox = OpenCloseUp(kMailboxCloseUp);
    if (mailbox) {
        if (posted) {
            mailbox->DisableCatcher("CATHCER_PUT_LETTER");
            mailbox->EnableCatcher("CATHCER_TAKE_LETTER");
            mailbox->ShowVertexAnimationLastFrame("LETTERS_VAO", 0.0f);
        } else {
            mailbox->EnableCatcher("CATHCER_PUT_LETTER");
            mailbox->DisableCatcher("CATHCER_TAKE_LETTER");
        }
    }
    // Taking the letter ends the mailbox: the patch shown above is hidden again, the scene's
    // catcher goes off, and an open mailbox closes.
    if (!GetSceneBool(kLetterTaken, false))
        return;
    DisableCatcher("CATCHER_CU_MAILBOX");
    HideObject("CH1-CraftQuarter2_love-letter-patch_f", fade, 0.0f);
    if (mailbox)
        CloseUpLoaderBase::Close(mailbox);
}

void CH1_CraftQuarter2_New::ApplyTanneryDoorState(float fade)
{
    using namespace craftstreet2;
    // The teleport starts off on every call and comes back only when kDoorUnlocked is set.
    DisableCatcher("CATHCER_TELEPORT_TANNERY");
    if (!GetSceneBool(kDoorUnlocked, false))
        return;
    DisableCatcher("CATCHER_CU_TANNERY_DOOR");
    EnableCatcher("CATHCER_TELEPORT_TANNERY");
    if (door_)
        door_->SetClickable(true);
    HideObject("CH1-CraftQuarter2_door_f", fade, 0.0f);
    if (CloseUpLoaderBase* closeUp = OpenCloseUp(kTanneryDoorCloseUp))
        closeUp->HideObject("CH1-CraftQuarter2-TanneryDoorCU_without-ring_f", fade);
}

void CH1_CraftQuarter2_New::ApplyGlassblowerState(float fade, bool announce)
{
    using namespace craftstreet2;
    if (announce)
        ShowWrongItemRemark(u"BB_C1_CRAFTS2_GLASSBLOWER_CU_OPEN", 0.0f);
    CloseUpLoaderBase* oven = OpenCloseUp(kOvenCloseUp);
    // The glow and the flask catcher are reset first and turned back on by the keys below, so each
    // call shows the current step whatever was shown before.
    HideObject(kGlowingMoulds, 0.0f, 0.0f);
    if (oven)
        oven->DisableCatcher("CATHCER_INSERT_TAKE_FLASK");
    const bool frameTaken = GetSceneBool(kFrameTaken, false);
    if (frameTaken)
        HideObject("CH1-CraftQuarter2_glasses-frame-patch_f", fade, 0.0f);

    // With the moulds in, the glow shows in the scene and the all-tense moulds in the oven;
    // without them, every oven picture is cleared.
    if (GetSceneBool(kMouldsIn, false)) {
        ShowObject(kGlowingMoulds, 0.0f, 0.0f);
        if (oven)
            oven->ShowObject(kAllTenseMoulds, fade);
    } else if (oven) {
        HideOvenPictures(oven);
    }

    // Glass in makes the flask catcher the only live oven catcher; without it both mass pictures
    // are hidden.
    if (GetSceneBool(kGlassIn, false)) {
        if (oven) {
            oven->ShowObject(kTenseMass, fade);
            oven->EnableCatcher("CATHCER_INSERT_TAKE_FLASK");
            oven->DisableCatcher("CATHCER_INSERT_GLASS");
        }
    } else if (oven) {
        oven->HideObject(kTenseMass, 0.0f);
        oven->HideObject(kHalfTenseMass, 0.0f);
    }

    // Taking the figurines clears the oven. The close-up is closed and its scene catcher disabled
    // only when the frame is taken too; for example, figurines taken with the frame still in place
    // leave the close-up openable but empty.
    if (!GetSceneBool(kFigurinesTaken, false))
        return;
    HideObject(kGlowingMoulds, 0.0f, 0.0f);
    if (oven) {
        oven->DisableCatcher("CATHCER_INSERT_GLASS");
        oven->DisableCatcher("CATHCER_INSERT_TAKE_FLASK");
        HideOvenPictures(oven);
    }
    if (!frameTaken)
        return;
    if (oven)
        CloseUpLoaderBase::Close(oven);
    DisableCatcher("CATCHER_CU_GLASS_BLOWER");
}

void CH1_CraftQuarter2_New::ApplyRacetrackState()
{
    using namespace craftstreet2;
    // The hippodrome teleport is off until kRatsGone is set, which also disables the entrance
    // close-up's catcher.
    DisableCatcher("CATHCER_TELEPORT_HIPPODROME");
    if (!GetSceneBool(kRatsGone, false))
        return;
    EnableCatcher("CATHCER_TELEPORT_HIPPODROME");
    DisableCatcher("CATCHER_CU_RACETRACK_ENTRANCE");
}

} // namespace Zuvo
