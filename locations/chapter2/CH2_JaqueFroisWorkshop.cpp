/*
 * Sets up the workshop on each load and reacts to close-ups opening and closing, animations ending
 * or entering markers, and items being taken. Each handler writes scene bools and then calls the
 * Apply*State methods, which redraw each story element from those bools. On load, Jaque's body
 * gets the effect marker, and the first time playback enters it his parts are attached to it;
 * jaqueAttached_ guards this and is reset on each load. The choir close-up's SingingBirds
 * animation uses the same marker id: entering it plays the sun, and its end consumes the held
 * nightingale and records it.
 */
#include "locations/chapter2/CH2_JaqueFroisWorkshop.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/LocationDust.h"
#include "locations/chapter2/CH2_JaqueFroisWorkshopKeys.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char16_t kJaqueFroisWorkshopAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";
constexpr char kBody[] = "BodyIdle";
constexpr char kSpeechAboutLock[] = "JaqueFroiSpeakAboutLock";
constexpr char kSingingBirds[] = "SingingBirds";
constexpr float kJaqueFroisWorkshopStep = 0.25f;
constexpr float kSpeechFade = 0.2f;

} // namespace

CH2_JaqueFroisWorkshop::CH2_JaqueFroisWorkshop(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CH2_JaqueFroisWorkshop::OpenCloseUp(const char* closeUpId) const
{
    // Null whenever a different close-up, or none, is open, so callers touch close-up objects only
    // while that close-up is showing.
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH2_JaqueFroisWorkshop::OnSceneLoaded()
{
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kJaqueFroisWorkshopAmbient, true);
    AddLocationDust(*this);
    // Reset on every load, so the body's next marker entry attaches the parts again for this
    // visit.
    jaqueAttached_ = false;
    // Without this marker, OnVaoMarkerEnter never sees kEffectMarker on the body and Jaque's parts
    // never follow it.
    if (VertexAnimObj* body = FindVertexAnimObj(kBody))
        body->AddMarker(kEffectMarker, nullptr);
    // Zero fade, so on entry each element appears already in its state rather than fading in.
    ApplyNewspaperState(0.0f);
    ApplyNightingaleState(0.0f);
    ApplyJaqueState();
}

void CH2_JaqueFroisWorkshop::OnCloseUpOpened(const std::string& closeUpId)
{
    using namespace jaque;
    if (closeUpId == kNewspaperCloseUp) {
        // The opening remark repeats until both the brush is taken and the large view has been
        // seen; for example, with the brush taken but the large view unseen, it still shows.
        if (!GetSceneBool(kBrushTaken, false) || !GetSceneBool(kLargeNewspaperSeen, false))
            ShowRemark(u"CH2_JAQUE_FROIS_WORKSHOP_NEWSPAPER_CU_OPEN", 0.0f);
        // Re-applied on opening because the close-up's catchers can only be set while it is open.
        ApplyNewspaperState(0.0f);
    } else if (closeUpId == kLargeNewspaperCloseUp) {
        ShowRemark(u"CH2_JAQUE_FROIS_WORKSHOP_NEWSPAPER_LARGE_CU_OPEN", 0.0f);
    } else if (closeUpId == kChoirCloseUp) {
        ShowRemark(u"CH2_JAQUE_FROIS_WORKSHOP_NIGHTINGALE_CHOIR_CU_OPEN", 0.0f);
        ApplyNightingaleState(0.0f);
    }
}

void CH2_JaqueFroisWorkshop::OnCloseUpClosed(const std::string& closeUpId)
{
    using namespace jaque;
    // Only closing the large view counts; closing any other close-up changes nothing.
    if (closeUpId != kLargeNewspaperCloseUp)
        return;
    // Set before the redraw so ApplyNewspaperState sees it and swaps the large-view opener for the
    // plain click.
    SetSceneBool(kLargeNewspaperSeen, true);
    ApplyNewspaperState(kJaqueFroisWorkshopStep);
    CompleteHint(377);
}

void CH2_JaqueFroisWorkshop::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace jaque;
    // Null unless the choir close-up is open, so a finished animation is matched against the song
    // only while the choir is showing.
    if (CloseUpLoaderBase* choir = OpenCloseUp(kChoirCloseUp);
        choir && animation == choir->FindVertexAnimObj(kSingingBirds)) {
        InventoryPanel* inventory = GetInventory();
        // The nightingale was hidden when the song started; it is shown again and then consumed.
        inventory->ShowHeldItem(kJaqueFroisWorkshopStep);
        inventory->ConsumeHeldItem();
        // Ends the input block that OnChoirCatcher set when the song started.
        SetGuiLayerCount(0);
        SetSceneBool(kNightingaleIn, true);
        ApplyNightingaleState(0.0f);
        CompleteHint(378);
        // Returns so the song's end is not also tested against the lock speech.
        return;
    }
    // When the lock speech ends, the idle figure fades in and the speech fades out, both over
    // kSpeechFade.
    if (GetObjectId(animation) == kSpeechAboutLock) {
        ShowObject("JaqueFroiIdle", kSpeechFade, 0.0f);
        HideObject(kSpeechAboutLock, kSpeechFade, 0.0f);
    }
}

void CH2_JaqueFroisWorkshop::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId,
                                               int)
{
    // The body's marker and the song's marker share kEffectMarker; any other marker is ignored.
    if (markerId != kEffectMarker)
        return;
    if (CloseUpLoaderBase* choir = OpenCloseUp(kChoirCloseUp);
        choir && animation == choir->FindVertexAnimObj(kSingingBirds)) {
        // Sun is played on the choir close-up, not on the scene.
        choir->PlayVertexAnimation("Sun", 0.0f);
        return;
    }
    // Only the first entry per load attaches the parts; later loops of the body leave them where
    // they are.
    if (!jaqueAttached_ && GetObjectId(animation) == kBody)
        AttachJaque(marker);
}

void CH2_JaqueFroisWorkshop::AttachJaque(VertexAnimObj::Marker* marker)
{
    // A null marker leaves jaqueAttached_ false, so a later entry can still attach the parts.
    if (!marker)
        return;
    jaqueAttached_ = true;
    for (const char* id : kJaqueParts)
        if (BaseGameObj* part = FindObject(id)) {
            // Each part's current position is converted into the marker's local frame, so it keeps
            // its place when it starts following the marker.
            const FPoint offset = marker->WorldToLocal(part->x, part->y);
            part->AttachTo(marker, false, false, false, false, offset.x, offset.y);
        }
}

void CH2_JaqueFroisWorkshop::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace jaque;
    // Any other item returns without changing state.
    if (item != u"CH1-BRUSH")
        return;
    SetSceneBool(kBrushTaken, true);
    ApplyNewspaperState(kJaqueFroisWorkshopStep);
    CompleteHint(376);
}

} // namespace Zuvo
