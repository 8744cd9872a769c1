#pragma once
// The medical dummy in the bonus chapter's medical tent: the virus board (VirusBoardGame) with its
// hint objectives and sounds, played once the heart is in the dummy.

#include "minigames/VirusBoardGame.h"

namespace Zuvo {

class CE_MedicalTent_MedicalDummyMG : public VirusBoardGame {
public:
    static constexpr const char* kSceneKey = "CE-MedicalTent-MedicalDummyMG";
    static constexpr VirusBoardRules kRules{u"Res/Sounds/Music/ambients/interior_ambience.ogg", true, true, false,
                                            false};

    CE_MedicalTent_MedicalDummyMG(ZuvoAppBase* app, std::string parentLocation)
        : VirusBoardGame(app, std::move(parentLocation), kRules)
    {
    }
};

} // namespace Zuvo
