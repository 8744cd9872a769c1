/*
 * Builds the movie screen on the shared application `gApp`, passing every setting through to
 * `ZuvoMovieWidget` with the extra string "NULL", then shows the arrow animation as the drawn
 * cursor.
 */
#include "app/MovieWidget.h"

#include "app/ZuvoAppBase.h"

namespace Zuvo {

MovieWidget::MovieWidget(const std::u16string& file, int musicStream, const std::vector<SubtitleLine>* subtitles,
                         ZuvoMovieWidget_Callbacks* callbacks, float fadeInMs, float fadeOutMs, float endWaitSeconds,
                         bool subtitleBand)
    : ZuvoMovieWidget(gApp, file, musicStream, subtitles, callbacks, fadeInMs, fadeOutMs, endWaitSeconds, subtitleBand,
                      "NULL")
{
    customCursorVisible = true;
    ChangeCursor(u"ANIM_CURSOR_ARROW", 28.0f, 29.0f);
}

} // namespace Zuvo
