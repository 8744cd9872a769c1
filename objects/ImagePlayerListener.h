#pragma once
// Told when an image-sequence player that is not looped has played its sequence to the end.

namespace Zuvo {

class ImagePlayer;

class ImagePlayerListener {
public:
    virtual ~ImagePlayerListener() = default;
    virtual void OnImagePlayerFinished(ImagePlayer* player) = 0;
};

} // namespace Zuvo
