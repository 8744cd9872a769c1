#pragma once
// An image whose picture is the current frame of a movie, so that everything that draws images can
// draw it. It owns the movie's player and, optionally, a second player whose frames give the alpha
// channel. The owner calls Update once per drawn frame before drawing it.

#include "gfx/ZuvoImage.h"

#include <cstdint>
#include <memory>
#include <string>

class KGraphic;
class KVideo;

namespace Zuvo {

class ZuvoMovie : public ZuvoImage {
public:
    ZuvoMovie();
    ~ZuvoMovie() override;

    // The size of the movie's picture; the image's own size while the movie has no picture.
    int GetWidth() const override;
    int GetHeight() const override;
    // A movie is a single cel.
    int GetRows() const override { return 1; }
    int GetCols() const override { return 1; }
    void SetRows(int) override { ZuvoImage::SetRows(1); }
    void SetCols(int) override { ZuvoImage::SetCols(1); }
    // The picture holding the frame shown last; null until a frame has been shown.
    KGraphic* GetTexture() override;
    // A movie keeps no pixels of its own to read or replace.
    uint32_t* GetBits() override { return nullptr; }
    void SetBits(const uint32_t*, int, int) override {}
    void SetPurgeBits(bool) override {}
    void BitsChanged() override {}

    // Opens the movie and, when alphaPath is not empty, the movie of its alpha channel; false, with
    // a log line, when the movie cannot be opened.
    virtual bool OpenFile(const std::string& path, bool preload, const std::string& alphaPath);
    virtual bool OpenFile(const std::u16string& path, bool preload, const std::u16string& alphaPath);
    // Shows the frame whose time has come, until the movie is finished.
    virtual void Update();
    virtual bool IsFinished() const { return finished_; }
    // The movie stops advancing.
    virtual void SetFinished() { finished_ = true; }
    // Plays again from the start.
    virtual void Restart();
    virtual void Pause();
    virtual void Resume();

    KVideo* GetVideo() const { return video_.get(); }
    KVideo* GetAlphaVideo() const { return alphaVideo_.get(); }

private:
    bool Open(const std::string& path, bool preload, const std::string& alphaPath);
    void CloseAlpha();

    std::unique_ptr<KVideo> video_;
    std::unique_ptr<KVideo> alphaVideo_;
    bool finished_ = false;
};

} // namespace Zuvo
