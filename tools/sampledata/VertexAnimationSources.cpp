/*
 * Builds vertex animations as triangle corners whose positions are functions of the frame, and
 * writes and compiles whole group folders of them. Each motion fills a Source through addGrid, two
 * triangles per grid cell, or by listing corners itself; a motion with markers adds one small
 * extra triangle whose z holds the frame's marker id. sourceText calls every corner's place once
 * per frame to make the compiler's XML, and writeGroup writes that text and the textures into a
 * folder, compiles it and then keeps or removes the XML.
 */
#include "tools/sampledata/VertexAnimationSources.h"

#include "tools/sampledata/SampleImages.h"
#include "tools/vaocompile/CompileFolder.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <utility>

namespace sampledata {
namespace {

// %g keeps six significant digits and drops trailing zeros: 1.0f gives "1", 0.6f gives "0.6", and
// 1234567 comes out in exponent form as "1.23457e+06".
std::string formatVaoNumber(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Texture coordinates are written once, then each frame lists one vertex per corner in the same
// order, so vertex i of every frame pairs with coordinate i; numFaces is an integer division, so
// it counts only whole triangles of three corners.
std::string sourceText(const Source& source)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<animation version=\"1.1\" frames_count=\"" +
                       std::to_string(source.frames) + "\" fps=\"" + std::to_string(source.fps) + "\" numFaces=\"" +
                       std::to_string(source.corners.size() / 3) + "\" texture_name=\"" + source.texture + "\">\n";
    text += "\t<world_center_object xCenter=\"" + formatVaoNumber(source.centreX) + "\" yCenter=\"" + formatVaoNumber(source.centreY) +
            "\" sizeX=\"" + formatVaoNumber(source.sizeX) + "\" sizeY=\"" + formatVaoNumber(source.sizeY) + "\"/>\n\t<texture_coords>\n";
    for (const Corner& corner : source.corners)
        text += "\t\t<coord u=\"" + formatVaoNumber(corner.u) + "\" v=\"" + formatVaoNumber(corner.v) + "\"/>\n";
    text += "\t</texture_coords>\n";
    for (int frame = 0; frame < source.frames; ++frame) {
        text += "\t<frame alpha=\"" + formatVaoNumber(source.alpha(frame)) + "\">\n";
        for (const Corner& corner : source.corners) {
            const Point p = corner.place(frame);
            text += "\t\t<vertex x=\"" + formatVaoNumber(p.x) + "\" y=\"" + formatVaoNumber(p.y) + "\" z=\"" + formatVaoNumber(p.z) + "\"/>\n";
        }
        text += "\t</frame>\n";
    }
    return text + "</animation>\n";
}

// Each cell of a columns x rows grid as two counter-clockwise triangles (y upwards); place gives a
// grid point (column, row from the bottom) in a frame.
void addGrid(std::vector<Corner>& corners, int columns, int rows, const std::function<Point(int, int, int)>& place)
{
    // Corner offsets of a cell's two triangles, both counter-clockwise with y upwards; a 1 x 1
    // grid therefore adds 6 corners, and the cloth's 8 x 6 grid adds 288.
    const int cell[6][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            for (const auto& offset : cell) {
                const int c = column + offset[0];
                const int r = row + offset[1];
                // Copies c, r and place into each corner, so the corners outlive this call. v
                // falls from 1 on the bottom row to 0 on the top: in an 8 x 6 grid the point (4,
                // 3) gets u 0.5 and v 0.5.
                corners.push_back({[=](int frame) { return place(c, r, frame); }, static_cast<float>(c) / columns,
                                   1.0f - static_cast<float>(r) / rows});
            }
}

// The frames and the rate of a door's opening and of a figure's gesture: a second long.
constexpr int kDoorFrames = 16;
// Motions divide by kDoorFrames - 1, so frame 15, the last, ends the motion exactly.
constexpr int kDoorFps = 15;

// A marker and the first of the two frames that carry it.
struct StepMarker {
    // The marker also shows in the frame right after this one.
    int firstFrame;
    int id;
};

// A tool's animation at 20 frames a second: a panel 120 x 120 that slides 60 to the right. A marker
// triangle at its centre carries the markers one after another, two frames each, with frames without
// a marker between them, so that all of them fire while it plays.
Source slidingTool(const char* name, int frames, std::vector<StepMarker> markers)
{
    // The marker triangle's z in frames that carry no marker.
    constexpr int kNoMarker = -1500;
    // 0 at frame 0 and 60 at the last frame; frames must exceed 1, or the divisor is zero.
    const auto slide = [=](int frame) { return 60.0f * static_cast<float>(frame) / static_cast<float>(frames - 1); };
    // 180 wide because the panel spans -60..60 at frame 0 and 0..120 at the end, -60..120 in all.
    Source step{name, frames, 20, 0, 0, 180, 120, "toolstep.png", {}, [](int) { return 1.0f; }};
    addGrid(step.corners, 1, 1, [=](int column, int row, int frame) {
        return Point{(column == 0 ? -60.0f : 60.0f) + slide(frame), row == 0 ? -60.0f : 60.0f};
    });
    // The first marker whose two frames hold the frame wins; for toolStep, frames 4-5 give -210,
    // 9-10 give -220, 14-15 give -230, and all others kNoMarker.
    const auto markerOf = [=](int frame) {
        for (const StepMarker& marker : markers)
            if (frame >= marker.firstFrame && frame < marker.firstFrame + 2)
                return marker.id;
        return kNoMarker;
    };
    const auto centre = [=](float dx, float dy) {
        return [=](int frame) { return Point{slide(frame) + dx, dy, static_cast<float>(markerOf(frame))}; };
    };
    // A triangle 4 wide and 2 tall at the panel's moving centre, with texture coordinate (0, 0) at
    // each corner.
    step.corners.push_back({centre(0, 0), 0, 0});
    step.corners.push_back({centre(-2, -2), 0, 0});
    step.corners.push_back({centre(2, -2), 0, 0});
    return step;
}

} // namespace

// lift is 0 in column 0, so the left edge never moves, and reaches up to 6 in column 8; the phase
// goes round once in 24 frames, so frame 24 would equal frame 0 and the loop joins. sizeY 156 is
// the 144-tall grid plus 6 above and below.
Source wavingCloth(const char* name, float x, float y, const char* texture)
{
    constexpr int kColumns = 8;
    constexpr int kRows = 6;
    constexpr int kFrames = 24;
    constexpr float kCell = 24.0f;
    Source cloth{name, kFrames, 20, x, y, 192, 156, texture, {}, [](int) { return 1.0f; }};
    addGrid(cloth.corners, kColumns, kRows, [](int column, int row, int frame) {
        const float phase = 2.0f * std::numbers::pi_v<float> * static_cast<float>(frame) / kFrames;
        const float reach = static_cast<float>(column) / kColumns;
        const float lift = 6.0f * reach * std::sin(0.7f * static_cast<float>(column) - phase);
        return Point{-96.0f + kCell * static_cast<float>(column), -72.0f + kCell * static_cast<float>(row) + lift};
    });
    return cloth;
}

// The hinge side stays at -halfWidth; the free edge moves to -halfWidth + width·cos(angle) as
// angle goes from 0 to 75 degrees, and its height scales by growth. For 80 x 160 the edge ends
// near -19.3 and about 183 tall, within sizeY of height·1.15.
Source openingDoor(const char* name, float centreX, float centreY, float width, float height)
{
    constexpr int kGlintFrames = 5;
    constexpr int kGlintMarker = -101;
    constexpr int kNoMarker = -1500;
    constexpr float kGrowth = 0.15f;
    const float halfWidth = width / 2;
    const float halfHeight = height / 2;
    const auto angle = [](int frame) {
        return 75.0f * std::numbers::pi_v<float> / 180.0f * static_cast<float>(frame) / (kDoorFrames - 1);
    };
    const auto freeEdge = [=](int frame) { return -halfWidth + width * std::cos(angle(frame)); };
    const auto growth = [=](int frame) { return 1.0f + kGrowth * std::sin(angle(frame)); };
    Source door{name, kDoorFrames, kDoorFps, centreX, centreY, width, height * (1 + kGrowth),
                "door.png", {}, [](int) { return 1.0f; }};
    addGrid(door.corners, 1, 1, [=](int column, int row, int frame) {
        const float edge = halfHeight * (column == 0 ? 1.0f : growth(frame));
        return Point{column == 0 ? -halfWidth : freeEdge(frame), row == 0 ? -edge : edge};
    });
    const auto handle = [=](float dx, float dy) {
        return [=](int frame) {
            // Frames 0 to 4 carry the glint marker as z, later frames kNoMarker.
            const auto id = static_cast<float>(frame < kGlintFrames ? kGlintMarker : kNoMarker);
            return Point{freeEdge(frame) - 12.0f * growth(frame) + dx, dy, id};
        };
    };
    door.corners.push_back({handle(0, 0), 0, 0});
    door.corners.push_back({handle(-2, -2), 0, 0});
    door.corners.push_back({handle(2, -2), 0, 0});
    return door;
}

// lean is 0 at frames 0 and 15 and near its peak in frames 7 and 8, about 9 for width 150; only
// the top row moves, within sizeX of width·1.06.
Source standingFigure(const char* name, float centreX, float centreY, float width, float height, const char* texture)
{
    constexpr float kLean = 0.06f;
    const auto lean = [=](int frame) {
        return kLean * width * std::sin(std::numbers::pi_v<float> * static_cast<float>(frame) / (kDoorFrames - 1));
    };
    Source figure{name, kDoorFrames, kDoorFps, centreX, centreY, width * (1 + kLean), height, texture, {},
                  [](int) { return 1.0f; }};
    addGrid(figure.corners, 1, 1, [=](int column, int row, int frame) {
        // The feet stay where they stand; the head moves.
        const float top = row == 1 ? lean(frame) : 0.0f;
        return Point{(column == 0 ? -width : width) / 2 + top, (row == 0 ? -height : height) / 2};
    });
    return figure;
}

Source toolStep()
{
    // 20 frames at 20 a second: markers in frames 4-5, 9-10 and 14-15, then frames 16 to 19 bare.
    return slidingTool("toolstep", 20, {{4, -210}, {9, -220}, {14, -230}});
}

Source pencilHatching()
{
    // A marker every four frames from frame 2; the last, -270, fills frames 26-27.
    return slidingTool("pencil", 30,
                       {{2, -210}, {6, -220}, {10, -230}, {14, -240}, {18, -250}, {22, -260}, {26, -270}});
}

Source stamp()
{
    constexpr int kFrames = 16;
    constexpr int kNoMarker = -1500;
    constexpr int kTouchMarker = -200;
    // 0 at frames 0 and 15 and -30 midway.
    const auto drop = [](int frame) {
        return -30.0f * std::sin(std::numbers::pi_v<float> * static_cast<float>(frame) / (kFrames - 1));
    };
    Source press{"stamp", kFrames, 20, 0, 0, 80, 120, "toolstep.png", {}, [](int) { return 1.0f; }};
    addGrid(press.corners, 1, 1, [=](int column, int row, int frame) {
        return Point{column == 0 ? -40.0f : 40.0f, (row == 0 ? -40.0f : 40.0f) + drop(frame)};
    });
    const auto centre = [=](float dx, float dy) {
        return [=](int frame) {
            // At frames 6 and 9 drop is about -28.5 (sin 72° ≈ 0.95), so the marker shows only
            // near the bottom of the way.
            const bool touching = frame >= 6 && frame <= 9;
            return Point{dx, drop(frame) + dy, static_cast<float>(touching ? kTouchMarker : kNoMarker)};
        };
    };
    press.corners.push_back({centre(0, 0), 0, 0});
    press.corners.push_back({centre(-2, -2), 0, 0});
    press.corners.push_back({centre(2, -2), 0, 0});
    return press;
}

Source unfoldingPage(const char* name)
{
    constexpr int kFrames = 12;
    // At frame 0 the page's top and bottom both lie at y 0, so it has no height; frame 11 reaches
    // the full ±180.
    const auto open = [](int frame) { return static_cast<float>(frame) / (kFrames - 1); };
    Source page{name, kFrames, 24, 640, 330, 500, 360, "clue.png", {}, [](int) { return 1.0f; }};
    addGrid(page.corners, 1, 1, [=](int column, int row, int frame) {
        return Point{column == 0 ? -250.0f : 250.0f, (row == 0 ? -180.0f : 180.0f) * open(frame)};
    });
    return page;
}

Source pointingArrow()
{
    constexpr int kFrames = 20;
    const auto nudge = [](int frame) {
        // Every corner gets the same nudge, 0 at frame 0 and back to 0 after frame 19, so the
        // whole arrow slides rigidly and loops.
        return 10.0f * std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(frame) / kFrames);
    };
    Source arrow{"arrow", kFrames, 20, 0, 0, 140, 66, "arrow.png", {}, [](int) { return 1.0f; }};
    const auto at = [=](float x, float y) {
        return [=](int frame) { return Point{x + nudge(frame), y}; };
    };
    // Shaft: two triangles; head: one, its tip at the right edge.
    const float corners[][4] = {{-70, -12, 0, 0.6f}, {20, -12, 0.64f, 0.6f}, {20, 12, 0.64f, 0.4f},
                                {-70, -12, 0, 0.6f}, {20, 12, 0.64f, 0.4f},   {-70, 12, 0, 0.4f},
                                {20, -33, 0.64f, 1}, {70, 0, 1, 0.5f},        {20, 33, 0.64f, 0}};
    // Each row is x, y, u, v; u 0.64 is about where x = 20 falls across the 140 width, (20 + 70) /
    // 140 ≈ 0.643.
    for (const auto& corner : corners)
        arrow.corners.push_back({at(corner[0], corner[1]), corner[2], corner[3]});
    return arrow;
}

Source openingCurtain(const char* name, float centreX, float centreY)
{
    constexpr int kFrames = 20;
    constexpr float kHalf = 500.0f;
    constexpr float kStrip = 60.0f;
    const auto open = [](int frame) { return static_cast<float>(frame) / (kFrames - 1); };
    Source curtain{name, kFrames, 20, centreX, centreY, 2 * kHalf, 480, "curtains.png", {}, [](int) { return 1.0f; }};
    // Each half keeps its outer edge; its inner edge runs from the middle to the strip's width.
    for (const float side : {-1.0f, 1.0f})
        addGrid(curtain.corners, 1, 1, [=](int column, int row, int frame) {
            // Column 0 is the outer edge of the left half (side -1), column 1 that of the right
            // half.
            const bool outer = (column == 0) == (side < 0);
            // From 0 at frame 0 to ±440 at frame 19, which leaves each half a strip 60 wide.
            const float inner = side * (kHalf - kStrip) * open(frame);
            return Point{outer ? side * kHalf : inner, row == 0 ? -240.0f : 240.0f};
        });
    return curtain;
}

Source fillingVial(const char* name, float centreX, float centreY, const char* texture)
{
    constexpr int kFrames = 20;
    constexpr float kFirstFill = 0.15f;
    // 0.15 at frame 0 and 1 at frame 19: the top rises from -42 to 60 over the bottom fixed at
    // -60.
    const auto fill = [](int frame) {
        return kFirstFill + (1.0f - kFirstFill) * static_cast<float>(frame) / (kFrames - 1);
    };
    Source vial{name, kFrames, 20, centreX, centreY, 100, 120, texture, {}, [](int) { return 1.0f; }};
    addGrid(vial.corners, 1, 1, [=](int column, int row, int frame) {
        return Point{column == 0 ? -50.0f : 50.0f, row == 0 ? -60.0f : -60.0f + 120.0f * fill(frame)};
    });
    return vial;
}


void writeGroup(SampleTree& tree, const std::string& folder, const std::vector<Source>& sources,
                const std::vector<Texture>& textures, GroupSources kept)
{
    std::filesystem::remove_all(tree.at(folder));
    for (const Source& source : sources)
        tree.writeText(folder + source.name + ".xml", sourceText(source));
    // labelCentreY's default -1 picks labelledCard; 0 or more picks labelledPanel with the label
    // at that height.
    for (const Texture& texture : textures)
        writePng(texture.labelCentreY < 0
                     ? labelledCard(tree.labels(), texture.width, texture.height, texture.colour, texture.label)
                     : labelledPanel(tree.labels(), texture.width, texture.height, texture.colour, texture.label,
                                     texture.labelCentreY),
                 tree.at(folder + "textures/" + texture.file));
    std::string problems;
    // The compiler reads the XML written above, so dropped sources are removed only after it; a
    // failure reports the folder and the compiler's problems through fail.
    if (!vaocompile::CompileFolder(tree.at(folder), problems))
        fail("vertex animations of " + folder + ": " + problems);
    if (kept == GroupSources::Dropped)
        for (const Source& source : sources)
            std::filesystem::remove(tree.at(folder + source.name + ".xml"));
}

} // namespace sampledata
