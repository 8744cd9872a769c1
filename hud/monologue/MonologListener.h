#pragma once
// What a monologue frame tells whoever follows it, each call with the monologue's id first. Every
// operation does nothing by default. The game's and the extras' monologues each name their own
// listener after themselves on top of this one.

namespace Zuvo {

class MonologListener {
public:
    virtual ~MonologListener() = default;
    // The bars start sliding in.
    virtual void OnMonologOpening(int id) {}
    // The first line is about to start; once.
    virtual void OnMonologBegin(int id) {}
    // No line is left, or the monologue was skipped; the bars are going away.
    virtual void OnMonologClosing(int id) {}
    // The monologue has closed and removed itself.
    virtual void OnMonologEnd(int id) {}
    virtual void OnLineBegin(int id, int line) {}
    // The line's time is over, or a press ended it.
    virtual void OnLineEnd(int id, int line) {}
    // The line's cue time has come, or the line is hurried past it.
    virtual void OnLineCue(int id, int line) {}
};

} // namespace Zuvo
