/*
 * SampleTree gathers all sample output. Files are written at once through at(), which sends
 * test-scene paths to the test root and creates folders. Manifest lines, strings and sound names
 * are collected in memory, with any duplicate id ending the program. finish() must run after every
 * topic: it writes the collected lists and then mirrors the game tree into the test root with hard
 * links. Topics add themselves to registeredTopics() through static SampleTopicRegistration
 * objects.
 */
#include "tools/sampledata/SampleTree.h"

#include "tools/sampledata/SampleImages.h"

#include "platform/PathResolver.h"
#include "resources/ZuvoProperties.h"
#include "resources/ZuvoPropertiesWriter.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace sampledata {

namespace fs = std::filesystem;

namespace {
// UTF-8 byte order mark, placed in front of strings.xml.
const std::string kUtf8Signature = "\xEF\xBB\xBF";

// The manifest's line for a picture written at its path.
std::string imageLine(const Picture& picture)
{
    return std::string("    <Image id=\"") + picture.id + "\" path=\"" + picture.path + "\"/>\n";
}
} // namespace

void fail(const std::string& what)
{
    std::fprintf(stderr, "make_sample_data: %s\n", what.c_str());
    std::exit(1);
}

SampleTree::SampleTree(fs::path root, fs::path testRoot, std::string outlineFontFile)
    : root_(std::move(root)), testRoot_(std::move(testRoot)), outlineFontFile_(std::move(outlineFontFile)),
      labels_(outlineFontFile_)
{
    // Both are written afresh: test scenes of an earlier build stay out of the game's folder, and
    // the links of the test folder follow files that were written anew.
    if (fs::exists(root_ / "Res/Scenes"))
        for (const auto& entry : fs::directory_iterator(root_ / "Res/Scenes"))
            if (("Res/Scenes/" + entry.path().filename().string()).rfind(kTestScenesPrefix, 0) == 0)
                fs::remove_all(entry.path());
    // The test root is emptied whole; finish() fills it again with links and the test scenes.
    if (writesTestScenes())
        fs::remove_all(testRoot_);
}

fs::path SampleTree::at(const std::string& relative) const
{
    // rfind at position 0 is a prefix test.
    const bool testScene = relative.rfind(kTestScenesPrefix, 0) == 0;
    if (testScene && !writesTestScenes())
        fail(relative + " belongs to the test scenes, and there is no test program folder");
    // Test-scene paths keep their full relative path, but under the test root.
    fs::path path = (testScene ? testRoot_ : root_) / relative;
    // The parent folders are created here, so callers can open the returned path directly.
    fs::create_directories(path.parent_path());
    return path;
}

void SampleTree::writeText(const std::string& relative, const std::string& text) const
{
    // Binary mode writes the text byte for byte, with no newline conversion.
    std::ofstream out(at(relative), std::ios::binary);
    out << text;
    if (!out)
        fail("cannot write " + relative);
}

void SampleTree::writeProperties(const std::string& relative, Zuvo::ZuvoProperties& properties) const
{
    if (!Zuvo::ZuvoPropertiesWriter(&properties).WritePropertiesFile(platform::WideFromPath(at(relative).string())))
        fail("cannot write " + relative);
}

std::string SampleTree::writePicture(const Picture& picture)
{
    writePng(labelledPanel(labels_, picture.width, picture.height, picture.colour, picture.label), at(picture.path));
    return imageLine(picture);
}

std::string SampleTree::writeLabelPlate(const Picture& picture, uint32_t ink)
{
    writePng(labelPlate(labels_, picture.width, picture.height, picture.colour, ink, picture.label), at(picture.path));
    return imageLine(picture);
}

std::string SampleTree::writeLabelledAt(const Picture& picture, int x, int y, int size, uint32_t ink)
{
    // An empty label leaves only background and border; the caption is then drawn at the caller's
    // point and size.
    KImage image = labelledPanel(labels_, picture.width, picture.height, picture.colour, "");
    labels_.drawCentred(image, picture.label, x, y, size, ink);
    writePng(image, at(picture.path));
    return imageLine(picture);
}

