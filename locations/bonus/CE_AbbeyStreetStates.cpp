// The abbey street's story elements as functions of its profile keys: each routine shows every step
// done or not done, in the street and, when its close-up is the open one, in the close-up.

#include "locations/bonus/CE_AbbeyStreet.h"

#include "app/ProfileVariables.h"
#include "app/SceneStep.h"
#include "hud/HoMsg.h"
#include "hud/smell/SmellTypes.h"
#include "locations/bonus/CE_AbbeyStreetKeys.h"
#include "locations/bonus/ShownObjects.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/VaoDoors.h"

namespace Zuvo {
namespace {

// The column's two light sprites in the street. They are shown and hidden together, following the
// lit flag in UpdateColumn.
constexpr char kColumnLight1[] = "CE-AbbyStreet_columlight01_f";
constexpr char kColumnLight2[] = "CE-AbbyStreet_columlight02_f";
// Runs until the censer goes out, which it never does.
constexpr float kAbbeyStreetStatesEndless = -1.0f;
// The lighting animation stands in front of everything else of the censer's close-up.
constexpr int kIgniteLayer = 1;
// Subtracted from CloseUpLoaderBase::kContentDepthBase in UpdateCenser, so the animation's depth
// key sits one step past the content base.
constexpr int kIgniteDepth = 1;

} // namespace

// Runs the censer's smell and the column door from the keys alone. The smell is offered, its cloud
// started and its source catcher enabled only while the censer is lit and smell 1 is not yet
// enabled. In every other case, including a lit censer whose smell is already enabled, the catcher
// is disabled and the cloud stopped.
void CE_AbbeyStreet::UpdateSmellAndDoor()
{
    using namespace abbeystreet;
    const bool lit = GetSceneInt(kCenserState, kCenserEmpty) == kCenserLit;
    // The street's cloud may be missing, so both uses check it.
    MagicParticleEffect_ext* cloud = FindParticleEffect(kIncenseSmell.particles);
    if (lit && !IsSmellTypeEnabled(kIncenseSmell.smellId)) {
        OfferLocationSmell(*this, kIncenseSmell);
        if (cloud)
            cloud->Start();
        EnableCatcher(kIncenseSmell.sourceCatcher);
    } else {
        DisableCatcher(kIncenseSmell.sourceCatcher);
        if (cloud)
            cloud->Stop(true);
    }

    // A lion key that was never written reads 0, which counts as incomplete. The door and the
    // teleport catcher go on only with both lions complete and go off again otherwise.
    const bool bothLions = GetSceneInt(kLionRightState, 0) == kLionComplete &&
                           GetSceneInt(kLionLeftState, 0) == kLionComplete;
    if (columnDoor_)
        columnDoor_->SetClickable(bothLions);
    EnableIn(*this, "CATHCER_TELEPORT_ABBEY", bothLions);
}

// The close-up part runs only when the censer close-up is the open one; the street part runs on
// every call. Opening the close-up makes the lighting animation ignore the mouse and puts it on
// its front layer before the remark shows.
void CE_AbbeyStreet::UpdateCenser(float fade, bool opened)
{
    using namespace abbeystreet;
    CloseUpLoaderBase* censer = OpenCloseUp(kCenserCloseUp);
    if (opened) {
        if (VertexAnimObj* ignite = censer ? censer->FindVertexAnimObj("IGNITEINCENSE_VAO") : nullptr) {
            ignite->EnableMouse(false);
            ignite->SetLayer(kIgniteLayer);
            ignite->depthKey = CloseUpLoaderBase::kContentDepthBase - kIgniteDepth;
        }
        ShowWrongItemRemark(u"BB_CE_ABBEYSTREET_CENSER_CU_OPEN", 0.0f);
    }
    // State 0 hides the myrrh and state 1 shows it, and both return early. Only state 2 goes on to
    // the lit look.
    const int state = GetSceneStep(kCenserState, kCenserEmpty, kCenserEmpty, kCenserLit);
    if (state != kCenserLit) {
        if (censer)
            ShowAll(*censer, {"CE-AbbeyStreet-CenserCU_myrrh_f"}, state == kCenserFilled, fade);
        return;
    }
    if (censer) {
        // Lit: the close-up closes after the fade, its smoke starts with no end, and the lighting
        // animation is set to its last frame. The street's catcher then goes off and its smoke
        // starts.
        CloseUpLoaderBase::CloseAfter(censer, fade);
        censer->StartParticleEffect("IGNITEINCENSESMOKE_PTC", kAbbeyStreetStatesEndless);
        censer->ShowVertexAnimationLastFrame("IGNITEINCENSE_VAO", 0.0f);
    }
    DisableCatcher("CATCHER_CU_CENSER");
    StartParticleEffect("SMOKEFROMTHECENSER_PALTICLE", kAbbeyStreetStatesEndless);
}

void CE_AbbeyStreet::UpdateColumn(float fade, bool opened)
{
    using namespace abbeystreet;
    if (opened)
        ShowRemark(u"BB_CE_ABBEYSTREET_COLUMN_CU_OPEN", 0.0f);
    // A raven placed before the lens is taken gives lit; once the lens is taken the light goes out
    // while the raven stays.
    const bool ravenPlaced = GetSceneInt(kRavenState, 0) == kRavenPlaced;
    const bool lensTaken = GetSceneInt(kColumnState, 0) == kLensTaken;
    // The raven's light shows the way into the column until the lens is out of it.
    const bool lit = ravenPlaced && !lensTaken;
    if (ravenPlaced) {
        HideObject("CE-AbbeyStreet_column-patch_f", fade, 0.0f);
        // The column close-up is closed only if it is open and its lens is already gone.
        if (CloseUpLoaderBase* column = OpenCloseUp(kColumnCloseUp); column && lensTaken)
            CloseUpLoaderBase::CloseAfter(column, fade);
    }
    if (lit)
        EnableCatcher("CATCHER_CU_COLUMN");
    else
        DisableCatcher("CATCHER_CU_COLUMN");
    ShowAll(*this, {kColumnLight1, kColumnLight2}, lit, fade);
}

// The box has three steps. At 0 its catcher stays on and nothing shows. At 1 the open patch, the
// figurine and the globe show. At 2 the figurine and the open patch stay in the street, the globe
// goes, the close-up closes and the street catcher goes off.
void CE_AbbeyStreet::UpdateDonationBox(float fade, bool opened)
{
    using namespace abbeystreet;
    if (opened)
        ShowRemark(u"BB_CE_ABBEYSTREET_DONATATIOBOX_CU_OPEN", 0.0f);
    const int state = GetSceneStep(kDonationState, kBoxClosed, kBoxClosed, kGlobeTaken);
    CloseUpLoaderBase* box = OpenCloseUp(kDonationBoxCloseUp);
    if (box) {
        // The box's click catcher is switched off from step 1 on, but it is never switched back on
        // here.
        if (state != kBoxClosed)
            box->DisableCatcher("CATHCER_DONATATIOBOX_CLICK");
        if (state == kGlobeTaken)
            CloseUpLoaderBase::CloseAfter(box, fade);
        else
            ShowAll(*box,
                    {"CE-AbbeyStreet-DonatatioBoxCU_box-open-patch_f", "inv_CE-GLOBE_o",
                     "CE-AbbeyStreet-DonatatioBoxCU_figure-monk_f"},
                    state == kBoxOpen, fade);
    }
    ShowAll(*this, {"CE-AbbeyStreet_figure-monk_f", "CE-AbbeyStreet_box-open-patch_f"}, state != kBoxClosed, fade);
    ShowAll(*this, {"CE-AbbeyStreet_GLOBE_f"}, state == kBoxOpen, fade);
    if (state == kGlobeTaken)
        DisableCatcher("CATCHER_CU_DONATATIOBOX");
}

// Completing the lion forces both parts visible, even without their own used flags. Each part
// shows by itself as soon as its flag is set, so the two can arrive in either order.
void CE_AbbeyStreet::UpdateLeftLion(float fade, bool opened)
{
    using namespace abbeystreet;
    if (opened)
        ShowRemark(u"BB_CE_ABBEYSTREET_LIONLEFT_CU_OPEN", 0.0f);
    const bool complete = GetSceneInt(kLionLeftState, 0) == kLionComplete;
    const bool crown = complete || GetSceneBool(kLionCrownUsed, false);
    const bool gerb = complete || GetSceneBool(kLionGerbUsed, false);
    if (CloseUpLoaderBase* lion = OpenCloseUp(kLeftLionCloseUp)) {
        ShowAll(*lion, {"CE-AbbeyStreet-EntranceCU_part-emblem-02_f"}, gerb, fade);
        ShowAll(*lion, {"CE-AbbeyStreet-EntranceCU_crown_f"}, crown, fade);
        if (complete) {
            // The close-up closes after twice the fade time; with a fade of 0.5 that is 1.0.
            CloseUpLoaderBase::CloseAfter(lion, 2 * fade);
            lion->DisableCatcher("CATHCER_LIONLEFT_CLICK");
        }
    }
    ShowAll(*this, {"CE-AbbeyStreet_-emblem-part_f"}, gerb, fade);
    ShowAll(*this, {"CE-AbbeyStreet_crown_f"}, crown, fade);
    if (complete)
        DisableCatcher("CATCHER_CU_ENTRANCE");
}

// Unlike the left lion, this re-enables its click catcher on every call while the paw is missing.
void CE_AbbeyStreet::UpdateRightLion(float fade, bool opened)
{
    using namespace abbeystreet;
    if (opened)
        ShowRemark(u"BB_CE_ABBEYSTREET_LIONRIGHT_CU_OPEN", 0.0f);
    const bool complete = GetSceneInt(kLionRightState, 0) == kLionComplete;
    if (CloseUpLoaderBase* lion = OpenCloseUp(kRightLionCloseUp)) {
        ShowAll(*lion, {"CE-AbbeyStreet-EntrancePawCU_paw-lion_f"}, complete, fade);
        if (complete) {
            CloseUpLoaderBase::CloseAfter(lion, 2 * fade);
            lion->DisableCatcher("CATHCER_LIONRIGHT_CLICK");
        } else {
            lion->EnableCatcher("CATHCER_LIONRIGHT_CLICK");
        }
    }
    ShowAll(*this, {"CE-AbbeyStreet_lion-paw_f"}, complete, fade);
    if (complete)
        DisableCatcher("CATCHER_CU_ENTRANCEPAW");
}

void CE_AbbeyStreet::UpdatePlaque(float fade, bool opened)
{
    using namespace abbeystreet;
    if (opened)
        ShowRemark(u"BB_CE_ABBEYSTREET_MEMORIALPLAQUE_CU_OPEN", 0.0f);
    // A flag that was never written reads as not taken, so the clover shows and its catcher is on.
    // The street's clover is only ever hidden here.
    const bool taken = GetSceneBool(kCloverTaken, false);
    if (CloseUpLoaderBase* plaque = OpenCloseUp(kPlaqueCloseUp)) {
        if (taken)
            plaque->DisableCatcher("CATHCER_CLOVER_TAKE");
        else
            plaque->EnableCatcher("CATHCER_CLOVER_TAKE");
        ShowAll(*plaque, {"CE-AbbeyStreet-MemorialPlaqueCU_clover_f"}, !taken, fade);
    }
    if (taken)
        HideObject("CE-AbbeyStreet_clover_f", fade, 0.0f);
}

void CE_AbbeyStreet::UpdateRaven(float fade, bool opened)
{
    using namespace abbeystreet;
    if (opened)
        ShowWrongItemRemark(u"BB_CE_ABBEYSTREET_RAVEN_CU_OPEN", 0.0f);
    // Placing the raven shows the crow in the close-up, closes it after twice the fade, and shows
    // the street's opened-wings and crow patches. It also switches off the close-up's click and
    // the street catcher.
    const bool placed = GetSceneInt(kRavenState, 0) == kRavenPlaced;
    if (CloseUpLoaderBase* raven = OpenCloseUp(kRavenCloseUp)) {
        ShowAll(*raven, {"CE-AbbeyStreet-Raven_crow_f"}, placed, fade);
        if (placed) {
            CloseUpLoaderBase::CloseAfter(raven, 2 * fade);
            raven->DisableCatcher("CATCHER_RAVEN_CLICK");
        }
    }
    ShowAll(*this, {"CE-AbbeyStreet_crown-wings-open-patch_f", "CE-AbbeyStreet_crow-patch_f"}, placed, fade);
    if (placed)
        DisableCatcher("CATCHER_CU_CROW");
}

} // namespace Zuvo
