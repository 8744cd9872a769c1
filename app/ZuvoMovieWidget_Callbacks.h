#pragma once
// What the owner of a movie screen learns of its end: the ending has begun (the fade-out follows),
// and the screen has closed itself.

namespace Zuvo {

class ZuvoMovieWidget_Callbacks {
public:
    virtual ~ZuvoMovieWidget_Callbacks() = default;
    // The screen is out of the widget tree and queued for deletion.
    virtual void OnMovieFinished() {}
    // The movie ended or was skipped; the fade-out starts now.
    virtual void OnMovieEnding() {}
};

} // namespace Zuvo
