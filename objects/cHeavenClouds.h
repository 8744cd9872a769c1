#pragma once
// Keeps sky clouds drifting across the view of an outdoor scene: an initial spread of clouds, then
// one entering from the right at random intervals, each a sprite that removes itself once it has
// left the view on the left.

#include "objects/BaseGameObj.h"

#include <string>
#include <vector>

namespace Zuvo {

struct CloudKind {
    std::string imageId;
    float width = 0.0f;
    float height = 0.0f;
    bool additive = false;
};

class cHeavenClouds : public BaseGameObj {
public:
    // Adds itself to the scene at once.
    explicit cHeavenClouds(ZuvoScene* owner);

    void AddCloudKind(const std::string& imageId, float kindWidth, float kindHeight, bool kindAdditive);
    void SetInitialCount(int count) { initialCount = count; }
    void SetSpawnInterval(float min, float max);
    void SetHeightRange(float min, float max);
    void SetCloudLayer(int newLayer) { cloudLayer = newLayer; }
    void SetSpeedRange(float min, float max);
    // Spreads the initial clouds over the view and sends the first one in from the right. Without
    // any cloud kind there is nothing to choose from and nothing starts.
    void Start();
    void OnTimer(int timerId) override;

    std::vector<CloudKind> kinds;
    float spawnMin = 230.0f;
    float spawnMax = 300.0f;
    int32_t initialCount = 10;
    int32_t cloudLayer = 0;
    float yMin = 0.0f;
    float yMax = 200.0f;
    float speedMin = 0.02f;
    float speedMax = 0.1f;

private:
    static constexpr int kSpawnTimer = 0;

    void SpawnCloud(bool initial);
};

} // namespace Zuvo
