#pragma once
// Placeholder pictures of the sample data: filled panels with a border and a centred label,
// written as PNG through the engine's own encoder.

#include "gfx/KImage.h"
#include "tools/moviewriter/OggMovieWriter.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace sampledata {

class LabelRenderer;

// A picture of the size filled with one colour.
KImage makeImage(int width, int height, uint32_t colour);
// Straight-alpha "over" blending of one pixel; outside the picture nothing happens.
void blendPixel(KImage& image, int x, int y, uint32_t colour);
void fillRect(KImage& image, int x, int y, int width, int height, uint32_t colour);
// A rectangle of the size turned by the angle (degrees, clockwise on the screen) about its centre, as the
// game turns an object.
void fillTurnedRect(KImage& image, float centreX, float centreY, float width, float height, float degrees,
                    uint32_t colour);
// A border of the thickness just inside the edges.
void drawBorder(KImage& image, int thickness, uint32_t colour);
// The rectangle made fully transparent.
void clearRect(KImage& image, int x, int y, int width, int height);
// The picture's pixels copied onto the image with its top-left corner at (x, y), blended by their
// alpha; what falls outside the image is left out.
void paste(KImage& image, const KImage& picture, int x, int y);

// A manifest attribute that gives a picture its hit shape: the points (x, y) in the picture's own
// units, -1 to 1 across it, as ` poly="x,y,..."`.
std::string polygonAttribute(const std::vector<std::pair<float, float>>& points);

// A panel with a border and the label in the middle (or with its middle at the height given, from the
// top), sized to fit the panel.
KImage labelledPanel(LabelRenderer& labels, int width, int height, uint32_t background, const std::string& label,
                     int labelCentreY = -1);
// A card that stands for one thing: a panel with a border and the label in the middle, broken into two
// or three lines of whole words where its letters then stand larger (a name on a narrow card).
KImage labelledCard(LabelRenderer& labels, int width, int height, uint32_t background, const std::string& label);
// A label of its own, a plate without a border whose letters in the ink fill it as far as they fit:
// a caption that a small picture is there to carry.
KImage labelPlate(LabelRenderer& labels, int width, int height, uint32_t background, uint32_t ink,
                  const std::string& label);

// The picture's colours, alpha left out, into a movie frame at least as large, from its top-left
// corner.
void paintMovieFrame(const KImage& image, oggwriter::Picture& frame);

// Ends the program when the picture cannot be encoded or written.
void writePng(const KImage& image, const std::filesystem::path& path);
// In the codec of the type (K_IMAGE_PNG, K_IMAGE_JPG...).
void writeImage(const KImage& image, const std::filesystem::path& path, int type);

} // namespace sampledata
