// The sample game data that the build writes into its program folder reads back through the
// program's own readers: manifests and lists through the XML reader, settings through the
// properties parser, texts through the string table, pictures through KImage, sounds through KSound,
// the movies through KVideo, the particle effects through the particle library and the vertex
// animations through their manager.

#include "app/SplashList.h"
#include "app/StringManager.h"
#include "app/TextTools.h"
#include "audio/KSound.h"
#include "audio/KVideo.h"
#include "gfx/KImage.h"
#include "gfx/ZuvoImage.h"
#include "gfx/text/MultilineLayout.h"
#include "hud/hints/HintGraph.h"
#include "hud/map/MapVariants.h"
#include "objects/ImagePlayerData.h"
#include "objects/VertexAnimationManager.h"
#include "particlekit/MagicApi.h"
#include "particlekit/MagicFiles.h"
#include "platform/Clock.h"
#include "platform/MessageBoxService.h"
#include "platform/PathResolver.h"
#include "resources/Profile.h"
#include "resources/XMLParser.h"
#include "resources/ZuvoProperties.h"
#include "resources/ZuvoPropertiesParser.h"
#include "scene/SceneRegistrationTable.h"
#include "tests/audio/MovieFixtures.h"
#include "tests/gfx/RecordingRenderer.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorkingFolder.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace Zuvo;

