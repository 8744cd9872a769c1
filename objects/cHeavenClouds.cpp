/*
 * Keeps clouds drifting right to left across the camera's view. Start spreads initialCount clouds
 * over the view, and OnTimer brings each later one in just past the right edge and re-arms itself
 * with a random delay. Each cloud is a scene sprite sent to just past the left edge and set to die
 * when that trip ends, so the object keeps no list of its clouds.
 */
#include "objects/cHeavenClouds.h"

#include "app/CrtRandom.h"
#include "app/Random.h"
#include "app/TextTools.h"
#include "objects/Sprite.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {

namespace {

constexpr float kRandomIntMax = 2147483647.0f;

// Maps a draw linearly onto min..max: 0 gives min, kRandomIntMax gives max, and half of
// kRandomIntMax gives the midpoint.
float Between(float min, float max, int draw)
{
    return min + (max - min) * static_cast<float>(draw) / kRandomIntMax;
}

} // namespace

cHeavenClouds::cHeavenClouds(ZuvoScene* owner) : BaseGameObj(owner)
{
    AddToScene(0);
}

void cHeavenClouds::AddCloudKind(const std::string& imageId, float kindWidth, float kindHeight, bool kindAdditive)
{
    kinds.push_back(CloudKind{imageId, kindWidth, kindHeight, kindAdditive});
}

void cHeavenClouds::SetSpawnInterval(float min, float max)
{
    spawnMin = min;
    spawnMax = max;
}

void cHeavenClouds::SetHeightRange(float min, float max)
{
    yMin = min;
    yMax = max;
}

void cHeavenClouds::SetSpeedRange(float min, float max)
{
    speedMin = min;
    speedMax = max;
}

void cHeavenClouds::Start()
{
    if (kinds.empty())
        return;
    for (int i = 0; i < initialCount; ++i)
        SpawnCloud(true);
    OnTimer(kSpawnTimer);
}

void cHeavenClouds::OnTimer(int timerId)
{
    if (timerId != kSpawnTimer || kinds.empty())
        return;
    SpawnCloud(false);
    // With the default range of 230 to 300, a draw of half kCrtRandMax gives a delay of 265.
    const float delay = spawnMin + (spawnMax - spawnMin) * static_cast<float>(CrtRand()) / static_cast<float>(kCrtRandMax);
    SetTimer(delay, kSpawnTimer);
}

void cHeavenClouds::SpawnCloud(bool initial)
{
    const SceneCamera& camera = scene->GetCamera(false);
    const CloudKind& kind = kinds[static_cast<size_t>(RandomInt()) % kinds.size()];
    const float viewWidth = camera.referenceWidth;
    // The end lies half a cloud past the left edge, so the cloud is fully out of view before it
    // dies. With centre 400, view 800 and width 100, endX is -50 and a later cloud starts at 850.
    const float endX = camera.centreX - viewWidth * 0.5f - kind.width * 0.5f;
    const float cloudY = Between(yMin, yMax, RandomInt());
    const float speed = Between(speedMin, speedMax, RandomInt());
    const float startX = initial ? camera.centreX - viewWidth * 0.5f + Between(0.0f, viewWidth, RandomInt())
                                 : camera.centreX + viewWidth * 0.5f + kind.width * 0.5f;
    Sprite* cloud = scene->AddSpriteByName(WidenString(kind.imageId), startX, cloudY, kind.width, kind.height,
                                           cloudLayer, 0);
    const float travel = cloud->MoveWithSpeed(speed, true, endX, cloudY);
    cloud->killTimeSet = true;
    // The kill time is the sprite's clock plus the value MoveWithSpeed returned for the trip.
    cloud->killTime = cloud->GetTime() + travel;
    if (CrtRand() % 2 == 1)
        cloud->SetMirror(true, false);
    cloud->additive = kind.additive;
}

} // namespace Zuvo
