#pragma once
// Stand-in for the movie image, with the operations the resource manager calls, until the movie
// image is built on the image class and the movie player. It opens only what is an Ogg file.

#include <string>

namespace Zuvo {

class ZuvoMovie {
public:
    ZuvoMovie() = default;
    virtual ~ZuvoMovie() = default;
    ZuvoMovie(const ZuvoMovie&) = delete;
    ZuvoMovie& operator=(const ZuvoMovie&) = delete;

    // False, with a log line, when the file cannot be read or is no Ogg file.
    virtual bool OpenFile(const std::u16string& path, bool preload, const std::u16string& alphaPath);
};

} // namespace Zuvo