namespace {

// The test program folder: the game's data and the test scenes; every check of the data covers both.
const std::string kGame = testsupport::TestProgramDir() + "/";
// The game's own folder, which tools/run-game.sh runs.
const std::string kShippedGame = testsupport::ProgramDir() + "/";

std::u16string GamePath(const std::string& relative)
{
    return platform::WideFromPath(kGame + relative);
}

// Every start tag of the file with its attributes, in file order; fails the test on a reader error.
std::vector<XMLElement> StartTags(const std::string& relative)
{
    XMLParser parser;
    std::vector<XMLElement> tags;
    EXPECT_TRUE(parser.OpenFile(GamePath(relative))) << relative;
    XMLElement element;
    while (parser.NextElement(element))
        if (element.type == XMLElement::StartTag)
            tags.push_back(element);
    EXPECT_FALSE(parser.HasFailed()) << relative << ": " << NarrowString(parser.GetErrorText());
    return tags;
}

bool DecodePicture(const std::u16string& path, KImage& image)
{
    const std::string bytes = testsupport::ReadFile(platform::ResolvePath(platform::PathFromWide(path)));
    return KImage::decode(KImage::typeFromExtension(NarrowString(path).c_str()),
                          reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &image);
}

TEST(SampleDataTest, ManifestsNameDecodablePicturesInTheirGroups)
{
    struct Manifest {
        const char* path;
        std::vector<std::string> groups;
    };
    const Manifest manifests[] = {
        {"res/resdb/resources.xml",
         {"cursors", "fonts", "loading", "movie", "map", "gamescene", "media", "achievements", "dialogs", "guide",
          "menus-common", "achieve", "particles"}},
        {"Res/resdb/resources2.xml", {"mainmenu", "ce-main", "credits"}},
    };
    std::map<std::u16string, std::u16string> images;
    std::vector<std::u16string> animationImages;
    for (const Manifest& manifest : manifests) {
        const std::vector<XMLElement> tags = StartTags(manifest.path);
        ASSERT_FALSE(tags.empty());
        EXPECT_EQ(tags[0].value, u"ResourceManifest");
        std::vector<std::string> groups;
        for (const XMLElement& tag : tags) {
            if (tag.value == u"Resources")
                groups.push_back(NarrowString(tag.GetAttribute(u"id")));
            else if (tag.value == u"Image")
                images[tag.GetAttribute(u"id")] = tag.GetAttribute(u"path");
            else if (tag.value == u"Animation")
                animationImages.push_back(tag.GetAttribute(u"imgname"));
        }
        EXPECT_EQ(groups, manifest.groups) << manifest.path;
    }
    // The pictures the first screens ask for by id.
    for (const char16_t* id : {u"IMAGE_CURSOR_NONE", u"IMAGE_cut-scene-skip-button", u"IMAGE_MenuLoading_background_f",
                               u"IMAGE_MenuLoading_loading-stick_f", u"IMAGE_MenuLoading_gaston-chost_f",
                               u"IMAGE_MenuLoading_click-anywhere-to-continue-text_f", u"IMAGE_FG_BLACK",
                               u"IMAGE_HINT_SKULL_BACK2"})
        EXPECT_TRUE(images.count(id)) << NarrowString(id);
    for (const std::u16string& id : animationImages)
        EXPECT_TRUE(images.count(id)) << NarrowString(id);
    for (const auto& [id, path] : images) {
        KImage image;
        EXPECT_TRUE(DecodePicture(GamePath(NarrowString(path)), image)) << NarrowString(path);
        EXPECT_TRUE(image.hasPixels()) << NarrowString(id);
    }
    KImage stick;
    ASSERT_TRUE(DecodePicture(GamePath(NarrowString(images[u"IMAGE_MenuLoading_loading-stick_f"])), stick));
    EXPECT_EQ(stick.width, 652);
    EXPECT_EQ(stick.height, 30);

    // The image sequence plays by a range of its ids.
    ImagePlayerData sequence;
    for (const auto& [id, path] : images)
        sequence.AddRecord({id, 0, 0, 1, 1, 0, 0});
    ImagePlayerData::AddAnimationByIdListener byId;
    sequence.ParseAnimation(u"IMAGE_SEQUENCE_01-IMAGE_SEQUENCE_08", byId);
    std::vector<std::u16string> played;
    for (int index : sequence.sequence)
        played.push_back(sequence.records[static_cast<size_t>(index)].imageId);
    EXPECT_EQ(played, (std::vector<std::u16string>{u"IMAGE_SEQUENCE_01", u"IMAGE_SEQUENCE_02", u"IMAGE_SEQUENCE_03",
                                                   u"IMAGE_SEQUENCE_04", u"IMAGE_SEQUENCE_05", u"IMAGE_SEQUENCE_06",
                                                   u"IMAGE_SEQUENCE_07", u"IMAGE_SEQUENCE_08"}));
}

// Every scene's dust and the teleports' sparkles open as effect files whose textures decode, and
// the default particle texture is there for a texture that is not.
TEST(SampleDataTest, ParticleEffectsOpenWithTheirTextures)
{
    for (const char* name : {"StandartDust", "HO", "HO2", "SparkleBurst", "ChimneySmoke"}) {
        const std::string path = kGame + "res/particles/" + name + ".ptc";
        const HM_FILE file = Magic_OpenFile(path.c_str());
        ASSERT_NE(file, 0) << Magic_GetLastError();
        MAGIC_FIND_DATA find;
        const char* found = Magic_FindFirst(file, &find, MAGIC_EMITTER);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_STREQ(found, name);
        const particlekit::PtcEmitter* emitter = particlekit::FindFileEmitter(file, found);
        ASSERT_NE(emitter, nullptr);
        KImage texture;
        EXPECT_TRUE(DecodePicture(GamePath("res/particles/textures/" + emitter->texture), texture)) << name;
        EXPECT_EQ(texture.width, emitter->textureWidth) << name;
        Magic_CloseFile(file);
    }
    KImage fallback;
    EXPECT_TRUE(DecodePicture(GamePath("res/images/Particles/default_part.png"), fallback));
}

TEST(SampleDataTest, SettingsPropertiesStringsAndLineBreakCharactersRead)
{
    ZuvoProperties settings;
    ASSERT_TRUE(ZuvoPropertiesParser(&settings).ParsePropertiesFile(GamePath("res/resdb/settings.xml")));
    EXPECT_TRUE(settings.GetBoolean(u"IsWindowed", false));
    EXPECT_EQ(settings.GetInteger(u"MusicVolume", 0), 85);
    EXPECT_EQ(settings.GetInteger(u"SfxVolume", 0), 85);
    EXPECT_FALSE(settings.GetBoolean(u"WaitForVSync", true));
    EXPECT_EQ(settings.GetInteger(u"VoiceVolume", 0), 50);
    EXPECT_EQ(settings.GetInteger(u"LastUserId", 0), -1);
    ZuvoProperties properties;
    EXPECT_TRUE(ZuvoPropertiesParser(&properties).ParsePropertiesFile(GamePath("res/resdb/default.xml")));

    StringManager strings(GamePath("res/resdb/strings.xml"), u"en");
    EXPECT_EQ(strings.GetFileLanguage(), u"en");
    EXPECT_EQ(strings.GetString(u"TT_LOADING"), u"Loading\u2026");
    EXPECT_EQ(strings.GetString(u"TT_SAMPLE_LINES"), u"First line\nSecond line");

    EXPECT_TRUE(loadPreEndSymbols(GamePath("Res/resdb/preEndSymbols.xml")));
    setPreEndSymbols({});
}

// A key shown in place of its text: one word of letters, digits, "-" and "_", with a digit or an
// underscore in it ("CH1-StreetNew", "Ch1-sealing-wax"), which no sentence or name looks like.
bool LooksLikeKey(const std::u16string& text)
{
    static const std::regex key("[A-Za-z0-9_-]*([0-9_][A-Za-z0-9_-]*[-_]|[-_][A-Za-z0-9_-]*[0-9_])[A-Za-z0-9_-]*");
    return std::regex_match(NarrowString(text), key);
}

// Every key of a text the game shows: the literal keys of the game's code, and the keys it makes from
// its data (the map's place names). Each has a text in the table, and no text there is a raw key.
TEST(SampleDataTest, EveryTextKeyTheGameShowsHasReadableText)
{
    StringManager strings(GamePath("res/resdb/strings.xml"), u"en");
    // Literals of these prefixes that are no text keys: profile keys and a catcher id.
    const std::set<std::string> notTexts = {"HIDEN_COMPLETE_WINDOW", "HIDEN_COMPLETE_WINDOW_ITEM", "BB_STRETCHER"};
    const std::regex literal("\"((?:TT_|BB_|HIDEN_|HIDDEN_|MAP_LOC|INV_HINT_)[A-Za-z0-9_-]*)\"(\\s*\\+)?");
    std::set<std::string> keys;
    for (const char* folder : {"app", "hud", "menus", "scene", "hiddenobject", "locations", "minigames"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(testsupport::SourceDir() + "/" + folder)) {
            if (entry.path().extension() != ".cpp")
                continue;
            std::ifstream file(entry.path());
            const std::string code((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            for (std::sregex_iterator match(code.begin(), code.end(), literal), end; match != end; ++match) {
                const std::string key = (*match)[1];
                // A prefix that the code completes ("MAP_LOC_NAME_" + key) is walked from the data below.
                if ((*match)[2].matched || key.back() == '_' || notTexts.count(key))
                    continue;
                keys.insert(key);
            }
        }
    EXPECT_GT(keys.size(), 500u) << "the walk found the code's keys";
    for (const Zuvo::MapVariant* map : {&Zuvo::FirstMap(), &Zuvo::SecondMap(), &Zuvo::BonusMap()})
        for (const Zuvo::MapLocation& location : map->locations)
            keys.insert("MAP_LOC_NAME_" + NarrowString(location.sceneKey));

    for (const std::string& key : keys) {
        const std::u16string id = WidenString(key);
        if (!strings.HasString(id)) {
            ADD_FAILURE() << key << " has no text";
            continue;
        }
        EXPECT_FALSE(LooksLikeKey(strings.GetString(id))) << key << " reads " << NarrowString(strings.GetString(id));
    }

    // The texts of the table, also those the data looks up (the hidden-object lists, the item names).
    std::ifstream table(kGame + "Res/resdb/strings.xml");
    const std::string xml((std::istreambuf_iterator<char>(table)), std::istreambuf_iterator<char>());
    const std::regex entry("<Text id=\"([^\"]*)\">([^<]*)<");
    int texts = 0;
    for (std::sregex_iterator match(xml.begin(), xml.end(), entry), end; match != end; ++match, ++texts)
        EXPECT_FALSE(LooksLikeKey(WidenString((*match)[2].str()))) << (*match)[1] << " reads " << (*match)[2];
    EXPECT_GT(texts, 1000);
    EXPECT_TRUE(LooksLikeKey(u"CH1-StreetNew"));
    EXPECT_FALSE(LooksLikeKey(u"Director|Ada_Lindqvist&cr;"));
}

TEST(SampleDataTest, SplashLogosComeInTheirListedWidths)
{
    const std::vector<SplashRecord> splashes = ReadSplashList(GamePath("splashes.xml"));
    ASSERT_EQ(splashes.size(), 2u);
    const std::vector<int> widths[] = {{1024, 1360}, {1024}};
    for (size_t i = 0; i < splashes.size(); ++i) {
        EXPECT_GT(splashes[i].showingTime, 0);
        EXPECT_GT(splashes[i].showedTime, 0);
        std::vector<std::u16string> files{splashes[i].fileName};
        files.insert(files.end(), splashes[i].additionFileNames.begin(), splashes[i].additionFileNames.end());
        ASSERT_EQ(files.size(), widths[i].size());
        for (size_t v = 0; v < files.size(); ++v) {
            KImage logo;
            ASSERT_TRUE(DecodePicture(GamePath(NarrowString(files[v])), logo)) << NarrowString(files[v]);
            EXPECT_EQ(logo.width, widths[i][v]);
            EXPECT_EQ(logo.height, 768);
        }
    }
}

TEST(SampleDataTest, BitmapFontPageHoldsEveryListedGlyph)
{
    const std::vector<XMLElement> tags = StartTags("Res/fonts/grellwick14.xml");
    ASSERT_FALSE(tags.empty());
    EXPECT_EQ(tags[0].value, u"DovuvFont");
    std::u16string page;
    std::vector<XMLElement> glyphs;
    for (const XMLElement& tag : tags) {
        if (tag.value == u"Plane")
            page = tag.GetAttribute(u"path");
        if (tag.value == u"Char")
            glyphs.push_back(tag);
    }
    EXPECT_EQ(glyphs.size(), 95u);
    KImage image;
    ASSERT_TRUE(DecodePicture(GamePath("Res/fonts/" + NarrowString(page)), image));
    for (const XMLElement& glyph : glyphs) {
        EXPECT_LE(glyph.GetAttributeInt(u"sx2", -1), image.width);
        EXPECT_LE(glyph.GetAttributeInt(u"sy2", -1), image.height);
        EXPECT_GT(glyph.GetAttributeInt(u"advance", 0), 0);
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(kGame + "Res/fonts/DejaVuSans.ttf"));
}

TEST(SampleDataTest, SoundEffectsAndMusicLoadAsSounds)
{
    KSound::initDevice();
    ASSERT_TRUE(KSound::isAvailable());
    std::vector<std::string> files;
    std::istringstream list(testsupport::ReadFile(platform::ResolvePath(kGame + "res/resdb/sounds.ini")));
    for (std::string line; std::getline(list, line);) {
        if (line.empty())
            continue;
        // A name may carry its file's ending already, as the game's loader allows.
        std::string file = "Res/Sounds/Sfx/" + line.substr(0, line.find_first_of(" \t"));
        if (!file.ends_with(".ogg"))
            file += ".ogg";
        files.push_back(file);
    }
    for (const char* startup : {"Res/Sounds/Sfx/interface/button_click.ogg", "Res/Sounds/Sfx/misc/ho_found.ogg",
                                "Res/Sounds/Sfx/misc/item_pickup.ogg"})
        EXPECT_NE(std::find(files.begin(), files.end(), startup), files.end()) << startup;
    for (const std::string& file : files) {
        KSound sound;
        EXPECT_TRUE(sound.loadSample((kGame + file).c_str(), 100)) << file;
    }
    for (const char* music : {"Res/Sounds/Music/menu_theme_1_2.ogg", "Res/Sounds/Music/rolik_intro.ogg",
                              "Res/Sounds/Music/game_theme_7_1.ogg"}) {
        KSound stream;
        EXPECT_TRUE(stream.loadStream((kGame + music).c_str())) << music;
    }
    KSound::releaseDevice();
}

TEST(SampleDataTest, IntroMovieOpensWithPicturesAndSound)
{
    {
        KVideo video;
        ASSERT_TRUE(video.openVideo((kGame + "Res/video/p1.ogv").c_str(), nullptr, false));
        EXPECT_EQ(video.getFrameWidth(), 640);
        EXPECT_EQ(video.getFrameHeight(), 360);
        EXPECT_EQ(video.getSoundChannels(), 2);
    }
    // The movie's sound brought the device up; the next test of this process starts without it.
    KSound::releaseDevice();
}

TEST(SampleDataTest, LoopedMovieHasTwoSecondsOfPicturesWithoutSound)
{
    platform::SteppedClock clock{1000};
    platform::ScopedClock scopedClock{clock};
    KVideo video;
    ASSERT_TRUE(video.openVideo((kGame + "Res/Scenes/TEST-Workshop/video/sample_loop.ogv").c_str(), nullptr, false));
    EXPECT_EQ(video.getFrameWidth(), 320);
    EXPECT_EQ(video.getFrameHeight(), 240);
    EXPECT_FALSE(video.hasSound());
    // One reading per frame time at 25 frames a second: every frame is shown, none is late.
    constexpr uint32_t kFrameMs = 40;
    for (uint32_t ms = 1; !video.isFinished() && ms < 5000; ms += kFrameMs) {
        clock.set(1000 + ms);
        ASSERT_TRUE(moviefixtures::waitForFrame(video));
        video.readFrame();
    }
    EXPECT_TRUE(video.isFinished());
    EXPECT_EQ(video.getFramesDecoded(), 50);
    EXPECT_EQ(video.getFramesDropped(), 0);
}

// The animations of the game's folder as start-up registers them: every group below
// "Res/VertexAnimation/", message boxes recorded instead of shown.
struct StartupAnimations {
    StartupAnimations()
    {
        manager.LoadAllGroups();
    }
    gfxtest::RecordingRenderer renderer;
    testsupport::WorkingFolder folder{kGame};
    Zuvo::VertexAnimationManager manager;
};

// The start-up scan finds the shipped group; each animation loads with its mesh and texture, the
// door's handle carries its glint marker while the door is nearly shut, and the tool steps' panel
// passes its three effect markers in turn.
TEST(SampleDataTest, VertexAnimationsRegisterAndLoadWithTheirTextures)
{
    StartupAnimations startup;
    Zuvo::VertexAnimationManager& manager = startup.manager;
    ASSERT_EQ(manager.GetGroups().count(u"COMMON"), 1u);
    // Every shipped animation, each on a line of its own.
    const char16_t* const shipped[] = {
        u"cloth", u"door", u"MenuSreditsPlants", u"GuiAchCurtains", u"arrow", u"toolstep", u"CraftQuarter2Door", u"BeggarQuarterGate", u"BeggarQuarterDoor", u"Door-1", u"Door-2", u"Gate",
        u"DoorBasement", u"TolvarenDoorIdle", u"pencil", u"stamp", u"IslandDoorOpen", u"VersailleDoor",
        u"NotreDammeSquareDoor", u"DooroutGirlsHouse", u"AbbeyStreetColumnDoor", u"DeckShipDoor",
        u"Volni01",
        u"Verovka01",
        u"CristalExplosion",
        u"MgHint",
        u"OpenCover",
        u"OrganMGnote01",
        u"OrganMGnote02",
        u"OrganMGnote03",
        u"OrganMGnote04",
        u"OpenCurtain",
        u"JitkostLeft",
        u"JitkostMiddle",
        u"JitkostRight",
        u"help_Kalesa01",
    };
    EXPECT_EQ(manager.GetGroups().at(u"COMMON").animationCount, static_cast<int>(std::size(shipped)));
    for (const char16_t* name : shipped) {
        const Zuvo::VertexAnimationEntry* entry = manager.GetAnimation(name);
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(entry->model, nullptr);
        EXPECT_GT(entry->model->GetFaceCount(), 0);
        EXPECT_EQ(entry->model->GetFrameCount(), entry->frameCount);
        ASSERT_NE(entry->texture, nullptr);
        EXPECT_EQ(entry->texture->GetWidth(), 128);
    }
    const Zuvo::VertexAnimationEntry* door = manager.GetAnimation(u"DOOR");
    ASSERT_EQ(door->trackCount, 1);
    EXPECT_EQ(door->tracks[0].front().z, -101.0f);
    EXPECT_EQ(door->tracks[0].back().z, -1500.0f);
    const Zuvo::VertexAnimationEntry* step = manager.GetAnimation(u"toolstep");
    ASSERT_EQ(step->trackCount, 1);
    std::vector<float> markers;
    for (const auto& point : step->tracks[0])
        if (markers.empty() || markers.back() != point.z)
            markers.push_back(point.z);
    EXPECT_EQ(markers, (std::vector<float>{-1500.0f, -210.0f, -1500.0f, -220.0f, -1500.0f, -230.0f, -1500.0f}));
    const Zuvo::VertexAnimationEntry* pencil = manager.GetAnimation(u"pencil");
    ASSERT_EQ(pencil->trackCount, 1);
    std::vector<float> strokes;
    for (const auto& point : pencil->tracks[0])
        if (point.z != -1500.0f && (strokes.empty() || strokes.back() != point.z))
            strokes.push_back(point.z);
    EXPECT_EQ(strokes, (std::vector<float>{-210.0f, -220.0f, -230.0f, -240.0f, -250.0f, -260.0f, -270.0f}));
    EXPECT_TRUE(platform::MessageBoxService::recorded().empty());
}

// A scene's own animations (its folder "VAO/") register while the scene is on and load with their
// textures. None takes a name of the shared group: the scene's would stand in for the shared one, and
// releasing the scene's group would leave the name to no group for every later scene. Nor does one
// take another scene's name, but for the door that the code of several scenes builds under one name.
TEST(SampleDataTest, ScenesOwnAnimationsLoadAndLeaveTheSharedNamesAlone)
{
    StartupAnimations startup;
    Zuvo::VertexAnimationManager& manager = startup.manager;
    std::set<std::u16string> shared;
    for (const auto& [name, entry] : manager.GetEntries())
        shared.insert(name);
    std::map<std::u16string, std::vector<std::string>> scenesOf;
    for (const auto& scene : std::filesystem::directory_iterator(kGame + "Res/Scenes")) {
        if (!std::filesystem::is_directory(scene.path() / "VAO"))
            continue;
        const std::string key = scene.path().filename().string();
        manager.LoadGroup(u"SceneVAO", WidenString("Res/Scenes/" + key + "/VAO/"));
        for (const auto& [name, entry] : manager.GetEntries()) {
            if (entry.group != u"SCENEVAO")
                continue;
            scenesOf[name].push_back(key);
            EXPECT_EQ(shared.count(name), 0u) << key << ": " << NarrowString(name);
            const Zuvo::VertexAnimationEntry* loaded = manager.GetAnimation(name);
            ASSERT_NE(loaded, nullptr);
            EXPECT_NE(loaded->model, nullptr) << key << ": " << NarrowString(name);
            EXPECT_NE(loaded->texture, nullptr) << key << ": " << NarrowString(name);
        }
        manager.ReleaseGroup(u"SceneVAO");
    }
    // The scenes that build their door over a catcher of their own, each with its door; the street
    // also with Gaston.
    std::vector<std::string> doors = scenesOf[u"DVER01"];
    std::sort(doors.begin(), doors.end());
    EXPECT_EQ(doors, (std::vector<std::string>{"CH1-CraftQuarterNew", "CH1-Port", "CH1-Ship", "CH1-StreetNew",
                                               "CH1-ValerieHouseNew"}));
    EXPECT_EQ(scenesOf[u"GASTON"], std::vector<std::string>{"CH1-StreetNew"});
    scenesOf.erase(u"DVER01");
    for (const auto& [name, scenes] : scenesOf)
        EXPECT_EQ(scenes.size(), 1u) << NarrowString(name);
    EXPECT_TRUE(platform::MessageBoxService::recorded().empty());
}

// Every vertex-animation object of a scene description (a location's, a close-up's, a test scene's)
// shows an animation of its location's own folder, whose texture is a card of its own: the shared
// group's animations stand in for the game's own, and their cards name what they are ("Door", "Step",
// "Cloth"), not the brush or the pin that an object would show with one of them.
TEST(SampleDataTest, EveryAnimatedObjectShowsACardOfItsOwn)
{
    StartupAnimations startup;
    Zuvo::VertexAnimationManager& manager = startup.manager;
    std::vector<KImage> sharedCards;
    for (const auto& file : std::filesystem::directory_iterator(kGame + "Res/VertexAnimation/Common/textures")) {
        KImage card;
        ASSERT_TRUE(DecodePicture(GamePath("Res/VertexAnimation/Common/textures/" + file.path().filename().string()), card));
        sharedCards.push_back(std::move(card));
    }
    const auto sameCard = [](const KImage& a, const KImage& b) {
        return a.width == b.width && a.height == b.height &&
               std::equal(a.pixels, a.pixels + static_cast<size_t>(a.width) * static_cast<size_t>(a.height), b.pixels);
    };
    // Each location's objects, its close-ups' among them, as (scene, id, animation).
    struct AnimatedObject {
        std::string scene;
        std::string id;
        std::u16string animation;
    };
    std::map<std::string, std::vector<AnimatedObject>> objectsOf;
    const std::string scenes = kGame + "Res/Scenes/";
    for (const auto& file : std::filesystem::recursive_directory_iterator(scenes)) {
        if (file.path().filename() != "scene_base.xml")
            continue;
        const std::string scene = std::filesystem::relative(file.path().parent_path(), scenes).generic_string();
        for (const XMLElement& tag : StartTags("Res/Scenes/" + scene + "/scene_base.xml"))
            if (tag.value == u"VertexAnimObj" || tag.value == u"VertexAnimObjLm")
                objectsOf[scene.substr(0, scene.find('/'))].push_back(
                    {scene, NarrowString(tag.GetAttribute(u"id")), tag.GetAttribute(u"animName")});
    }
    std::set<std::string> checked;
    for (const auto& [location, objects] : objectsOf) {
        const std::string folder = "Res/Scenes/" + location + "/VAO/";
        manager.LoadGroup(u"SceneVAO", WidenString(folder));
        for (const AnimatedObject& object : objects) {
            const std::string what = object.scene + ": " + object.id;
            const Zuvo::VertexAnimationEntry* entry = manager.GetAnimation(object.animation);
            ASSERT_NE(entry, nullptr) << what;
            EXPECT_EQ(entry->group, u"SCENEVAO") << what << " shows " << NarrowString(object.animation);
            KImage card;
            ASSERT_TRUE(DecodePicture(GamePath(folder + "textures/" + NarrowString(entry->textureName)), card)) << what;
            EXPECT_TRUE(std::none_of(sharedCards.begin(), sharedCards.end(),
                                     [&](const KImage& shared) { return sameCard(card, shared); }))
                << what << " shows a card of the shared group";
            checked.insert(what);
        }
        manager.ReleaseGroup(u"SceneVAO");
    }
    for (const char* object : {"CH1-CraftQuarterNew: VAO_BRUSH", "CH1-ValerieHouseNew/closeups/CH1-ValerieHouse-TableCU: BYLAVKA_VAO",
                               "CH3-IslandHO: BirdIdle_VAO", "TEST-Workshop: TEST_cloth_v"})
        EXPECT_EQ(checked.count(object), 1u) << object;
    EXPECT_TRUE(platform::MessageBoxService::recorded().empty());
}

// The test scenes stay out of the folder a player's run uses (its folder scan would register them
// as scenes of the game) and are in the test program folder, beside the game's own files.
TEST(SampleDataTest, TestScenesLiveInTheTestProgramFolderOnly)
{
    size_t testScenes = 0;
    for (const auto& folder : std::filesystem::directory_iterator(kGame + "Res/Scenes"))
        if (folder.path().filename().string().rfind("TEST-", 0) == 0) {
            ++testScenes;
            EXPECT_FALSE(std::filesystem::exists(kShippedGame + "Res/Scenes/" + folder.path().filename().string()));
        }
    EXPECT_GE(testScenes, 7u);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kShippedGame + "Res")) {
        const std::string relative = std::filesystem::relative(entry.path(), kShippedGame).string();
        EXPECT_TRUE(std::filesystem::exists(kGame + relative)) << relative;
    }
}

// Every sample scene folder has its description, whose elements show only pictures and animations
// that the folder's own group defines, and the pictures decode.
TEST(SampleDataTest, SampleScenesShowOnlyWhatTheirGroupsDefine)
{
    const std::filesystem::path scenes = kGame + "Res/Scenes";
    ASSERT_TRUE(std::filesystem::is_directory(scenes));
    size_t checked = 0;
    for (const auto& folder : std::filesystem::directory_iterator(scenes)) {
        const std::string key = folder.path().filename().string();
        const std::string base = "Res/Scenes/" + key + "/";
        // A folder may hold only a scene's video (the extras' gallery plays one) before the scene
        // itself is in the sample data.
        if (!std::filesystem::exists(folder.path() / "scene_base.xml"))
            continue;
        std::map<std::u16string, std::u16string> defined;
        for (const XMLElement& tag : StartTags(base + "resources.xml"))
            if (tag.value == u"Image" || tag.value == u"Animation")
                defined[tag.GetAttribute(u"id")] = tag.GetAttribute(u"path");
        for (const auto& [id, path] : defined) {
            KImage image;
            EXPECT_TRUE(path.empty() || DecodePicture(GamePath(base + NarrowString(path)), image)) << key << ": " << NarrowString(id);
        }
        for (const XMLElement& tag : StartTags(base + "scene_base.xml")) {
            if (tag.HasAttribute(u"image")) {
                EXPECT_TRUE(defined.count(tag.GetAttribute(u"image"))) << key << ": " << NarrowString(tag.GetAttribute(u"id"));
            }
        }
        ++checked;
    }
    EXPECT_GE(checked, 2u);
}
// A close-up opens on its opener's drawing layer, and layer 0 lies in front. A picture, zone or item
// of the scene on a layer in front of that one would be drawn over the close-up and take clicks meant
// for it (movies, animations and effects may play over close-ups on purpose); a close-up opened from
// a close-up must lie in front of the one it opens from.
TEST(SampleDataTest, CloseUpsOpenInFrontOfWhatTheyCover)
{
    const std::filesystem::path scenes = kGame + "Res/Scenes";
    std::map<std::u16string, int> openerLayers;
    std::vector<std::pair<std::string, std::vector<XMLElement>>> descriptions;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scenes)) {
        if (entry.path().filename() != "scene_base.xml")
            continue;
        const std::string relative = std::filesystem::relative(entry.path(), kGame).string();
        descriptions.emplace_back(relative, StartTags(relative));
        for (const XMLElement& tag : descriptions.back().second)
            if (tag.value == u"CatcherCloseUp")
                openerLayers[tag.GetAttribute(u"closeUpId")] = tag.GetAttributeInt(u"layer", 0);
    }
    size_t openers = 0;
    for (const auto& [relative, tags] : descriptions) {
        const std::filesystem::path folder = std::filesystem::path(relative).parent_path();
        const bool inCloseUp = folder.parent_path().filename() == "closeups";
        const auto opened = openerLayers.find(platform::WideFromPath(folder.filename().string()));
        for (const XMLElement& opener : tags) {
            if (opener.value != u"CatcherCloseUp")
                continue;
            ++openers;
            const int layer = opener.GetAttributeInt(u"layer", 0);
            const std::string id = NarrowString(opener.GetAttribute(u"id"));
            if (inCloseUp) {
                // The close-up's own objects all lie on the layer it was opened on.
                if (opened != openerLayers.end()) {
                    EXPECT_LT(layer, opened->second) << relative << ": " << id;
                }
                continue;
            }
            for (const XMLElement& other : tags) {
                static const std::u16string kCovered[] = {u"Picture", u"CatcherClick", u"CatcherTeleport",
                                                          u"CatcherCloseUp", u"PickUpObj"};
                if (std::find(std::begin(kCovered), std::end(kCovered), other.value) == std::end(kCovered))
                    continue;
                EXPECT_LE(layer, other.GetAttributeInt(u"layer", 0))
                    << relative << ": " << id << " behind " << NarrowString(other.GetAttribute(u"id"));
            }
        }
    }
    EXPECT_GE(openers, 20u);
}

