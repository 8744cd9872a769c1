/*
 * Parses each broken manifest under manifests/errors/ with a fresh ResourceManager and checks that
 * the parse fails, that HasFailed is set and that GetErrorText gives exactly the expected text.
 * kErrors pairs each file with its text and the line the error is reported on, and expectedText
 * adds the line and file when that line is nonzero. The log is captured for each file as well: a
 * text must reach it exactly when the text names ResourceManager, so texts such as "No frames
 * specified." must not be logged.
 */
#include "app/TextTools.h"
#include "resources/ResourceManager.h"
#include "tests/support/LogCapture.h"
#include "tests/resources/ResourceTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct ManifestError {
    const char* file;     // below manifests/errors/
    const char16_t* text; // the recorded text before the line and file
    int line;             // 0: the text carries no line and file
};

// Rows whose text lacks the manager's name must stay out of the log. The path rows reject paths
// that leave the program folder: an absolute path, one that climbs with "..", a drive letter, and
// paths given for an alpha picture, an atlas and a cell mask. The cell mask path is reported
// already joined below the atlas folder, manifests/errors/atlas/. comments_only.xml reports
// nothing after "ERROR : " except its position.
const ManifestError kErrors[] = {
    {"empty.xml",
     u"Zuvo::ResourceManager::ParseResourcesFile : ERROR : Resource file not found: manifests/errors/empty.xml (the file is empty)",
     0},
    {"absent.xml", u"Zuvo::ResourceManager::ParseResourcesFile : ERROR : Resource file not found: manifests/errors/absent.xml", 0},
    {"comments_only.xml", u"Zuvo::ResourceManager::ParseResourcesFile : ERROR : ", 3},
    {"cut_before_root.xml", u"Zuvo::ResourceManager::ParseResourcesFile : ERROR : Unexpected End of File", 2},
    {"cut_after_element.xml",
     u"Zuvo::ResourceManager::ParseResourcesFile : ERROR : the file ends inside 'ResourceManifest/Resources'; it is cut "
     u"short there, and what followed is missing",
     4},
    {"wrong_root.xml", u"Zuvo::ResourceManager::ParseResourceFile : ERROR : Expecting ResourceManifest tag.", 1},
    {"invalid_group_section.xml", u"Zuvo::ResourceManager::DoParseResources : ERROR : Invalid Section 'Group'", 3},
    {"no_group_id.xml", u"Zuvo::ResourceManager::DoParseResources : ERROR : No id specified.", 2},
    {"text_in_root.xml", u"Zuvo::ResourceManager::DoParseResources : ERROR : Element Not Expected 'stray words'", 3},
    {"mismatched_end.xml",
     u"Zuvo::ResourceManager::DoParseResources : ERROR : End 'Manifest' Doesn't Match Start 'ResourceManifest'", 3},
    {"child_in_image.xml", u"Zuvo::ResourceManager::ParseResources : ERROR : Unexpected element found 'Foo'", 3},
    {"child_in_animation.xml", u"Unexpected element found.", 3},
    {"invalid_resource.xml", u"Zuvo::ResourceManager::ParseResources : ERROR : Invalid Section 'Texture'", 3},
    {"text_in_section.xml", u"Zuvo::ResourceManager::ParseResources : ERROR : Element Not Expected 'loose text'", 5},
    {"unknown_setdefaults.xml",
     u"Zuvo::ResourceManager::CheckResourceAttributes : ERROR : Unknown SetDefaults modifier: 'prefix'", 3},
    {"unknown_image.xml", u"Zuvo::ResourceManager::CheckResourceAttributes : ERROR : Unknown image modifier: 'Path'", 3},
    {"unknown_font.xml", u"Zuvo::ResourceManager::CheckResourceAttributes : ERROR : Unknown font modifier: 'bold'", 3},
    {"unknown_sound.xml", u"Zuvo::ResourceManager::CheckResourceAttributes : ERROR : Unknown sound modifier: 'loop'", 3},
    {"unknown_music.xml", u"Zuvo::ResourceManager::CheckResourceAttributes : ERROR : Unknown music modifier: 'preload'", 3},
    {"unknown_movie.xml", u"Zuvo::ResourceManager::CheckResourceAttributes : ERROR : Unknown movie modifier: 'volume'", 3},
    {"no_path.xml", u"Zuvo::ResourceManager::ParseCommonResource : ERROR : No path specified.", 3},
    {"duplicate_id.xml", u"Zuvo::ResourceManager::ParseCommonResource : ERROR : Resource already defined.", 5},
    {"wrap_clamp.xml", u"Zuvo::ResourceManager::ParseImageResource : ERROR : Invalid wrap mode: 'Clamp'", 3},
    {"anim_type.xml", u"Zuvo::ResourceManager::ParseImageResource : ERROR : Invalid animation type: 'Bounce'", 3},
    {"colorize_three.xml", u"Zuvo::ResourceManager::ParseImageResource : ERROR : Colorize color out of range.", 3},
    {"colorize_256.xml", u"Zuvo::ResourceManager::ParseImageResource : ERROR : Colorize color out of range.", 3},
    {"rotation_zero.xml", u"Zuvo::ResourceManager::ParseImageResource : ERROR : Invalid rotation value.", 3},
    {"sound_volume.xml",
     u"Zuvo::ResourceManager::ParseSoundResource : ERROR : Failed to load sound: res/sfx/a.wav, modifier volume must "
     u"be in range [MIN_VOLUME..MAX_VOLUME].",
     4},
    {"music_volume.xml",
     u"Zuvo::ResourceManager::ParseMusicResource : ERROR : Failed to load stream: a.ogg, modifier volume must be in "
     u"range [MIN_VOLUME..MAX_VOLUME]",
     3},
    {"font_no_size.xml", u"Zuvo::ResourceManager::ParseFontResource : ERROR : FreeType Font needs modifier 'size'.", 3},
    {"font_size_zero.xml", u"Zuvo::ResourceManager::ParseFontResource : ERROR : Free Type Font modifier 'size' out of range.", 3},
    {"duplicate_animation.xml", u"Zuvo::ResourceManager::ParseAnimationResource : ERROR : Resource already defined.", 4},
    {"no_imgname.xml", u"No imgname specified.", 3},
    {"no_frames.xml", u"No frames specified.", 3},
    {"duplicate_cell.xml", u"Zuvo::ResourceManager::ParseAtlasXml : ERROR : Resource already defined. [ TWIN ]", 4},
    {"path_absolute.xml", u"Zuvo::ResourceManager::ParseCommonResource : ERROR : Path leaves the program folder: /etc/passwd", 3},
    {"path_climbs.xml",
     u"Zuvo::ResourceManager::ParseCommonResource : ERROR : Path leaves the program folder: res/sfx/../../../secret.wav", 4},
    {"path_drive.xml", u"Zuvo::ResourceManager::ParseCommonResource : ERROR : Path leaves the program folder: C:\\music\\a.ogg", 3},
    {"path_alpha.xml", u"Zuvo::ResourceManager::ParseImageResource : ERROR : Path leaves the program folder: ../a_alpha.png", 3},
    {"path_atlas.xml", u"Zuvo::ResourceManager::ParseImageResource : ERROR : Path leaves the program folder: ../../atlas.xml", 3},
    {"path_cell_mask.xml",
     u"Zuvo::ResourceManager::ParseAtlasXml : ERROR : Path leaves the program folder: "
     u"manifests/errors/atlas/../../../../mask.msk",
     4},
};

