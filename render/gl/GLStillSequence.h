#pragma once
// A still sequence: a background drawn over the whole viewport (from its copy or as itself), then
// the draws the sprite batch holds after it up to the next forced flush. Only at that flush is the
// sequence known whole; a copy is drawn in place of the background and the first runs only when
// each of those runs matches the ones it was taken after, byte for byte. A sequence seen at the
// flush before has the runs it shares with it copied, for the frames that follow. A copy is put back
// by a blit at the flush, in order with the draws around it.

#include "render/PixelMapping.h"
#include "render/gl/GLBackdropCopies.h"
#include "render/gl/GLSpriteBatch.h"

#include <optional>
#include <span>

class GLStillSequence {
public:
    struct Start {
        GLBackdropCopies::Key key;
        // The whole viewport, which every run's pixels lie in.
        PixelBox box;
        // The copy of the background alone, put back in place of its draw (which holds no runs then).
        std::optional<GLFrameCopy> backgroundCopy;
        // No copy of the background alone exists yet: one is taken right after its draw.
        bool copyBackground = false;
    };

    // Sends what is held, then holds the background's draw (held next) and the draws after it.
    static void begin(const Start& start);
    // The background's draw is held: the runs of the sequence follow.
    static void endBackground();
    // The flush: the runs held, the background's first.
    static void send(std::span<const GLSpriteBatch::Run> runs, const KHeldCorner* corners);
};