// A bonus scene is entered from the scene its back zone returns to, so the bonus chapter can be played
// through: each one with a back scene has a teleport to it in that scene's sample description or in
// one of its close-ups.
TEST(SampleDataTest, EveryBonusSceneIsEnteredFromItsBackScene)
{
    size_t checked = 0;
    for (const SceneTableRow& row : SceneRegistrationTable()) {
        const std::string key = row.key;
        if (key.rfind("CE-", 0) != 0 || !*row.backScene)
            continue;
        bool entered = false;
        const std::filesystem::path folder = kGame + "Res/Scenes/" + row.backScene;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().filename() != "scene_base.xml")
                continue;
            for (const XMLElement& tag : StartTags(std::filesystem::relative(entry.path(), kGame).string()))
                entered = entered || (tag.value == u"CatcherTeleport" && tag.GetAttribute(u"sceneId") == WidenString(key));
        }
        EXPECT_TRUE(entered) << key << " from " << row.backScene;
        ++checked;
    }
    EXPECT_GE(checked, 20u);
}

// The ways of the hint's scene graph that leave a scene of the given chapters (their key prefixes)
// whose sample description exists: every target that the scene graph gives a point for, with the
// scene's description and back scene.
struct HintGraphWay {
    std::string from;
    std::string to;
    FPoint point;
    std::string backScene;
    std::vector<XMLElement> description;
};