std::string SampleTree::writeCells(const char* id, const char* path, int cellWidth, int cellHeight,
                                   const std::vector<Cell>& cells, int marginX, int marginY)
{
    const int count = static_cast<int>(cells.size());
    KImage strip = makeImage(cellWidth * count, cellHeight, 0);
    const int panelWidth = cellWidth - 2 * marginX;
    const int panelHeight = cellHeight - 2 * marginY;
    // The caption is a quarter of the panel height, kept within 6 to 14: a 40-high panel gives 10,
    // a 100-high one 14, a 20-high one 6.
    const int captionSize = std::max(6, std::min(panelHeight / 4, 14));
    for (int index = 0; index < count; ++index) {
        const Cell& look = cells[static_cast<size_t>(index)];
        const bool inMiddle = look.place == CaptionPlace::Middle;
        KImage cell = labelledPanel(labels_, panelWidth, panelHeight, look.colour, inMiddle ? look.caption : "");
        // A head or foot caption's centre sits 3/4 of its size plus 1 from the edge: size 10 gives
        // 8.
        const int edgeCentre = captionSize * 3 / 4 + 1;
        if (!inMiddle)
            labels_.drawCentred(cell, look.caption, panelWidth / 2,
                                look.place == CaptionPlace::Head ? edgeCentre : panelHeight - edgeCentre, captionSize,
                                kWhite);
        // Each panel is inset by the margins, leaving a transparent ring in its cell.
        paste(strip, cell, index * cellWidth + marginX, marginY);
    }
    writePng(strip, at(path));
    std::string line = std::string("    <Image id=\"") + id + "\" path=\"" + path + "\" cols=\"" +
                       std::to_string(count) + "\"";
    // A hit polygon is written only with margins, so the transparent ring is not hit: a 100-wide
    // cell with margin 10 gives right = 1 − 0.2 = 0.8.
    if (marginX > 0 || marginY > 0) {
        // The panel's corners in the picture's own units.
        const float right = 1.0f - 2.0f * static_cast<float>(marginX) / static_cast<float>(cellWidth);
        const float bottom = 1.0f - 2.0f * static_cast<float>(marginY) / static_cast<float>(cellHeight);
        line += polygonAttribute({{-right, -bottom}, {right, -bottom}, {right, bottom}, {-right, bottom}});
    }
    return line + "/>\n";
}

// insert's second member is false when the name is already in the set.
void SampleTree::claim(std::set<std::string>& taken, const std::string& name, const char* what)
{
    if (!taken.insert(name).second)
        fail(std::string(what) + " \"" + name + "\" is given twice");
}

void SampleTree::addResources(const std::string& manifest, const std::string& group, const std::string& lines)
{
    // Two topics naming one id would leave the game with whichever the loader meets last.
    for (size_t at = lines.find(" id=\""); at != std::string::npos; at = lines.find(" id=\"", at + 1)) {
        const size_t start = at + 5;
        claim(resourceIds_, lines.substr(start, lines.find('"', start) - start), "resource id");
    }
    // A new manifest gets an empty group list; groups keep the order they were first added in, and
    // lines for a repeated group are appended to it.
    std::vector<Group>& groups = manifests_[manifest];
    auto found = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.id == group; });
    if (found == groups.end())
        groups.push_back({group, lines});
    else
        found->lines += lines;
}

void SampleTree::addPictures(const std::string& manifest, const std::string& group, const std::vector<Picture>& pictures)
{
    std::string lines;
    for (const Picture& picture : pictures)
        lines += writePicture(picture);
    addResources(manifest, group, lines);
}

void SampleTree::addString(const std::string& id, const std::string& text)
{
    claim(stringIds_, id, "string id");
    strings_ += "  <Text id=\"" + id + "\">" + text + "</Text>\n";
}

void SampleTree::addSoundEffect(const std::string& name, const std::string& settings)
{
    claim(soundNames_, name, "sound effect");
    // One line per sound: the name, a tab, then the settings, e.g. "door\tV80".
    soundEffects_ += name + "\t" + settings + "\n";
}

void SampleTree::finish() const
{
    for (const auto& [manifest, groups] : manifests_) {
        std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ResourceManifest>\n";
        for (const Group& group : groups)
            text += "  <Resources id=\"" + group.id + "\">\n" + group.lines + "  </Resources>\n";
        writeText(manifest, text + "</ResourceManifest>\n");
    }
    writeText("Res/resdb/strings.xml", kUtf8Signature + "<Stringlist lang=\"en\">\n" + strings_ + "</Stringlist>\n");
    writeText("Res/resdb/sounds.ini", soundEffects_);
    // Without a test folder, finish() ends after the game's own lists.
    if (!writesTestScenes())
        return;
    // Directories are recreated and regular files hard-linked, so the test root holds the game
    // files without copies. create_hard_link fails on an existing link, which the constructor's
    // remove_all avoids.
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        const fs::path link = testRoot_ / fs::relative(entry.path(), root_);
        if (entry.is_directory())
            fs::create_directories(link);
        else if (entry.is_regular_file())
            fs::create_hard_link(entry.path(), link);
    }
}

std::vector<RegisteredTopic>& registeredTopics()
{
    // A function-local static exists before first use, so static registration objects in other
    // files can add to it whatever their initialisation order.
    static std::vector<RegisteredTopic> topics;
    return topics;
}

SampleTopicRegistration::SampleTopicRegistration(int rank, const char* name, SampleTopic topic)
{
    registeredTopics().push_back({rank, name, topic});
}

} // namespace sampledata
