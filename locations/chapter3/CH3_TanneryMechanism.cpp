/*
 * Drives two image players of the scene as the tannery's mechanism, looking each up by id on every
 * call and skipping any the scene lacks. Forward runs, the faster backward pull and the slower
 * forward run of the skins all start through Turn, which sets the speed and then plays from a
 * given entry. The Rest functions put the first part, stopped, at a fixed entry, so a restored
 * scene shows it where a run would have left it without replaying the run.
 */
#include "locations/chapter3/CH3_TanneryMechanism.h"

#include "objects/ImagePlayer.h"
#include "scene/XmlScene.h"

namespace Zuvo::tannery::mechanism {
namespace {

constexpr char kFirstPart[] = "Mex1_ImPl";
constexpr char kSecondPart[] = "Mex2_ImPl";

struct Speeds {
    float first;
    float second;
};
// Frames per second for the first and second part: the chain's backward pull runs faster than the
// skins' forward run.
constexpr Speeds kPulledBack{81.0f, 63.65f};
constexpr Speeds kSkinsMoving{32.0f, 24.0f};
// Where the chain's pull leaves the first part.
constexpr int kFirstPartAfterChain = 21;

// On a player with no frames this gives -1.
int LastEntry(const ImagePlayer& player)
{
    return player.GetFrameCount() - 1;
}

bool StandsAtLastEntry(const ImagePlayer& player)
{
    // An empty player never counts as standing at its end. The position is truncated, so 9.6 of 10
    // entries counts as entry 9, the last.
    return player.GetFrameCount() > 0 && static_cast<int>(player.position) >= LastEntry(player);
}

void Turn(ImagePlayer* player, float fps, bool backwards, int fromEntry)
{
    if (!player)
        return;
    player->SetFps(fps);
    player->Play(fromEntry);
    player->SetReverse(backwards);
}

void StopPart(ImagePlayer* player)
{
    if (player)
        player->Stop();
}

// Stopped, showing the entry.
void StandAt(ImagePlayer* player, int entry)
{
    if (!player)
        return;
    player->SetPosition(entry);
    player->Stop();
}

} // namespace

void RunForwards(XmlScene& scene)
{
    for (const char* id : {kSecondPart, kFirstPart})
        if (ImagePlayer* part = scene.FindImagePlayer(id))
            part->Play(0);
}

void StopSecondWheel(XmlScene& scene)
{
    StopPart(scene.FindImagePlayer(kSecondPart));
}

void RunBackwards(XmlScene& scene)
{
    ImagePlayer* first = scene.FindImagePlayer(kFirstPart);
    ImagePlayer* second = scene.FindImagePlayer(kSecondPart);
    Turn(first, kPulledBack.first, true, first ? LastEntry(*first) : 0);
    Turn(second, kPulledBack.second, true, second ? LastEntry(*second) : 0);
}

void RunSecondPart(XmlScene& scene)
{
    ImagePlayer* first = scene.FindImagePlayer(kFirstPart);
    ImagePlayer* second = scene.FindImagePlayer(kSecondPart);
    // Both parts are stopped before restarting.
    StopPart(first);
    StopPart(second);
    Turn(first, kSkinsMoving.first, false, 0);
    // The second part starts at entry 1 when it rests at its last entry, and at 0 otherwise.
    Turn(second, kSkinsMoving.second, false, second && StandsAtLastEntry(*second) ? 1 : 0);
}

void Stop(XmlScene& scene)
{
    StopPart(scene.FindImagePlayer(kFirstPart));
    StopPart(scene.FindImagePlayer(kSecondPart));
}

void RestAfterFirstRun(XmlScene& scene)
{
    if (ImagePlayer* first = scene.FindImagePlayer(kFirstPart))
        StandAt(first, LastEntry(*first));
}

void RestAfterChain(XmlScene& scene)
{
    StandAt(scene.FindImagePlayer(kFirstPart), kFirstPartAfterChain);
}

} // namespace Zuvo::tannery::mechanism