std::vector<HintGraphWay> HintGraphWaysOf(const std::vector<std::string>& chapters)
{
    std::map<std::string, std::string> backScenes;
    for (const SceneTableRow& row : SceneRegistrationTable())
        backScenes[row.key] = row.backScene;
    std::vector<HintGraphWay> ways;
    for (const auto& [from, backScene] : backScenes) {
        const std::string description = "Res/Scenes/" + from + "/scene_base.xml";
        const bool inChapters = std::any_of(chapters.begin(), chapters.end(), [&from = from](const std::string& prefix) {
            return from.starts_with(prefix);
        });
        if (!inChapters || !std::filesystem::exists(kGame + description))
            continue;
        const std::vector<XMLElement> tags = StartTags(description);
        for (const auto& [to, unused] : backScenes) {
            const FPoint point = GetHintGraphTransitionPoint(platform::WideFromPath(from), platform::WideFromPath(to));
            if (point.x != 0.0f || point.y != 0.0f)
                ways.push_back({from, to, point, backScene, tags});
        }
    }
    return ways;
}

bool LeadsTo(const XMLElement& tag, const std::string& scene)
{
    return (tag.value == u"CatcherTeleport" || tag.value == u"CatcherClick") &&
           tag.GetAttribute(u"sceneId") == platform::WideFromPath(scene);
}