std::u16string expectedText(const ManifestError& error)
{
    std::u16string text = error.text;
    if (error.line > 0) {
        text += u" On Line " + Zuvo::WidenString(std::to_string(error.line)) + u" in File 'manifests/errors/" +
                Zuvo::WidenString(error.file) + u"'";
    }
    return text;
}

TEST(ManifestErrorTest, EveryErrorTextFromItsManifest)
{
    // One fixture folder serves every case, while each case makes its own log capture and manager
    // so that no error or log line carries over to the next.
    resourcetest::FixtureFolder folder;
    for (const ManifestError& error : kErrors) {
        SCOPED_TRACE(error.file);
        const std::u16string expected = expectedText(error);
        testsupport::LogCapture log;
        Zuvo::ResourceManager manager;
        EXPECT_FALSE(manager.ParseResourcesFile(u"manifests/errors/" + Zuvo::WidenString(error.file)));
        EXPECT_TRUE(manager.HasFailed());
        // Both sides are narrowed before they are compared.
        EXPECT_EQ(Zuvo::NarrowString(manager.GetErrorText()), Zuvo::NarrowString(expected));
        // Only the texts that name the manager reach the log.
        const std::vector<std::string> lines = log.texts();
        const bool logged = std::find(lines.begin(), lines.end(), Zuvo::NarrowString(expected)) != lines.end();
        // Logged and named must agree either way: a text naming ResourceManager must be in the
        // log, and any other text must not be.
        EXPECT_EQ(logged, expected.find(u"ResourceManager") != std::u16string::npos);
        // Drains the message boxes each case raises so they do not pile up across cases.
        resourcetest::TakeBoxes();
    }
}

} // namespace
