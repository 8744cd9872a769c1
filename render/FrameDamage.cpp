/*
 * Finds the pixels that must be drawn again between two frames. frameDamage trims the steps the
 * two lists share at both ends and marks the boxes (or parts) of the differing steps, old and new,
 * on a TileGrid. rectangles() turns the marked tiles into rectangles, each cut to the damage
 * inside it, and joinBoxes merges the ones that overlap or waste few pixels. The result is kept
 * only while drawing the current steps into those rectangles costs less than drawing the whole
 * surface once.
 */
#include "render/FrameDamage.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// The smallest box holding both boxes, with no check that either is empty.
PixelBox enclosing(const PixelBox& a, const PixelBox& b)
{
    return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

// Tiles of the surface, each marked when damage touches it.
class TileGrid {
public:
    // Columns and rows round up, so the last ones may reach past the surface: a surface 100 wide
    // with tile 32 gives (100 + 31) / 32 = 4 columns, the fourth covering 96..128. A tile below 1
    // is taken as 1, which keeps the divisions defined.
    TileGrid(const PixelBox& surface, int tile)
        : surface_(surface), tile_(std::max(1, tile)), columns_((surface.x2 - surface.x1 + tile_ - 1) / tile_),
          rows_((surface.y2 - surface.y1 + tile_ - 1) / tile_), marked_(static_cast<size_t>(columns_) * rows_)
    {
    }

    void mark(const PixelBox& box)
    {
        // Cutting to the surface first keeps every tile index in range; marks_ keeps the cut box
        // for tightened().
        const PixelBox cut = box.intersection(surface_);
        if (cut.empty())
            return;
        marks_.push_back(cut);
        // x2 and y2 are exclusive, so the last pixel is x2 - 1: a cut spanning x 30..70 with tile
        // 32 marks columns 30 / 32 = 0 through 69 / 32 = 2.
        const int c1 = (cut.x1 - surface_.x1) / tile_, c2 = (cut.x2 - 1 - surface_.x1) / tile_;
        const int r1 = (cut.y1 - surface_.y1) / tile_, r2 = (cut.y2 - 1 - surface_.y1) / tile_;
        for (int r = r1; r <= r2; ++r)
            std::fill_n(marked_.begin() + static_cast<std::ptrdiff_t>(r) * columns_ + c1, c2 - c1 + 1, uint8_t{1});
    }

    // The marked tiles as rectangles: runs along each row, a run joined to the rectangle above it
    // when that one spans the same columns; each cut to the damage within it.
    std::vector<PixelBox> rectangles() const
    {
        std::vector<PixelBox> done;
        // Rectangles still open at the row above, as column spans with their first row.
        struct Open {
            int c1, c2, firstRow;
        };
        std::vector<Open> open;
        // The extra pass at r == rows_ finds no runs, so it closes every rectangle still open.
        for (int r = 0; r <= rows_; ++r) {
            std::vector<Open> next;
            for (int c = 0; r < rows_ && c < columns_;) {
                if (!marked_[static_cast<size_t>(r) * columns_ + c]) {
                    ++c;
                    continue;
                }
                int end = c;
                while (end < columns_ && marked_[static_cast<size_t>(r) * columns_ + end])
                    ++end;
                // A run continues the rectangle above only when it spans exactly the same columns.
                // Any other run starts a new rectangle, and the one above closes below this row.
                // Erasing the match means each open rectangle is continued by at most one run.
                const auto above = std::find_if(open.begin(), open.end(), [&](const Open& o) { return o.c1 == c && o.c2 == end; });
                if (above != open.end()) {
                    next.push_back(*above);
                    open.erase(above);
                } else {
                    next.push_back({c, end, r});
                }
                c = end;
            }
            // Rectangles no run of row r continued end at that row, which is exclusive.
            for (const Open& o : open)
                done.push_back(tightened(box(o, r)));
            open = std::move(next);
        }
        return done;
    }

private:
    // Tile coordinates go back to pixels and are cut to the surface, because the last column or
    // row may stick out past it.
    PixelBox box(const auto& o, int endRow) const
    {
        return PixelBox{surface_.x1 + o.c1 * tile_, surface_.y1 + o.firstRow * tile_, surface_.x1 + o.c2 * tile_,
                        surface_.y1 + endRow * tile_}
            .intersection(surface_);
    }

    // A tile is marked when damage touches any of its pixels; the rest of it comes out as it was,
    // and drawing it again would only cost.
    PixelBox tightened(const PixelBox& rectangle) const
    {
        // The enclosing box of every mark's piece inside the rectangle. When no mark reaches it,
        // the whole rectangle is kept.
        std::optional<PixelBox> damage;
        for (const PixelBox& mark : marks_) {
            const PixelBox cut = mark.intersection(rectangle);
            if (!cut.empty())
                damage = damage ? enclosing(*damage, cut) : cut;
        }
        return damage.value_or(rectangle);
    }

    PixelBox surface_;
    int tile_;
    int columns_;
    int rows_;
    std::vector<uint8_t> marked_;
    std::vector<PixelBox> marks_;
};

// Boxes are half-open, so boxes that only share an edge do not overlap.
bool overlap(const PixelBox& a, const PixelBox& b)
{
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

// What drawing the steps into the boxes costs, in pixels, a draw call counted as `drawCost` pixels.
double cost(std::span<const DrawnStep> steps, std::span<const PixelBox> boxes, double drawCost)
{
    // Each pair of step and box the step touches adds drawCost plus the pixels of the step's box
    // inside that box. With drawCost 8000, a step covering 100 x 100 pixels of one rectangle adds
    // 18000.
    double total = 0;
    for (const DrawnStep& step : steps)
        for (const PixelBox& box : boxes)
            if (step.touches(box))
                total += drawCost + static_cast<double>(step.box.intersection(box).area());
    return total;
}

// A step without parts marks its whole box; otherwise only its parts are marked, so the gaps
// between, for example, spread particles stay clean.
void markStep(TileGrid& grid, const DrawnStep& step)
{
    if (step.parts.empty()) {
        grid.mark(step.box);
        return;
    }
    for (const PixelBox& part : step.parts)
        grid.mark(part);
}

} // namespace

// Passes repeat until one joins nothing. A grown box may now overlap or sit near boxes it was
// already compared with, including ones before index i. For example, 0..10 x 0..10 and 20..30 x
// 0..10 enclose 300 pixels against 100 + 100, a waste of 100, so they join under the default 4096.
void joinBoxes(std::vector<PixelBox>& boxes, int64_t waste)
{
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const PixelBox both = enclosing(boxes[i], boxes[j]);
                if (overlap(boxes[i], boxes[j]) || both.area() - boxes[i].area() - boxes[j].area() <= waste) {
                    boxes[i] = both;
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    // After box j is erased, setting j = i makes the inner loop start again at i +
                    // 1, so the grown box is compared with every box left.
                    j = i;
                }
            }
    }
}

