// The sample game data that the build writes into its program folder reads back through the
// program's own readers: manifests and lists through the XML reader, settings through the
// properties parser, texts through the string table, pictures through KImage, sounds through KSound
// and the intro movie through KVideo.

#include "app/SplashList.h"
#include "app/StringManager.h"
#include "app/TextTools.h"
#include "audio/KSound.h"
#include "audio/KVideo.h"
#include "gfx/KImage.h"
#include "gfx/text/MultilineLayout.h"
#include "particlekit/MagicApi.h"
#include "particlekit/MagicFiles.h"
#include "platform/PathResolver.h"
#include "resources/XMLParser.h"
#include "resources/ZuvoProperties.h"
#include "resources/ZuvoPropertiesParser.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace Zuvo;

namespace {

const std::string kGame = std::string(ZUVO_BUILD_DIR) + "/game/";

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
         {"cursors", "fonts", "loading", "movie", "map", "dialogs", "achievements", "guide", "particles"}},
        {"Res/resdb/resources2.xml", {"mainmenu", "ce-main"}},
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
                               u"IMAGE_MenuLoading_click-anywhere-to-continue-text_f"})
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
}

TEST(SampleDataTest, IntroMovieOpensWithPicturesAndSound)
{
    KVideo video;
    ASSERT_TRUE(video.openVideo((kGame + "Res/video/p1.ogv").c_str(), nullptr, false));
    EXPECT_EQ(video.getFrameWidth(), 640);
    EXPECT_EQ(video.getFrameHeight(), 360);
    EXPECT_EQ(video.getSoundChannels(), 2);
}

} // namespace
