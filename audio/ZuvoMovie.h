#pragma once
// Stand-in for the movie image until it is built on the image class: it owns the movie player of
// its file (and of an alpha movie) and offers what the resource manager calls, with the final
// signatures.

#include <memory>
#include <string>

class KVideo;

namespace Zuvo {

class ZuvoMovie {
public:
    ZuvoMovie();
    virtual ~ZuvoMovie();
    ZuvoMovie(const ZuvoMovie&) = delete;
    ZuvoMovie& operator=(const ZuvoMovie&) = delete;

    // Opens the movie (and the alpha movie when its path is not empty); false, with a log line,
    // when the movie cannot be opened.
    virtual bool OpenFile(const std::u16string& path, bool preload, const std::u16string& alphaPath);

    KVideo* GetVideo() const { return video_.get(); }

private:
    void CloseAlpha();

    std::unique_ptr<KVideo> video_;
    std::unique_ptr<KVideo> alphaVideo_;
};

} // namespace Zuvo