bool DrawnStep::touches(const PixelBox& other) const
{
    // The bounding box decides first; the parts are looked at only when it meets the other box.
    if (box.intersection(other).empty())
        return false;
    return parts.empty() ||
        std::any_of(parts.begin(), parts.end(), [&](const PixelBox& part) { return !part.intersection(other).empty(); });
}

std::optional<std::vector<PixelBox>> frameDamage(std::span<const DrawnStep> last, std::span<const DrawnStep> now,
                                                 const PixelBox& surface, const FrameDamageLimits& limits)
{
    // Length of the prefix the two lists share.
    size_t head = 0;
    while (head < last.size() && head < now.size() && last[head] == now[head])
        ++head;
    size_t tail = 0;
    // The suffix is counted only within what the prefix left, so the two never cover the same
    // step. If the lists match whole, head takes all of them, tail is 0 and both middles are
    // empty.
    while (tail < last.size() - head && tail < now.size() - head &&
           last[last.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    const std::span<const DrawnStep> lastMiddle = last.subspan(head, last.size() - head - tail);
    const std::span<const DrawnStep> nowMiddle = now.subspan(head, now.size() - head - tail);

    TileGrid grid(surface, limits.tile);
    // With equal counts the steps are compared in pairs. A differing pair marks both the old box,
    // whose pixels must be covered again, and the new one.
    if (lastMiddle.size() == nowMiddle.size()) {
        for (size_t i = 0; i < nowMiddle.size(); ++i) {
            if (lastMiddle[i] == nowMiddle[i])
                continue;
            markStep(grid, lastMiddle[i]);
            markStep(grid, nowMiddle[i]);
        }
    } else {
        for (const DrawnStep& step : lastMiddle)
            markStep(grid, step);
        for (const DrawnStep& step : nowMiddle)
            markStep(grid, step);
    }
    std::vector<PixelBox> boxes = grid.rectangles();
    joinBoxes(boxes, limits.joinWaste);
    // The whole surface as a single box, to price a full redraw.
    const PixelBox whole[1] = {surface};
    // A tie goes to the full redraw. When no step of now touches the surface, both costs are 0 and
    // the result is nullopt even for matching frames.
    if (cost(now, boxes, limits.drawCost) >= cost(now, whole, limits.drawCost))
        return std::nullopt;
    return boxes;
}
