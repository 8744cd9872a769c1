#pragma once
// Copies, at the window's own resolution, of large opaque pictures that are drawn stretched onto the
// same whole pixels of the window frame after frame (a scene's background). A linear sample of a
// stretched picture costs a software rasterizer far more than copying rows; the copy holds exactly
// the pixels the stretched draw left (blitted from the window just after it), so putting it back
// instead gives the same frame. At most two copies live, and only where the device blits between
// framebuffer objects (GLFrameCopy): without that the picture is drawn as any other.

#include "render/PixelMapping.h"
#include "render/gl/GLFrameCopy.h"
#include "render/gl/GLDrawState.h"
#include "render/gl/GLStillRuns.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class KGraphicGL;
class KWindowGL;

class GLBackdropCopies {
public:
    // What makes two draws of a picture leave the same pixels on the window: the picture and its
    // contents, the corners asked for, how the picture samples, and where the device's matrices,
    // viewport and flip height put the corners.
    struct Key {
        const KGraphicGL* picture = nullptr;
        uint64_t contents = 0;
        std::array<float, 8> source{};
        std::array<float, 8> destination{};
        GLint filter = 0;
        GLint wrap = 0;
        std::array<float, 16> modelView{};
        std::array<float, 16> projection{};
        std::array<GLint, 4> viewport{};
        float flipHeight = 0.0f;

        bool operator==(const Key&) const = default;
    };

    // The device's mapping of the moment read into the key.
    static void readMapping(Key& key);

    struct Found {
        // The copy of the key's draw, or null.
        const GLFrameCopy* copy = nullptr;
        // Without a copy: whether the key's draw was seen before, so that this one takes a copy
        // (capture) after drawing. A draw seen for the first time is only noted.
        bool seenBefore = false;
    };
    static Found find(const Key& key);
    // Copies the pixels of the box (the window's own, rows upwards) that the key's draw has just left
    // on the window; what is held is sent first. The copy used least recently makes room.
    static void capture(const Key& key, const PixelBox& box);

    // A still sequence: the key's draw over the whole viewport, then runs held after it, the
    // surround read when it began. Its copies hold the pixels after the draw and the first runs.
    struct Sequence {
        const Key* key = nullptr;
        GLStillSurround surround;
        std::span<const GLStillRun> runs;
    };
    struct FoundRuns {
        // The copy whose runs are the most of the sequence's first ones, or null.
        const GLFrameCopy* copy = nullptr;
        // How many of the sequence's runs it holds (at least one).
        size_t runs = 0;
    };
    static FoundRuns findRuns(const Sequence& sequence);
    // How many first runs the sequence shares with the ones of the same key held at the flushes
    // before, as many of them as the copies of its runs wasted so far ask for (one while none was):
    // the runs worth a copy now. It is remembered in place of the one before.
    static size_t noteRuns(const Sequence& sequence);
    // Copies the box after the sequence's runs were drawn (the copy holds them all).
    static void captureRuns(const Sequence& sequence, const PixelBox& box);

    // The picture's contents changed or went: its copies go, and those of sequences that drew the
    // contents it had (stamped so).
    static void forget(const KGraphicGL* picture, uint64_t contents);
    // Every copy goes; their textures are deleted when they were made in the context of the window,
    // which is current (a copy of another context's is only forgotten).
    static void dropAll(const KWindowGL* window);

    // For tests: the copies that hold pixels and their textures, and since start the copies taken
    // and the look-ups that found one.
    static int liveCopies();
    static std::vector<GLuint> liveTextures();
    static uint64_t copiesTaken();
    static uint64_t drawsFromCopies();
    static uint64_t runCopiesTaken();
    static uint64_t drawsFromRunCopies();
};
