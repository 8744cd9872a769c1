#pragma once
// Told of the progress of a replayed cut-scene in the extras (CeCutSceneMonolog); every call
// passes the monologue's id first. It hears exactly what every monologue tells.

#include "hud/monologue/MonologListener.h"

namespace Zuvo {

class CeCutSceneMonologListener : public MonologListener {};

} // namespace Zuvo
