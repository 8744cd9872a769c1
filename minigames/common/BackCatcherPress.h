#pragma once
// A mini-game leaves for its parent location as a player's click on its back zone would: the
// teleport's own press runs, with everything a real click sets off.

namespace Zuvo {

class HoGameScene;

// Does nothing while the back zone is missing or takes no pointer.
void PressBackCatcher(HoGameScene& scene);

} // namespace Zuvo