// The description's ways to the scene: its teleports there, the click zones that name the scene
// because the scene's own code leads through them (the workshop's door down to the basement), and the
// openers of close-ups that hold such a way (the chest's game in the forest).
std::vector<const XMLElement*> TeleportsTo(const HintGraphWay& way)
{
    std::vector<const XMLElement*> teleports;
    for (const XMLElement& tag : way.description) {
        if (LeadsTo(tag, way.to)) {
            teleports.push_back(&tag);
            continue;
        }
        if (tag.value != u"CatcherCloseUp")
            continue;
        const std::string closeUp = "Res/Scenes/" + way.from + "/closeups/" +
                                    NarrowString(tag.GetAttribute(u"closeUpId")) + "/scene_base.xml";
        const std::vector<XMLElement> inside = StartTags(closeUp);
        if (std::any_of(inside.begin(), inside.end(), [&](const XMLElement& in) { return LeadsTo(in, way.to); }))
            teleports.push_back(&tag);
    }
    return teleports;
}

// A hint that leads out of a scene shows its arrow at the transition's point of the scene graph; the
// player follows it with a click there. A way back lies on the back zone that every scene with a back
// scene has along the bottom; any other point must lie on a teleport of the scene's description to
// the scene the way leads to, or on the opener of the close-up that holds it (descriptions give a
// zone's centre and size).
TEST(SampleDataTest, HintTransitionsPointAtTheTeleportsThatLeadThere)
{
    Profile::GetInstance()->Clear();
    Profile::GetInstance()->SetCurrentSlot(0);
    BuildHintGraphTransitions();
    const std::vector<HintGraphWay> ways = HintGraphWaysOf({"CH1-", "Ch1-", "CH2-", "CH3-", "CE-"});
    for (const HintGraphWay& way : ways) {
        if (way.point.x == kHintGraphWayBackPoint.x && way.point.y == kHintGraphWayBackPoint.y) {
            EXPECT_EQ(way.backScene, way.to) << way.from << ": the way back";
            continue;
        }
        const std::vector<const XMLElement*> teleports = TeleportsTo(way);
        const bool reached = std::any_of(teleports.begin(), teleports.end(), [&](const XMLElement* tag) {
            float x = 0, y = 0, width = 0, height = 0;
            std::istringstream(NarrowString(tag->GetAttribute(u"pos"))) >> x >> y;
            std::istringstream(NarrowString(tag->GetAttribute(u"size"))) >> width >> height;
            return std::abs(way.point.x - x) <= width / 2 && std::abs(way.point.y - y) <= height / 2;
        });
        EXPECT_TRUE(reached) << way.from << " -> " << way.to << " at (" << way.point.x << ", " << way.point.y << ")";
    }
    EXPECT_GE(ways.size(), 40u);
    Profile::GetInstance()->Clear();
}

} // namespace
