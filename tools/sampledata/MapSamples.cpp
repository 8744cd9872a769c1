// The map and the collectibles: the three maps' backgrounds with their regions (each labelled with
// its number), the location markers, name window, buttons and a picture per location; the lily
// windows and counter; and their texts.

#include "app/TextTools.h"
#include "hud/map/MapVariants.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleTree.h"

#include <cctype>
#include <string>
#include <vector>

namespace sampledata {
namespace {

constexpr uint32_t kMapGreen = KImage::pixel(120, 140, 90, 255);
constexpr uint32_t kRegionGold = KImage::pixel(220, 190, 90, 160);
constexpr uint32_t kFlagRed = KImage::pixel(170, 40, 40, 255);
constexpr uint32_t kLilyWhite = KImage::pixel(230, 220, 240, 255);
constexpr uint32_t kLilyGrey = KImage::pixel(130, 130, 130, 255);
// With the game scenes' own pictures, not the start-up group "map": the start stays as quick as it was.
constexpr char kMapGroup[] = "gamescene";
constexpr char kMapFolder[] = "Res/images/Map/";

// The markers of the location buttons, which the legend explains.
const Picture kFlag = {"IMAGE_MAP_texture-flag_f", "Res/images/Map/flag.png", 48, 60, kFlagRed, "F"};
const Picture kLily = {"IMAGE_MAP_texture-small-lily_f", "Res/images/Map/lily_small.png", 48, 60, kLilyWhite, "l"};
const Picture kGreyLily = {"IMAGE_MAP_texture-small-lily-gray_f", "Res/images/Map/lily_small_grey.png", 48, 60,
                           kLilyGrey, "l"};

const std::vector<Picture> kFixedPictures = {
    kFlag,
    kLily,
    kGreyLily,
    {"IMAGE_MAP_texture-big-lily_f", "Res/images/Map/lily_big.png", 48, 60, kLilyWhite, "L"},
    {"IMAGE_MAP_texture-big-lily-gray_f", "Res/images/Map/lily_big_grey.png", 48, 60, kLilyGrey, "L"},
    // Pale, for the place's name is written on it in the map's dark ink.
    {"IMAGE_MAP_window-for-locations-name_f", "Res/images/Map/name_window.png", 242, 44, kPanelPale, ""},
    {"IMAGE_MAP_button-journal_f", "Res/images/Map/journal.png", 138, 52, kPanelBrown, ""},
    {"IMAGE_MAP_button-cancel_f", "Res/images/Map/cancel.png", 136, 52, kPanelBrown, ""},
    // Pale too: their heading and count are written on them in the windows' dark brown.
    {"IMAGE_HIDDEN-OBJECT_hidden-object-find-window_f", "Res/images/Interface/lily_window.png", 374, 478,
     kPanelPale, ""},
    {"IMAGE_HIDDEN-OBJECT_hidden-object-score-window_f", "Res/images/Interface/lily_counter.png", 146, 118,
     kPanelPale, ""},
};

const std::pair<const char*, const char*> kMapStrings[] = {
    {"TT_JOURNAL", "Journal"},
    {"TT_MAP_CAPTION", "Map of the city"},
    {"TT_MAP_CAPTION_CE", "Map of the bonus chapter"},
    {"TT_MAP_LEGEND1", "You are here"},
    {"TT_MAP_LEGEND2", "Something to do"},
    {"TT_MAP_LEGEND3", "Places you know"},
    {"HIDEN_ITEMS_TEXT", "You found a hidden lily!"},
    {"HIDDEN_SYMBOLS_CAPTION", "Hidden lilies"},
    {"HIDDEN_SYMBOLS_TEXT", "35 lilies are hidden in the scenes. Find them all!"},
};

// The file name of a picture: the id without its prefix, in the map's folder.
std::string MapPath(const std::string& id)
{
    return kMapFolder + id.substr(id.find('_') + 1) + ".png";
}

// The name a player reads for a scene key: "CH1-CraftQuarter2-New" reads "Craft Quarter 2". The
// chapter prefix and the "New" of a reworked scene are no part of it.
std::string PlaceName(const std::string& key)
{
    std::string rest = key.substr(key.find('-') + 1);
    for (const char* tail : {"-New", "New"})
        if (rest.size() > std::string(tail).size() && rest.ends_with(tail))
            rest.resize(rest.size() - std::string(tail).size());
    std::string name;
    for (size_t i = 0; i < rest.size(); ++i) {
        const char ch = rest[i];
        if (ch == '-') {
            name += ' ';
            continue;
        }
        const bool startsWord = std::isupper(static_cast<unsigned char>(ch)) ||
                                (std::isdigit(static_cast<unsigned char>(ch)) && i > 0 &&
                                 !std::isdigit(static_cast<unsigned char>(rest[i - 1])));
        if (startsWord && !name.empty() && name.back() != ' ')
            name += ' ';
        name += ch;
    }
    return name;
}

// What the map's own art holds round the texts the map writes on it: a dark plate under the white
// caption at the top, and a parchment under the legend with each line's marker, the same picture the
// location buttons show, in a column to the left of the lines (the legend's lines stand at these
// heights: three with interactive hints, two without, the grey lily's moved up).
constexpr uint32_t kCaptionPlate = KImage::pixel(60, 40, 25, 255);
constexpr uint32_t kLegendParchment = KImage::pixel(225, 205, 160, 255);
constexpr int kCaptionPlateLeft = 323;
constexpr int kCaptionPlateWidth = 640;
constexpr int kCaptionPlateHeight = 58;
constexpr int kLegendLeft = 820;
constexpr int kLegendTop = 54;
constexpr int kLegendWidth = 300;
constexpr int kLegendHeight = 140;
constexpr int kMarkerColumn = 850;
constexpr int kMarkerWidth = 24;
constexpr int kMarkerHeight = 30;
constexpr int kLegendRows[] = {77, 118, 164};

void drawLegendMarker(SampleTree& tree, KImage& map, const Picture& marker, int row)
{
    KImage picture = labelledPanel(tree.labels(), marker.width, marker.height, marker.colour, marker.label);
    picture.resize(kMarkerWidth, kMarkerHeight);
    paste(map, picture, kMarkerColumn - kMarkerWidth / 2, row - kMarkerHeight / 2);
}

std::string writeMapBackground(SampleTree& tree, const std::string& id, const std::string& label, bool interactive)
{
    KImage map = labelledPanel(tree.labels(), 1280, 768, kMapGreen, label);
    fillRect(map, kCaptionPlateLeft, 0, kCaptionPlateWidth, kCaptionPlateHeight, kCaptionPlate);
    fillRect(map, kLegendLeft, kLegendTop, kLegendWidth, kLegendHeight, kLegendParchment);
    drawLegendMarker(tree, map, kFlag, kLegendRows[0]);
    if (interactive) {
        drawLegendMarker(tree, map, kLily, kLegendRows[1]);
        drawLegendMarker(tree, map, kGreyLily, kLegendRows[2]);
    } else {
        drawLegendMarker(tree, map, kGreyLily, kLegendRows[1]);
    }
    const std::string path = MapPath(id);
    writePng(map, tree.at(path));
    return "    <Image id=\"" + id + "\" path=\"" + path + "\"/>\n";
}

void writeVariant(SampleTree& tree, const Zuvo::MapVariant& variant, const std::string& label, std::string& lines)
{
    lines += writeMapBackground(tree, Zuvo::NarrowString(variant.interactiveBackground), label, true);
    lines += writeMapBackground(tree, Zuvo::NarrowString(variant.background), label, false);
    int number = 1;
    for (const Zuvo::MapRegion& region : variant.regions) {
        const std::string id = Zuvo::NarrowString(region.image);
        const std::string caption = std::to_string(number++);
        lines += tree.writePicture({id.c_str(), MapPath(id).c_str(), static_cast<int>(region.width),
                                    static_cast<int>(region.height), kRegionGold, caption.c_str()});
    }
    for (const Zuvo::MapLocation& location : variant.locations) {
        const std::string key = Zuvo::NarrowString(location.sceneKey);
        const std::string id = "IMAGE_MAP_picture-" + key + "_f";
        lines += tree.writePicture({id.c_str(), MapPath(id).c_str(), 352, 234, kPanelBlue, key.c_str()});
        tree.addString("MAP_LOC_NAME_" + key, PlaceName(key));
    }
}

void writeMap(SampleTree& tree)
{
    tree.addPictures(SampleTree::kFirstManifest, kMapGroup, kFixedPictures);
    std::string lines;
    writeVariant(tree, Zuvo::FirstMap(), "First map", lines);
    writeVariant(tree, Zuvo::SecondMap(), "Second map", lines);
    writeVariant(tree, Zuvo::BonusMap(), "Bonus map", lines);
    tree.addResources(SampleTree::kFirstManifest, kMapGroup, lines);
    for (const auto& [id, text] : kMapStrings)
        tree.addString(id, text);
}

const SampleTopicRegistration kMap(45, "map and collectibles", writeMap);

} // namespace
} // namespace sampledata
