#pragma once
// Told what a vertex-animation object does: the end of a play that is not looped, every update of
// a playing object, and its markers switching on and off. Every game scene is one.

#include "objects/VertexAnimObj.h"

namespace Zuvo {

class VertexAnimObjListener {
public:
    virtual ~VertexAnimObjListener() = default;

    // A play that is not looped reached its end, in either direction.
    virtual void OnVaoFinished(VertexAnimObj* object) = 0;
    virtual void OnVaoFrame(VertexAnimObj* object, float frame) = 0;
    virtual void OnVaoMarkerEnter(VertexAnimObj* object, VertexAnimObj::Marker* marker, int markerId, int frame) = 0;
    virtual void OnVaoMarkerLeave(VertexAnimObj* object, VertexAnimObj::Marker* marker, int markerId, int frame) = 0;
};

} // namespace Zuvo
