#pragma once
// A scene object that plays one movie file stretched over its rectangle. The movie is opened on the
// first play and released at once or after a delay, during which it shows its last frame without
// advancing. At its end the movie starts again when looped, else the end is reported once to the
// listener. The movie pauses and resumes with the application window.

#include "objects/BaseGameObj.h"

#include <memory>
#include <string>

namespace Zuvo {

class MovieObjListener;
class ZuvoMovie;

class MovieObj : public BaseGameObj {
public:
    // The timer of the delayed release.
    static constexpr int kReleaseTimerId = -12345;

    explicit MovieObj(ZuvoScene* owner);
    // Releases the movie at once.
    ~MovieObj() override;

    void OnAppResume() override;
    void OnAppPause() override;
    // Advances the movie (unless its release is pending), restarts or reports its end.
    void PrepareDraw() override;
    // PrepareDraw, then the frame shown.
    void Draw(Graphics* g) override;
    void OnTimer(int timerId) override;
    // Called once when a movie that is not looped has ended, before the listener.
    virtual void OnMovieEnd() {}

    // There is no way back to playing once.
    void SetLooped() { looped = true; }
    void SetListener(MovieObjListener* newListener) { listener = newListener; }
    // Releases the movie at once and keeps the name for the next play.
    void SetMovieFileName(const std::u16string& fileName);
    // Plays the file, restarting the movie it already has open when the name is the same.
    void PlayMovie(const std::u16string& fileName);
    // Plays the stored file from its start; without a name it shows an error and does nothing.
    void Play();
    // Deletes the movie after the delay in seconds on the object's clock, at once for 0 or less.
    void ReleaseMovie(float delay);
    const std::u16string& GetMovieFileName() const { return movieFileName; }
    ZuvoMovie* GetMovie() const { return movie.get(); }

    bool looped = false;
    bool releasePending = false;
    std::unique_ptr<ZuvoMovie> movie;
    std::u16string movieFileName;
    MovieObjListener* listener = nullptr; // not owned
    bool endReported = false;

private:
    void CancelPendingRelease();
    // Restarts a looped movie at its end, or reports the end once.
    void AdvanceMovie();
    void DrawFrame(Graphics* g);
};

} // namespace Zuvo
