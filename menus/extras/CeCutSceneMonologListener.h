#pragma once
// Told of the progress of a replayed cut-scene in the extras (CeCutSceneMonolog); every call
// passes the monologue's id first.

namespace Zuvo {

class CeCutSceneMonologListener {
public:
    virtual ~CeCutSceneMonologListener() = default;
    // The bars start sliding in.
    virtual void OnMonologOpening(int id) {}
    // The first line starts (once).
    virtual void OnMonologBegin(int id) {}
    // The last line is done or the replay was skipped; the bars start sliding out.
    virtual void OnMonologClosing(int id) {}
    // The frame has closed and removes itself.
    virtual void OnMonologEnd(int id) {}
    virtual void OnLineBegin(int id, int line) {}
    virtual void OnLineEnd(int id, int line) {}
    virtual void OnLineCue(int id, int line) {}
};

} // namespace Zuvo
