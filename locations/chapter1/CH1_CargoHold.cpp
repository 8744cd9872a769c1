/*
 * Sets up the cargo hold at each visit and reacts to its barrel and patent close-ups. Loading
 * plays the ambient loop, adds the dust, creates the hold's candle and the barrel close-up's
 * candle, and then rebuilds the barrel, the smell and the hidden-object scene from the profile
 * keys. Opening the barrel close-up redraws the barrel inside it, and closing it redraws the
 * barrel in the hold and removes the tools. The animations of the melting and the stamping drive
 * the sealing: when one ends, input is unlocked and the barrel is redrawn, and the stamping's
 * marker shows the impression.
 */
#include "locations/chapter1/CH1_CargoHold.h"

#include "app/TextTools.h"
#include "app/UserAccounts.h"
#include "locations/chapter1/CH1_CargoHoldKeys.h"
#include "locations/chapter1/LocationDust.h"
#include "objects/AnimSprite.h"
#include "objects/TextML.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

#include <utility>

namespace Zuvo {
namespace {

constexpr char16_t kCargoHoldAmbient[] = u"Res/Sounds/Music/ambients_ch1/hold.ogg";
constexpr float kCandleWidth = 19.0f;
constexpr float kCandleHeight = 54.0f;
constexpr float kCandleX = 539.0f;
constexpr float kCandleY = 430.0f;
constexpr int kCandleLayer = 19;
constexpr float kCloseUpCandleX = 679.0f;
constexpr float kCloseUpCandleY = 218.0f;
constexpr int kCloseUpCandleLayer = 5;
// The barrel close-up opens on the layer of its zone and sorts its pictures by depth there; the
// flame of its candle stands in front of all of them.
constexpr int kCloseUpCandleDepth = CloseUpLoaderBase::kContentDepthBase;
constexpr float kCargoHoldStepFade = 0.25f;
constexpr int kClipObjective = 101;

} // namespace

CH1_CargoHold::CH1_CargoHold(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CH1_CargoHold::OpenCloseUp(const char* closeUpId) const
{
    // Returns null both when nothing is open and when a different close-up is open, so callers can
    // test the result before touching a close-up's objects.
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH1_CargoHold::OnSceneLoaded()
{
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kCargoHoldAmbient, true);
    AddLocationDust(*this);
    // The tool pointers are cleared at every load because the tools only exist while the barrel
    // close-up is open.
    sealItem_ = nullptr;
    waxItem_ = nullptr;
    candle_ = AddAnimSpriteByName("ANIM_CANDLE", kCandleX, kCandleY, kCandleWidth, kCandleHeight, kCandleLayer);
    candleCU_ = AddAnimSpriteByName("ANIM_CANDLE_CU", kCloseUpCandleX, kCloseUpCandleY, kCandleWidth, kCandleHeight,
                                    kCloseUpCandleLayer);
    candleCU_->depthKey = kCloseUpCandleDepth;
    // Here the barrel is drawn without announcing; only the opening of its close-up passes true.
    ApplyBarrelState(0.0f, false);
    ApplySmellState();
    ApplyHiddenObjectState();
}

void CH1_CargoHold::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kBarrelCloseUp) {
        ApplyBarrelState(0.0f, true);
    } else if (closeUpId == kPatentCloseUp) {
        // The patent's name field shows the current player's account name.
        if (TextML* name = GetCurrentCloseUp()->FindTextML("TEXT_3"))
            name->SetText(GetCurrentUserName());
    }
}

void CH1_CargoHold::OnCloseUpClosed(const std::string& closeUpId)
{
    if (closeUpId != kBarrelCloseUp)
        return;
    ApplyBarrelState(0.0f, false);
    RemoveTools();
}

void CH1_CargoHold::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    if (item == u"CH1-CLIP")
        CompleteHint(kClipObjective);
}

// The melting and the stamping hold the input from their start to their end.
void CH1_CargoHold::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace hold;
    const std::string id = animation->GetId();
    // Only the stamping and the first melt animation end the lock; any other finished animation
    // changes nothing.
    if (id != kImpressAnimation && id != kMeltAnimations[0])
        return;
    UnlockInput();
    ApplyBarrelState(kCargoHoldStepFade, false);
}

void CH1_CargoHold::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker*, int markerId, int)
{
    using namespace hold;
    CloseUpLoaderBase* barrel = OpenCloseUp(kBarrelCloseUp);
    // The marker must come from the stamping animation of the barrel close-up that is open now, so
    // a marker with the same id on another animation does not show the impression.
    if (barrel && markerId == kImpressMarker && animation == barrel->FindVertexAnimObj(kImpressAnimation))
        barrel->ShowObject(kImpress, kCargoHoldStepFade);
}

} // namespace Zuvo
