#pragma once
// The cave labyrinth without its maze: the first time it is entered it counts as solved and takes
// the player on to the meadow; entered again, it goes back to the caves. Reached only through the
// scene registry.

#include "scene/MiniGameSceneBase.h"

#include <string>

namespace Zuvo {

class CH3_CavesLabyrinth_MG_fake : public MiniGameSceneBase {
public:
    static constexpr int kLeaveTimer = 0;

    CH3_CavesLabyrinth_MG_fake(ZuvoAppBase* app, std::string parentLocation);

    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;

private:
    void Finish();
};

} // namespace Zuvo
