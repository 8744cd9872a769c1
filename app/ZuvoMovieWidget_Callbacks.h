#pragma once
// What a movie screen tells whoever started it: the ending has begun (the movie ran out or was
// skipped; the fade-out follows), and the screen has closed itself.

namespace Zuvo {

class ZuvoMovieWidget_Callbacks {
public:
    virtual ~ZuvoMovieWidget_Callbacks() = default;

    virtual void OnMovieFinished() {}
    virtual void OnMovieEnding() {}
};

} // namespace Zuvo
