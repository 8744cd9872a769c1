#pragma once
// The square cells of a texture that are transparent (alpha 0) or hold one value, each together with
// the texels around it, so that a draw can leave the transparent cells out where transparent texels
// leave it unchanged, and draw the cells of one value as a flat colour. A software rasterizer samples
// every fragment a draw covers, seen or not, and a linear sample reads four texels: a large layer
// that is mostly transparent (the frame around a menu) costs as much as an opaque one, and a faint
// even glow over a scene costs more than its flat colour. Linear samples read the texels within one
// texel of their position, so a cell counts only when a border of one texel around it agrees too:
// every sample that falls in it reads alpha 0, or that one value.
//
// A quad is cut on pixel edges, never through a pixel: the pixels over flat cells become flat
// rectangles, and the rest of the quad is drawn whole within scissor boxes, so that every sample it
// takes is the one the whole quad takes (a part of its own would interpolate its texture positions a
// hair away, which moves a linear sample's weights now and then).

#include "render/KQuadRun.h"
#include "render/PixelMapping.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class GLTextureCells {
public:
    // Texels a side of a cell.
    static constexpr int kCell = 32;
    // The most values of one draw's flat parts; cells of any other value are sampled.
    static constexpr size_t kMostValues = 4;

    // A quad cut along the cells it covers: the rectangles over cells of one value, by value (red in
    // the lowest byte, as uploaded), as triangles in drawing positions and the quad's turning sense;
    // and the surface boxes within which the quad is drawn whole. Kept by the caller for its room.
    struct Parts {
        struct Flat {
            uint32_t texel = 0;
            std::vector<KHeldCorner> triangles;
        };
        std::vector<Flat> flat;
        size_t flatCount = 0;
        std::vector<PixelBox> sampled;

        void clear();
    };

    // What a draw lets the cells do: leave transparent ones out (transparent texels leave it
    // unchanged), draw ones of a value flat (nothing but a constant colour tints the texels).
    struct Uses {
        bool leaveTransparentOut = false;
        bool drawUniformFlat = false;
    };

    GLTextureCells() = default;
    // From the texels of a texture, rows of width; none for a texture too small to be worth it
    // or without a transparent cell or one of one value.
    static GLTextureCells of(const uint32_t* texels, int width, int height);

    bool empty() const { return columns_ == 0; }

    // The parts of a quad (four corners in strip order, drawing positions with texture positions in
    // texels, u along the first edge and v along the second) that the mapping puts upright on the
    // surface, into parts (emptied first); false, with nothing written, when it lies otherwise, when
    // the cells the draw may treat apart are too few of those it covers for cutting it to pay, or
    // when what the cut saves is too small a part of a screen fill. A quad drawn as one of the
    // pieces of a tiled picture gives the saving() of all the pieces, its own included, which the cut
    // may pay for: where the tiles split a picture is no reason to draw a piece whole.
    bool coveredParts(const KHeldCorner (&strip)[4], const PixelMapping& mapping, Uses uses, Parts& parts,
        long pictureSaving = 0) const;
    // What cutting the quad saves, in half pixels of the surface (a pixel left out two, one drawn flat
    // one), whatever its share of a screen fill; 0 where coveredParts would draw it whole for any
    // other reason.
    long saving(const KHeldCorner (&strip)[4], const PixelMapping& mapping, Uses uses) const;

private:
    struct Cell {
        bool transparent = false;
        bool uniform = false;
        uint32_t texel = 0;
    };

    const Cell& cell(int column, int row) const { return cells_[static_cast<size_t>(row) * columns_ + column]; }
    // The quad's parts into parts and what they save (as saving() counts it), whatever their share of
    // a screen fill; false, with nothing written, where coveredParts would draw it whole for any other
    // reason.
    bool cut(const KHeldCorner (&strip)[4], const PixelMapping& mapping, Uses uses, Parts& parts, long& saved) const;
    // The list of the flat parts of the value, opened when fewer than kMostValues are; else none.
    static std::vector<KHeldCorner>* flatList(Parts& parts, uint32_t texel);

    int columns_ = 0;
    int rows_ = 0;
    std::vector<Cell> cells_;
};
