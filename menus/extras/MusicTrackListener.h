#pragma once
// Told when a row of the extras' music page is pressed; the row is passed as the object pressed.

namespace Zuvo {

class BaseGameObj;

class MusicTrackListener {
public:
    virtual ~MusicTrackListener() = default;
    virtual void OnTrackClicked(BaseGameObj* track) = 0;
};

} // namespace Zuvo
