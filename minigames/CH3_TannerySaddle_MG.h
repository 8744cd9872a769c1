#pragma once
// The tannery's saddle without a puzzle, reached only through the scene registry: it takes the
// leather seat, gives the saddle for it at once and goes back to the tannery.

#include "minigames/common/StartItemDropArea.h"
#include "scene/MiniGameSceneBase.h"

#include <string>

namespace Zuvo {

class CH3_TannerySaddle_MG : public MiniGameSceneBase {
public:
    static constexpr const char* kSceneKey = "CH3-Tannery-SaddleMG";
    static constexpr const char* kParentKey = "CH3-Tannery";

    enum Timer { kLeaveTimer = 0 };

    // Exchanges the leather seat for the saddle.
    class ApplyObj : public StartItemDropArea {
    public:
        explicit ApplyObj(CH3_TannerySaddle_MG* game);

    protected:
        void OnStartItem() override;

    private:
        CH3_TannerySaddle_MG* game_;
    };

    CH3_TannerySaddle_MG(ZuvoAppBase* app, std::string parent);

    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;

    // The game counts as solved and leaves a while later, the input held until then.
    void FinishExchange();
};

} // namespace Zuvo
