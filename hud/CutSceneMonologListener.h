#pragma once
// What a cut-scene monologue tells its scene, each call with the monologue's id first. Every
// operation does nothing by default.

#include "hud/monologue/MonologListener.h"

namespace Zuvo {

class CutSceneMonologListener : public MonologListener {
public:
    // Once, right after the first OnLineBegin.
    virtual void OnFirstLine(int id) {}
};

} // namespace Zuvo
