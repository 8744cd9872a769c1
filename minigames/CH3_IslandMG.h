#pragma once
// The island's copy of the virus board, which no way leads to: entered, it counts as solved and
// goes back to the island at once. Its board keeps its own profile keys and makes no sound.

#include "minigames/VirusBoardGame.h"

namespace Zuvo {

class CH3_IslandMG : public VirusBoardGame {
public:
    static constexpr const char* kSceneKey = "CH3-Island-MG";
    static constexpr VirusBoardRules kRules{u"Res/Sounds/Music/ambients/small_city.ogg", false, false, true, true};

    CH3_IslandMG(ZuvoAppBase* app, std::string backScene) : VirusBoardGame(app, std::move(backScene), kRules) {}
};

} // namespace Zuvo
