/*
 * Builds the abbey street from its profile keys and reacts to its timers, animations and taken
 * items. On load it plays the ambient, creates the column door, starts the cut-scene on the first
 * visit and runs every Update routine with no fade. Opening a close-up reruns only that close-up's
 * routine with opened set. The raven's lights run as a chain of two timers that ends by releasing
 * input and updating raven and column. The censer's lighting animation is followed through its
 * markers, which throw sparks, and its end, which shows the lit censer and updates smell and door.
 */
#include "locations/bonus/CE_AbbeyStreet.h"

#include "app/ProfileVariables.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/bonus/CE_AbbeyStreetKeys.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/VaoDoors.h"

namespace Zuvo {
namespace {

// Animation name handed to VaoDoors for the column door.
constexpr char16_t kAbbeyStreetDoorAnimation[] = u"AbbeyStreetColumnDoor";
constexpr int kAbbeyStreetDoorLayer = 12;

constexpr char kIgniteAnimation[] = "IGNITEINCENSE_VAO";
constexpr float kSparkSeconds = 0.7f;
constexpr float kLightsFade = 0.5f;
constexpr float kRavenSettleDelay = 1.25f;
constexpr float kAbbeyStreetStep = 0.25f;
constexpr float kCenserFade = 0.5f;
constexpr float kAbbeyStreetReleaseDelay = 0.5f;

// Objective ids handed to CompleteHint when the lens or the globe is taken.
constexpr int kAbbeyStreetLensObjective = 414;
constexpr int kGlobeObjective = 419;

} // namespace

CE_AbbeyStreet::CE_AbbeyStreet(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CE_AbbeyStreet::OpenCloseUp(const char* closeUpId) const
{
    // The id is compared by content, and the result is null when no close-up or another one is
    // open.
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CE_AbbeyStreet::OnSceneLoaded()
{
    using namespace abbeystreet;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kStreetAmbient, true);
    // The door comes back closed on every visit; once both lions are complete it only opens to the
    // pointer and lets the player through.
    columnDoor_ = new VaoDoors(this, kAbbeyStreetDoorAnimation, kAbbeyStreetDoorLayer, FindObject("CATHCER_TELEPORT_ABBEY"), nullptr);
    // A missing key counts as not seen, so the cut-scene runs on the first visit.
    if (!GetSceneBool(kGastonSeen, false))
        StartGastonCutScene();

    // A zero fade and opened false show every state at once without remarks.
    UpdateSmellAndDoor();
    UpdateCenser(0.0f, false);
    UpdateColumn(0.0f, false);
    UpdateDonationBox(0.0f, false);
    UpdateLeftLion(0.0f, false);
    UpdateRightLion(0.0f, false);
    UpdatePlaque(0.0f, false);
    UpdateRaven(0.0f, false);
}

void CE_AbbeyStreet::OnCloseUpOpened(const std::string& closeUpId)
{
    using Update = void (CE_AbbeyStreet::*)(float, bool);
    struct Opened {
        const char* closeUp;
        Update update;
    };
    // Close-ups not in this table reopen without any update; the first matching id runs and stops
    // the search.
    static constexpr Opened kRoutines[] = {
        {kCenserCloseUp, &CE_AbbeyStreet::UpdateCenser},
        {kColumnCloseUp, &CE_AbbeyStreet::UpdateColumn},
        {kDonationBoxCloseUp, &CE_AbbeyStreet::UpdateDonationBox},
        {kLeftLionCloseUp, &CE_AbbeyStreet::UpdateLeftLion},
        {kRightLionCloseUp, &CE_AbbeyStreet::UpdateRightLion},
        {kPlaqueCloseUp, &CE_AbbeyStreet::UpdatePlaque},
        {kRavenCloseUp, &CE_AbbeyStreet::UpdateRaven},
    };
    for (const Opened& opened : kRoutines)
        if (closeUpId == opened.closeUp) {
            (this->*opened.update)(0.0f, true);
            return;
        }
}

void CE_AbbeyStreet::OnTimer(int timerId)
{
    if (timerId == kColumnLightsTimer) {
        // The lights fade in now and the settled step follows 1.25 s later; input is then released
        // 0.5 s after that.
        AddTimer(kRavenSettledTimer, kRavenSettleDelay);
        ShowObject("CE-AbbyStreet_columlight01_f", kLightsFade, 0.0f);
        ShowObject("CE-AbbyStreet_columlight02_f", kLightsFade, 0.0f);
    } else if (timerId == kRavenSettledTimer) {
        SetGuiLayerCountLater(0, kAbbeyStreetReleaseDelay);
        UpdateRaven(kAbbeyStreetStep, false);
        UpdateColumn(kAbbeyStreetStep, false);
    }
}

void CE_AbbeyStreet::OnVaoFinished(VertexAnimObj* animation)
{
    CloseUpLoaderBase* censer = OpenCloseUp(kCenserCloseUp);
    // Only the lighting animation of the open censer close-up counts; any other, or one ending
    // after the close-up has closed, is ignored.
    if (!censer || animation != censer->FindVertexAnimObj(kIgniteAnimation))
        return;
    // Releases the input that lighting the censer blocked.
    SetGuiLayerCountLater(0, kAbbeyStreetReleaseDelay);
    UpdateCenser(kCenserFade, false);
    UpdateSmellAndDoor();
}

void CE_AbbeyStreet::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker*, int markerId, int)
{
    CloseUpLoaderBase* censer = OpenCloseUp(kCenserCloseUp);
    if (!censer || animation != censer->FindVertexAnimObj(kIgniteAnimation))
        return;
    // Sparks come only at the markers that lighting the censer added before playing.
    for (int spark : kFlintSparkMarkers)
        if (markerId == spark)
            censer->StartParticleEffect("IGNITEINCENSESPARK_PTC", kSparkSeconds);
}

void CE_AbbeyStreet::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace abbeystreet;
    if (item == u"CE-LENS") {
        CompleteHint(kAbbeyStreetLensObjective);
        // The new state is stored before the update so the routine shows the taken lens.
        SetSceneInt(kColumnState, kLensTaken);
        UpdateColumn(kAbbeyStreetStep, false);
    } else if (item == u"CE-GLOBE") {
        CompleteHint(kGlobeObjective);
        SetSceneInt(kDonationState, kGlobeTaken);
        UpdateDonationBox(kAbbeyStreetStep, false);
    }
}

} // namespace Zuvo
