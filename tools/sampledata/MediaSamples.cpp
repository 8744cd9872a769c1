// What the scenes' media objects play: a short image sequence for the image-sequence players
// (labelled panels with a marker that moves from picture to picture) and a short Theora movie made
// to loop for the movie objects (labelled frames with a marker that goes once round a circle).

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleTree.h"

#include <cmath>
#include <numbers>
#include <string>

namespace sampledata {
namespace {

// The sequence: IMAGE_SEQUENCE_01 to IMAGE_SEQUENCE_08, so that "IMAGE_SEQUENCE_01-IMAGE_SEQUENCE_08"
// plays it. The test gallery shows it through its image animation "sample_sequence", every picture
// at the same place.
constexpr int kSequenceLength = 8;
constexpr int kSequenceWidth = 160;
constexpr int kSequenceHeight = 120;
constexpr uint32_t kSequenceColours[] = {kPanelBlue, kPanelGreen, kPanelPlum, kPanelBrown};
constexpr char kSequenceGroup[] = "media";
constexpr char kSequenceAnimation[] = "Res/Scenes/TEST-Gallery/Animations/sample_sequence.xml";
constexpr int kSequenceX = 1100;
constexpr int kSequenceY = 330;

// The looped movie: two seconds at 25 frames a second, in whole 16-pixel blocks, without sound.
// In the video folder of the test scene that shows it.
constexpr char kLoopMoviePath[] = "Res/Scenes/TEST-Workshop/video/sample_loop.ogv";
constexpr int kLoopWidth = 320;
constexpr int kLoopHeight = 240;
constexpr int kLoopFps = 25;
constexpr int kLoopFrames = 2 * kLoopFps;
constexpr int kLoopCircleY = 175;
constexpr int kLoopRadius = 35;
constexpr int kMarkerSize = 12;

void writeSequence(SampleTree& tree)
{
    std::string lines;
    std::string frames;
    for (int i = 1; i <= kSequenceLength; ++i) {
        const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
        const std::string id = "IMAGE_SEQUENCE_" + number;
        const std::string path = "Res/images/Media/sequence_" + number + ".png";
        KImage image = labelledPanel(tree.labels(), kSequenceWidth, kSequenceHeight,
                                     kSequenceColours[(i - 1) % std::size(kSequenceColours)],
                                     "Sequence " + std::to_string(i) + "/" + std::to_string(kSequenceLength));
        // The marker steps along the bottom edge, one place per picture.
        const int step = (kSequenceWidth - 2 * kMarkerSize) / (kSequenceLength - 1);
        fillRect(image, kMarkerSize / 2 + (i - 1) * step, kSequenceHeight - 2 * kMarkerSize, kMarkerSize, kMarkerSize,
                 kWhite);
        writePng(image, tree.at(path));
        lines += "    <Image id=\"" + id + "\" path=\"" + path + "\"/>\n";
        frames += "  <Frame image=\"" + id + "\" pos=\"" + std::to_string(kSequenceX) + " " + std::to_string(kSequenceY) +
                  "\" size=\"" + std::to_string(kSequenceWidth) + " " + std::to_string(kSequenceHeight) + "\"/>\n";
    }
    tree.addResources(SampleTree::kFirstManifest, kSequenceGroup, lines);
    if (tree.writesTestScenes())
        tree.writeText(kSequenceAnimation, "<SceneContent>\n" + frames + "</SceneContent>\n");
}

void writeLoopMovie(SampleTree& tree)
{
    const oggwriter::MovieLayout layout{kLoopWidth, kLoopHeight, {kLoopWidth, kLoopHeight, 0, 0}, kLoopFps,
                                        kLoopFrames};
    const auto paint = [&](oggwriter::Picture& picture, int frame) {
        KImage image = makeImage(kLoopWidth, kLoopHeight, kPanelBlue);
        drawBorder(image, kLoopWidth / 32, kWhite);
        tree.labels().drawCentred(image, "Looped movie", kLoopWidth / 2, 60, 36, kWhite);
        tree.labels().drawCentred(image, "frame " + std::to_string(frame + 1) + " of " + std::to_string(kLoopFrames),
                                  kLoopWidth / 2, 110, 22, kWhite);
        // Once round the circle per pass, so that the last frame runs on into the first.
        const double angle = 2.0 * std::numbers::pi * frame / kLoopFrames;
        const int x = kLoopWidth / 2 + static_cast<int>(std::lround(std::sin(angle) * kLoopRadius));
        const int y = kLoopCircleY - static_cast<int>(std::lround(std::cos(angle) * kLoopRadius));
        fillRect(image, x - kMarkerSize / 2, y - kMarkerSize / 2, kMarkerSize, kMarkerSize, kWhite);
        paintMovieFrame(image, picture);
    };
    oggwriter::writeMovie(tree.at(kLoopMoviePath), layout, paint, nullptr);
}

void writeMediaFiles(SampleTree& tree)
{
    writeSequence(tree);
    if (tree.writesTestScenes())
        writeLoopMovie(tree);
}

const SampleTopicRegistration kMedia(30, "media", writeMediaFiles);

} // namespace
} // namespace sampledata
