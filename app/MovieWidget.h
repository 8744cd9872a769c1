#pragma once
// The game's movie screen: the intro movie and the story videos, with the arrow cursor drawn by the
// scene.

#include "app/ZuvoMovieWidget.h"

namespace Zuvo {

class MovieWidget : public ZuvoMovieWidget {
public:
    MovieWidget(const std::u16string& file, int musicStream, const std::vector<SubtitleLine>* subtitles,
                ZuvoMovieWidget_Callbacks* callbacks, float fadeInMs, float fadeOutMs, float endWaitSeconds,
                bool subtitleBand);
};

} // namespace Zuvo
