#pragma once
// Told when the movie of a movie object that is not looped has ended.

namespace Zuvo {

class MovieObj;

class MovieObjListener {
public:
    virtual ~MovieObjListener() = default;
    virtual void OnMovieFinished(MovieObj* movieObject) = 0;
};

} // namespace Zuvo
