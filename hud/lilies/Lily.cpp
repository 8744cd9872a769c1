/*
 * Implements the collectible lily. Its covered, uncovered or collected state is kept in profile
 * integers keyed by the element id. On the scene-loaded event it looks up its sign, path and click
 * zones by derived ids and routes their clicks to itself. A click changes the stored state, and
 * UpdateState then decides which object takes the mouse and which ones fade. Collecting counts the
 * lily across both story slots, saves the profile, may award the achievement and shows a
 * congratulation window or counter.
 */
#include "hud/lilies/Lily.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "hud/lilies/LilyCongratulationCounter.h"
#include "hud/lilies/LilyCongratulationWindow.h"
#include "hud/lilies/LilyPath.h"
#include "hud/lilies/LilyX.h"
#include "menus/AchievementsViewSistem.h"
#include "resources/Profile.h"
#include "scene/MotionCatcher.h"
#include "scene/XmlScene.h"

namespace Zuvo {
namespace {

constexpr char kLoadedEvent[] = "OnSceneOrCloseUpLoaded";
constexpr char kFoundSound[] = "misc/collection_found.ogg";
constexpr char16_t kStateSuffix[] = u"lily";
constexpr char16_t kChangedSuffix[] = u"lilychanged";
constexpr char16_t kLilyCountKey[] = u"lily_count";
// The main story and the bonus chapter each count their lilies in their own save slot.
constexpr int kStorySlots[] = {0, 1};
constexpr int kKindSuffixLength = 2;
constexpr uint8_t kSignAlpha = 160;

template <class T>
T* FindCompanion(const ZuvoScene* scene, const std::string& id)
{
    // Companions exist only in scenes loaded from a description. Any other scene, a missing id or
    // an object of another type gives null.
    const auto* described = dynamic_cast<const XmlScene*>(scene);
    return described ? dynamic_cast<T*>(described->FindObject(id)) : nullptr;
}

void SetMouse(BaseGameObj* object, bool on)
{
    if (object)
        object->EnableMouse(on);
}

void FadeOut(BaseGameObj* object, float seconds)
{
    if (object)
        object->FadeTo(0, seconds, 0);
}

} // namespace

Lily::Lily(ZuvoScene* scene, const std::string& elementId) : AnimSprite(scene), lilyId(elementId)
{
    SetHoverPriority(true);
}

std::string Lily::GetBaseId() const
{
    // Drops the last kKindSuffixLength characters. For example, "pond_l" gives "pond", whose
    // companions are then "pond_x", "pond_p", "pond_lc" and "pond_lpc". An id shorter than the
    // suffix gives an empty base.
    return lilyId.size() < kKindSuffixLength ? std::string() : lilyId.substr(0, lilyId.size() - kKindSuffixLength);
}

int Lily::GetState() const
{
    // The state lives under the element id plus "lily" and reads as kCovered until it is written.
    return GetGlobalInt(WidenString(lilyId) + kStateSuffix, kCovered);
}

void Lily::SetState(int state)
{
    SetGlobalInt(WidenString(lilyId) + kStateSuffix, state);
    // The changed flag tells a stored kCovered apart from a state that was never written, which
    // OnEvent relies on.
    SetGlobalInt(WidenString(lilyId) + kChangedSuffix, 1);
}

bool Lily::IsStateChanged() const
{
    return GetGlobalInt(WidenString(lilyId) + kChangedSuffix, 0) != 0;
}

void Lily::OnEvent(std::string event)
{
    if (event != kLoadedEvent)
        return;
    const std::string base = GetBaseId();
    lilyX = FindCompanion<LilyX>(scene, base + "_x");
    path = FindCompanion<LilyPath>(scene, base + "_p");
    lilyCatcher = FindCompanion<MotionCatcher>(scene, base + "_lc");
    pathCatcher = FindCompanion<MotionCatcher>(scene, base + "_lpc");

    // With a click zone, the zone takes the lily's clicks; otherwise the lily listens for its own
    // clicks.
    if (lilyCatcher)
        TakeOverCatcher(lilyCatcher);
    else
        SetMouseListener(this);
    if (pathCatcher)
        TakeOverCatcher(pathCatcher);
    else if (path)
        path->SetMouseListener(this);

    // A lily with nothing over it is there to be taken from the start.
    if (!IsStateChanged() && !path)
        SetState(kUncovered);
    // The sign is reset on every load, with no glow and alpha kSignAlpha, before the stored state
    // decides whether it fades.
    if (lilyX) {
        lilyX->SetGlow(false);
        lilyX->SetAlpha(kSignAlpha);
    }
    // Zero seconds applies the stored state at once, with no fade on load.
    UpdateState(0.0f);
}

void Lily::TakeOverCatcher(MotionCatcher* catcher)
{
    catcher->SetMouseListener(this);
    catcher->DisableHoverCursor();
    catcher->Disable(true);
}

void Lily::OnMouseDown(BaseGameObj* object, float, float, int button, int clickCount)
{
    // Only button 0 with a single click counts; double clicks are ignored.
    if (button != 0 || clickCount != 1)
        return;
    if (object == this || (lilyCatcher && object == lilyCatcher)) {
        SetState(kCollected);
        Collect();
    } else if ((path && object == path) || (pathCatcher && object == pathCatcher)) {
        SetState(kUncovered);
    }
    UpdateState(kClickFadeSeconds);
}

void Lily::UpdateState(float seconds)
{
    switch (GetState()) {
    // While the lily is covered, only the path or the path's click zone can be clicked.
    case kCovered:
        EnableMouse(false);
        SetMouse(lilyCatcher, false);
        if (pathCatcher)
            pathCatcher->EnableMouse(true);
        else
            SetMouse(path, true);
        break;
    case kUncovered:
        if (lilyCatcher)
            lilyCatcher->EnableMouse(true);
        else
            EnableMouse(true);
        // Uncovering fades the path and sign away and stops the path from taking clicks.
        FadeOutCompanions(seconds);
        break;
    case kCollected:
        FadeTo(0, seconds, 0);
        EnableMouse(false);
        SetMouse(lilyCatcher, false);
        FadeOutCompanions(seconds);
        break;
    // Any other stored value leaves the objects as they are.
    default:
        break;
    }
}

void Lily::FadeOutCompanions(float seconds)
{
    FadeOut(path, seconds);
    SetMouse(path, false);
    SetMouse(pathCatcher, false);
    if (lilyX) {
        lilyX->SetGlow(false);
        FadeOut(lilyX, seconds);
    }
}

int Lily::CountCollectedWithThisOne()
{
    // The other story slot is read from its file rather than made current: a slot switch whose save
    // failed half-way would leave the player in the wrong slot.
    const Profile& profile = *Profile::GetInstance();
    // Starts at 1 for this lily, because Collect reads the counts before adding it. For example,
    // with 10 in slot 0 (the current slot) and 4 stored in slot 1, the total is 15.
    int total = 1;
    for (int slot : kStorySlots) {
        if (slot == profile.GetCurrentSlot()) {
            total += profile.GetInt(kLilyCountKey, 0);
            continue;
        }
        Profile::Values stored;
        // A slot whose file can't be read, or that has no count, adds nothing.
        if (profile.ReadSlotValues(slot, stored))
            if (auto found = stored.integers.find(kLilyCountKey); found != stored.integers.end())
                total += found->second;
    }
    return total;
}

void Lily::Collect()
{
    PlaySfx(kFoundSound);
    const int total = CountCollectedWithThisOne();
    // Only the current slot's count is raised; the other slot's file is left untouched.
    SetGlobalInt(kLilyCountKey, GetGlobalInt(kLilyCountKey, 0) + 1);
    // The collected state and the count reach the file together.
    Profile::GetInstance()->Save();

    // The achievement is awarded only when the total equals kLilyTotal exactly, and only in scenes
    // loaded from a description.
    if (total == kLilyTotal)
        if (auto* described = dynamic_cast<XmlScene*>(scene))
            described->GetPopupView()->Award(kLilyAchievement, AchievementsViewSistem::kMomentAtOnce);
    // The very first lily explains itself; every later one shows its count.
    if (total > 1)
        new LilyCongratulationCounter(scene, total, true);
    else
        new LilyCongratulationWindow(scene, total);
}

} // namespace Zuvo
