#pragma once
// The game data tree that the sample-data program writes: file writing below the program folder,
// labelled placeholder pictures, and the shared lists that several topics add to (the resource
// manifests, the string table, the sound-effect list), written out once every topic has run.

#include "tools/sampledata/LabelRenderer.h"

#include "gfx/KImage.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Zuvo {
class ZuvoProperties;
}

namespace sampledata {

// Muted colours of the placeholder pictures (saturated ones would leave the movies' colour range).
inline constexpr uint32_t kPanelBlue = KImage::pixel(40, 60, 110, 255);
inline constexpr uint32_t kPanelGreen = KImage::pixel(40, 100, 70, 255);
inline constexpr uint32_t kPanelPlum = KImage::pixel(90, 50, 90, 255);
inline constexpr uint32_t kPanelBrown = KImage::pixel(110, 80, 50, 255);
// Pale, for what the game writes on in dark ink.
inline constexpr uint32_t kPanelPale = KImage::pixel(235, 220, 185, 255);
inline constexpr uint32_t kWhite = KImage::pixel(255, 255, 255, 255);
inline constexpr uint32_t kBlack = KImage::pixel(0, 0, 0, 255);

// Where a cell writes its caption: small along its foot, as the cell's name below a label that the
// game draws over it; large in its middle, as the cell's label; or small along its head, as a label
// that something the game draws over the cell's middle leaves free.
enum class CaptionPlace { Foot, Middle, Head };

// One cell of a picture with several cells (the looks of a button, the states of a box).
struct Cell {
    uint32_t colour;
    const char* caption;
    CaptionPlace place = CaptionPlace::Foot;
};

// A placeholder picture: a panel of the colour with its label, listed in a manifest under the id.
struct Picture {
    const char* id;
    const char* path;
    int width, height;
    uint32_t colour;
    const char* label;
};

[[noreturn]] void fail(const std::string& what);

class SampleTree {
public:
    static constexpr const char* kFirstManifest = "Res/resdb/resources.xml";
    static constexpr const char* kSecondManifest = "Res/resdb/resources2.xml";

    // The test scenes' folders, "Res/Scenes/TEST-...", belong to the tests, not to the game.
    static constexpr const char* kTestScenesPrefix = "Res/Scenes/TEST-";

    // The game's data goes below root; the test program folder is the game's data (linked, not
    // copied) and the test scenes beside it, which no player's run sees. A build without tests gives
    // no test program folder, and the test scenes are not written.
    SampleTree(std::filesystem::path root, std::filesystem::path testRoot, std::string outlineFontFile);
    bool writesTestScenes() const { return !testRoot_.empty(); }

    // The path of a file below the program folder (below the test program folder for a test
    // scene's file), its folders created. Every folder is written in one letter case ("Res/..."); the
    // game's own path resolver finds "res/resdb/..." there as well.
    std::filesystem::path at(const std::string& relative) const;
    void writeText(const std::string& relative, const std::string& text) const;
    void writeProperties(const std::string& relative, Zuvo::ZuvoProperties& properties) const;
    // Writes the picture's labelled panel and returns its manifest line.
    std::string writePicture(const Picture& picture);
    // The same for a picture that is a label of its own (labelPlate), its letters in the ink.
    std::string writeLabelPlate(const Picture& picture, uint32_t ink);
    // The same for a panel whose label stands elsewhere than in its middle, where what the game draws
    // over the picture leaves it free: the label's middle at (x, y) of the picture, at the size, in the ink.
    std::string writeLabelledAt(const Picture& picture, int x, int y, int size, uint32_t ink);
    // Writes the cells side by side, each a bordered panel of its colour with its caption where the
    // cell places it, and returns the manifest line
    // with the column count. A margin leaves that much of each cell's sides (x) and of its top and
    // bottom (y) transparent, and the line then gives the panel's outline as the picture's hit shape,
    // so that a click on the margin goes to what lies under it.
    std::string writeCells(const char* id, const char* path, int cellWidth, int cellHeight,
                           const std::vector<Cell>& cells, int marginX = 0, int marginY = 0);

    LabelRenderer& labels() { return labels_; }
    const std::string& outlineFontFile() const { return outlineFontFile_; }

    // Adds resource lines (already formatted, each ending in a newline) to a group of a manifest;
    // groups are written in the order they were first named.
    void addResources(const std::string& manifest, const std::string& group, const std::string& lines);
    void addPictures(const std::string& manifest, const std::string& group, const std::vector<Picture>& pictures);
    // A text of the string table; the text is UTF-8 with the table's own escapes.
    void addString(const std::string& id, const std::string& text);
    // A line of the sound-effect list: name, tab, settings.
    void addSoundEffect(const std::string& name, const std::string& settings);

    // Writes the manifests, the string table and the sound-effect list, then gives the test program
    // folder every file of the game's data as a hard link.
    void finish() const;

private:
    static void claim(std::set<std::string>& taken, const std::string& name, const char* what);

    struct Group {
        std::string id;
        std::string lines;
    };

    std::filesystem::path root_;
    std::filesystem::path testRoot_;
    std::string outlineFontFile_;
    LabelRenderer labels_;
    // Manifest path to its groups in order.
    std::map<std::string, std::vector<Group>> manifests_;
    std::string strings_;
    std::string soundEffects_;
    // Every name a shared list holds, so that a second topic cannot take one again.
    std::set<std::string> resourceIds_, stringIds_, soundNames_;
};

// One topic of the sample data (start-up files, scenes, particles...). Topics register themselves
// at program start and run in the order of their rank, then the tree's shared lists are written.
using SampleTopic = void (*)(SampleTree& tree);

struct SampleTopicRegistration {
    SampleTopicRegistration(int rank, const char* name, SampleTopic topic);
};

struct RegisteredTopic {
    int rank;
    const char* name;
    SampleTopic topic;
};
std::vector<RegisteredTopic>& registeredTopics();

} // namespace sampledata
