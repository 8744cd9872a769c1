#pragma once
// The device's main flask: a vertex animation whose frame is its fill level (k of six components
// fill it to frame F x k / 6), tinted with the colour of its mixture. Pours fill it and drains empty
// it over a given time; its six places are kept in the scene's profile values so that a mixture
// poured half-way is still there on the next visit.

#include "hiddenobject/device/TolvarenBox.h"
#include "objects/VertexAnimObj.h"

namespace Zuvo {

class TolvarenBox::FlaskVao : public VertexAnimObj {
public:
    explicit FlaskVao(TolvarenBox* owner);

    // Starts filling the next place with the bottle's smell; false, and nothing changes, when all
    // six places are taken.
    bool AddFluid(float seconds, int bottle);
    // Empties every place and runs the level down to 0 over the seconds; a quiet drain does not
    // tell the scene when it is over.
    void Drain(float seconds, bool quiet);
    // Judges the contents and starts the success or the failure.
    void Mix();
    void StartSuccess();
    void StartFailure();
    bool IsEmpty() const { return slots_[0] == kNoFluid; }
    void LoadState();
    void SaveState() const;
    // The level and colour of the loaded places, at once.
    void RestoreLook();
    // The fill and drain, one 10 ms step at a time.
    void Update(float clock) override;

    const FlaskSlots& GetSlots() const { return slots_; }
    int GetFrameCount() const;
    bool IsBusy() const { return filling_ || draining_ || drainingAfterSuccess_; }

private:
    void StartTween(float seconds, float toFrame);
    float Progress() const;

    FlaskSlots slots_;
    Color colourFrom_;
    Color colourTo_;
    float frameFrom_ = 0.0f;
    float frameTo_ = 0.0f;
    float elapsed_ = 0.0f;
    float duration_ = 0.0f;
    bool filling_ = false;
    bool draining_ = false;
    bool drainingAfterSuccess_ = false;
    bool quiet_ = false;
    TolvarenBox* owner_;
};

} // namespace Zuvo
