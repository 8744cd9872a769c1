#pragma once
// What a cut-scene monologue tells its scene, each call with the monologue's id first. Every
// operation does nothing by default.

namespace Zuvo {

class CutSceneMonologListener {
public:
    virtual ~CutSceneMonologListener() = default;
    // The monologue is being shown.
    virtual void OnMonologOpening(int id) {}
    // The first line is about to start; once.
    virtual void OnMonologBegin(int id) {}
    // No line is left and the bars are going away.
    virtual void OnMonologClosing(int id) {}
    // The monologue has closed and removed itself.
    virtual void OnMonologEnd(int id) {}
    virtual void OnLineBegin(int id, int line) {}
    virtual void OnLineEnd(int id, int line) {}
    // The line's cue time has come, or the line is hurried past it.
    virtual void OnLineCue(int id, int line) {}
    // Once, right after the first OnLineBegin.
    virtual void OnFirstLine(int id) {}
};

} // namespace Zuvo
