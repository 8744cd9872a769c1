#pragma once
// Vertex-animation sources of the sample data: an animation's frames as the compiler's XML, built
// from the motions the data uses (a waving cloth, an opening door, a tool's sliding panel...), and a
// group folder written with its sources and labelled textures and compiled by the game's own
// compiler.

#include "tools/sampledata/SampleTree.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sampledata {

struct Point {
    float x;
    float y;
    float z = 0.0f;
};

// One triangle corner: its place in each frame and its texture coordinates.
struct Corner {
    std::function<Point(int frame)> place;
    float u;
    float v;
};

struct Source {
    std::string name;
    int frames;
    int fps;
    float centreX, centreY, sizeX, sizeY;
    std::string texture;
    std::vector<Corner> corners; // three per face
    std::function<float(int frame)> alpha;
};

// A cloth 192 x 144 hanging from its left edge, a wave running along it once a loop, centred at
// (x, y) with the texture.
Source wavingCloth(const char* name, float x, float y, const char* texture);
// A door of the size (80 x 160 unless given) opening on its left hinge by 75 degrees in a second; its
// free edge grows a little as it turns towards the viewer. A marker triangle on the handle holds
// marker -101 (a glint) while the door is nearly shut, and no marker afterwards. Centred where the
// door stands in its scene.
Source openingDoor(const char* name, float centreX, float centreY, float width = 80, float height = 160);
// A person standing, of the size and centred where the person stands in the scene, who leans to one
// side and back once in a gesture as long as a door's opening (scenes time their poses by it).
Source standingFigure(const char* name, float centreX, float centreY, float width, float height, const char* texture);
// The tool steps' animation: a panel sliding for one second past the effect markers -210, -220 and
// -230.
Source toolStep();
// A pencil hatching a lock's outline in seven strokes: a second and a half with the markers -210 to
// -270.
Source pencilHatching();
// A seal's stamping: a panel 80 x 80 that comes down by 30 and goes back up. A marker triangle at
// its centre carries marker -200 while the panel is near the bottom of its way, where the stamp
// touches what it marks.
Source stamp();
// A page 500 x 360 that unfolds from its middle in half a second, from nothing in the first frame
// (the closed page shows that one), centred where the bone-chain figures' game shows its clue and
// the organ game its comic.
Source unfoldingPage(const char* name);
// The tutorial's arrow, 140 x 66 and pointing right: a shaft and a head that run a little way
// towards the target and back once a loop.
Source pointingArrow();
// A curtain of two halves, 1000 x 480 together, drawn apart in a second until each is a strip at
// its side; centred over the lair's colour mixing game.
Source openingCurtain(const char* name, float centreX, float centreY);
// A vial 100 x 120 whose liquid rises in a second from a thin layer to the brim, centred at (x, y).
Source fillingVial(const char* name, float centreX, float centreY, const char* texture);

// A texture of a group's "textures/" folder: a labelled panel, its label in the middle (broken into
// lines where its letters then stand larger) or on one line with its middle at the height given,
// from the top.
struct Texture {
    std::string file;
    int width, height;
    uint32_t colour;
    std::string label;
    int labelCentreY = -1;
};

// Whether a group folder keeps its sources beside the compiled animations.
enum class GroupSources { Kept, Dropped };

// Writes the group folder afresh (an animation dropped from the data leaves no compiled file behind)
// with the sources and their textures, and compiles it.
void writeGroup(SampleTree& tree, const std::string& folder, const std::vector<Source>& sources,
                const std::vector<Texture>& textures, GroupSources kept);

} // namespace sampledata
