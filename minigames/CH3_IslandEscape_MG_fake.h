#pragma once
// The escape's ending without its puzzle: the final movie under the two final lines, then the
// credits. Reached only through the scene registry; entered once it is solved, it leaves again.

#include "scene/MiniGameSceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;

class CH3_IslandEscape_MG_fake : public MiniGameSceneBase {
public:
    static constexpr int kLeaveTimer = 0;
    static constexpr int kMonolog = 0;

    CH3_IslandEscape_MG_fake(ZuvoAppBase* app, std::string parentLocation);

    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;

    void OnMonologBegin(int id) override;
    void OnMonologClosing(int id) override;
    void OnMovieFinished(MovieObj* movie) override;

    CutSceneMonolog* GetMonolog() const { return monolog_; }

private:
    CutSceneMonolog* monolog_ = nullptr; // removes itself
};

} // namespace Zuvo
