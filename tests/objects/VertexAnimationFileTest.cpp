// Vertex-animation sources and compiled files: the compiled bytes of small sources against golden
// files (tests/objects/data/vao, ZUVO_UPDATE_GOLDEN=1 rewrites them), what the parser and compiler
// make of markers, depth order and versions, the reader's round trip, and damaged files refused.

#include "objects/VertexAnimationCompiler.h"
#include "objects/VertexAnimationData.h"
#include "objects/VertexAnimationLayout.h"
#include "objects/VertexAnimationReader.h"
#include "objects/VertexAnimationSource.h"
#include "platform/MessageBoxService.h"
#include "platform/PathResolver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>


using Zuvo::VertexAnimationData;

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Fixture sources and their golden compiled files both live here; every compile copies the source
// into the test's own temporary folder first, so nothing is ever compiled into this folder.
const fs::path kSources = fs::path(testsupport::TestDataDir()) / "vao";

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty vector, so a
// missing golden file shows up as a mismatch rather than a crash.
Bytes ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Creates or truncates the file. It is used both to rewrite golden files and to drop a differing
// compile result into the build folder.
void WriteBytes(const fs::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class VertexAnimationFileTest : public testing::Test {
protected:
    // The recorded message boxes are shared by all tests, so they are cleared on entry and again
    // on exit; otherwise one test's boxes would turn up in the next test's expectations.
    VertexAnimationFileTest()
    {
        platform::MessageBoxService::clearRecorded();
    }
    ~VertexAnimationFileTest() override { platform::MessageBoxService::clearRecorded(); }

    // Writes the source beside nothing else and compiles it; the compiled bytes, empty when no file
    // was written.
    Bytes Compile(const std::string& name, const std::string& source)
    {
        // The compiler is handed the path without an extension and derives the source and output
        // names from it, so the source must be written as name.xml and the result is looked for as
        // name.vao in the same folder.
        dir.write(name + ".xml", source);
        Zuvo::CompileVertexAnimation(platform::WideFromPath((dir.path() / name).string()));
        const fs::path compiled = dir.path() / (name + ".vao");
        return fs::exists(compiled) ? ReadBytes(compiled) : Bytes{};
    }
    // Compiles a copy of a fixture's text under the same name, so the output lands in the
    // temporary folder and the fixture's golden file is only ever written by the update switch.
    Bytes CompileFixture(const std::string& name) { return Compile(name, testsupport::ReadFile(kSources / (name + ".xml"))); }

    // Parses the fixture in place without compiling it; a failed parse is a non-fatal failure and
    // leaves the default-constructed data for the caller to compare.
    VertexAnimationData Parse(const std::string& name)
    {
        VertexAnimationData data;
        EXPECT_TRUE(Zuvo::ParseVertexAnimationXml((kSources / (name + ".xml")).string(), data));
        return data;
    }

    // Decodes bytes held in memory; when decoding fails, the reader's reason is streamed into the
    // failure message.
    static VertexAnimationData Decode(const Bytes& bytes)
    {
        VertexAnimationData data;
        std::string problem;
        EXPECT_TRUE(Zuvo::DecodeVertexAnimation(bytes.data(), bytes.size(), data, problem)) << problem;
        return data;
    }

    // Each box becomes "caption: text", which is the exact form the tests' expected strings are
    // written in.
    static std::vector<std::string> Boxes()
    {
        std::vector<std::string> out;
        for (const auto& box : platform::MessageBoxService::recorded())
            out.push_back(box.caption + ": " + box.text);
        return out;
    }

    // A fresh temporary folder for each test, so compiled files never carry over between tests.
    testsupport::TempDir dir;
};

// The compiled bytes of each fixture source equal its golden file.
TEST_F(VertexAnimationFileTest, CompiledBytesMatchTheGoldenFiles)
{
    struct Case {
        const char* name;
        size_t length; // what the layout says, worked out by hand
    };
    // The sums are 413 bytes for plain, 269 for markers and 314 for legacy. The legacy sum has
    // neither the 11 leading bytes nor a per-frame opacity term, which the other two sums carry.
    const Case cases[] = {
        // 11 + 82 + 44 F + 12 F' V + 4 F' + 4 with F = 2 faces, F' = 3 frames, V = 6 vertices.
        {"plain", 11 + 82 + 44 * 2 + 12 * 3 * 6 + 4 * 3 + 4},
        // One drawn face of three vertices over two frames, two tracks.
        {"markers", 11 + 82 + 44 * 1 + 12 * 2 * 3 + 4 * 2 + 4 + 12 * 2 * 2},
        // The older layout: header, both faces, every vertex.
        {"legacy", 82 + 44 * 2 + 12 * 2 * 6},
    };
    // Only the exact value "1" turns updating on; an unset variable or any other value leaves the
    // golden files read-only.
    const bool update = std::getenv("ZUVO_UPDATE_GOLDEN") && std::string(std::getenv("ZUVO_UPDATE_GOLDEN")) == "1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes compiled = CompileFixture(c.name);
        EXPECT_EQ(compiled.size(), c.length);
        const fs::path golden = kSources / (std::string(c.name) + ".vao");
        // When updating, the golden file is rewritten before the comparison, so the comparison
        // then passes; the length check above still guards against a layout that drifted.
        if (update)
            WriteBytes(golden, compiled);
        // On a mismatch the golden file is left alone and the new bytes are written to the build
        // folder under the fixture's name, so the two can be diffed.
        if (compiled != ReadBytes(golden)) {
            WriteBytes(fs::path(testsupport::BuildDir()) / (std::string(c.name) + ".vao"), compiled);
            ADD_FAILURE() << "differs from " << golden << "; the compiled file is in " << testsupport::BuildDir();
        }
    }
    // None of the three fixtures should raise a message box during compilation.
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(VertexAnimationFileTest, VersionOnePointOneWithoutMarkersKeepsEveryFaceAndItsOpacities)
{
    // Goes through the full path from source to compiled bytes to decoded data, so every value
    // checked here survived both the compiler and the reader.
    const VertexAnimationData data = Decode(CompileFixture("plain"));
    EXPECT_EQ(data.version, u"1.1");
    EXPECT_EQ(data.fps, 10);
    EXPECT_EQ(data.faceCount, 2);
    EXPECT_EQ(data.frameCount, 3);
    EXPECT_EQ(data.verticesPerFrame, 6);
    EXPECT_EQ(data.textureName, u"cloth.png");
    EXPECT_EQ((std::vector<float>{data.centreX, data.centreY, data.sizeX, data.sizeY}),
              (std::vector<float>{320, 240, 20, 20}));
    // There is one opacity per frame, so three frames give three values, in frame order.
    EXPECT_EQ(data.alphas, (std::vector<float>{1.0f, 0.5f, 0.25f}));
    // The plain source has no marker triangles, so the compiler writes a track count of zero and
    // no track data.
    EXPECT_EQ(data.trackCount, 0);
    EXPECT_TRUE(data.tracks.empty());
    // Faces of equal depth keep their order: corners 3m + c, the source's texture coordinates.
    KModelFace second;
    // The second face is m = 1, so its corners are 3, 4 and 5.
    second.corners[0] = 3;
    second.corners[1] = 4;
    second.corners[2] = 5;
    const float uv[6] = {0, 1, 1, 0, 0, 0};
    std::copy(uv, uv + 6, second.uv);
    EXPECT_EQ(data.faces[1], second);
    // This is vertex 1 of the third frame, which shows that frames keep their vertex order.
    EXPECT_EQ(data.frames[2][1], (KVector3{12, -10, 0}));
}

TEST_F(VertexAnimationFileTest, MarkerTrianglesBecomeTracksInDepthOrderEachStoodForByItsHighestVertex)
{
    // Parsed data still holds the marker vertices, placed ahead of the drawn ones, which is why
    // the indices below are taken from the parsed frames and not from the compiled file.
    const VertexAnimationData parsed = Parse("markers");
    // Deeper triangles lead: the -105 one, then the two -101 ones, the drawn one last.
    EXPECT_EQ(parsed.markerVertexCount, 9);
    EXPECT_EQ(parsed.trackCount, 2);
    ASSERT_EQ(parsed.trackVertices.size(), 2u);
    EXPECT_EQ(parsed.frames[0][static_cast<size_t>(parsed.trackVertices[0])], (KVector3{-4, -3, -105}))
        << "the first of the two highest -105 vertices";
    EXPECT_EQ(parsed.frames[0][static_cast<size_t>(parsed.trackVertices[1])], (KVector3{5, 9, -101}))
        << "the highest of all six -101 vertices";
    // Index 9 is the first vertex after the nine marker vertices, so it is the drawn face's first
    // corner.
    EXPECT_EQ(parsed.frames[0][9], (KVector3{-20, -15, 0}));
    // In frame 1, index 3 is the first vertex of the -101 group, because the three -105 vertices
    // come before it; the marker's depth may change from frame to frame.
    EXPECT_EQ(parsed.frames[1][3], (KVector3{5, 12, -1500})) << "later frames follow the same order";

    // The compiled file keeps only the drawn face: the marker vertices are stripped and the
    // corners are renumbered from 0, so the face spans vertices 0 to 2 of a 3-vertex frame.
    const VertexAnimationData read = Decode(CompileFixture("markers"));
    EXPECT_EQ(read.faceCount, 1);
    EXPECT_EQ(read.verticesPerFrame, 3);
    EXPECT_EQ(read.faces[0].corners[0], 0);
    EXPECT_EQ(read.faces[0].corners[2], 2);
    EXPECT_EQ(read.faces[0].uv[2], 1.0f) << "the drawn face's own texture coordinates";
    EXPECT_EQ(read.frames[1][2], (KVector3{-20, 15, 0}));
    EXPECT_EQ(read.alphas, (std::vector<float>{1.0f, 0.75f}));
    ASSERT_EQ(read.trackCount, 2);
    // The reader returns tracks per frame: tracks[f] holds each track's point in frame f, so
    // tracks[0] is frame 0 of both tracks and tracks[1] is frame 1.
    EXPECT_EQ(read.tracks[0], (std::vector<KVector3>{{-4, -3, -105}, {5, 9, -101}}));
    EXPECT_EQ(read.tracks[1], (std::vector<KVector3>{{-4, -3, -105}, {5, 14, -1500}}));
}

TEST_F(VertexAnimationFileTest, AnOlderVersionKeepsItsMarkerTrianglesAsGeometryAndReadsOpaque)
{
    // Version 1.0 keeps no tracks, so its marker triangle stays as ordinary geometry: two faces
    // and all six vertices.
    const VertexAnimationData read = Decode(CompileFixture("legacy"));
    EXPECT_EQ(read.version, u"1.0");
    EXPECT_EQ(read.faceCount, 2);
    EXPECT_EQ(read.verticesPerFrame, 6);
    EXPECT_EQ(read.frames[0][0], (KVector3{1, 1, -101})) << "the marker triangle moved to the front";
    EXPECT_EQ(read.frames[1][3], (KVector3{0, 1, 0}));
    // The older layout has no per-frame opacity, as its length sum shows, so the reader fills each
    // frame with 1.
    EXPECT_EQ(read.alphas, (std::vector<float>{1.0f, 1.0f})) << "the source's 0.5 is not kept";
    EXPECT_EQ(read.trackCount, 0);
}

TEST_F(VertexAnimationFileTest, TheReaderGivesBackWhatTheCompilerWrote)
{
    // The plain source has no markers, so its parsed indices equal the compiled ones and the two
    // data sets can be compared whole.
    const VertexAnimationData parsed = Parse("plain");
    const VertexAnimationData read = Decode(CompileFixture("plain"));
    EXPECT_EQ(read.faces, parsed.faces);
    EXPECT_EQ(read.frames, parsed.frames);
    EXPECT_EQ(read.alphas, parsed.alphas);
    // And from the file through its path.
    VertexAnimationData fromFile;
    // Reads the plain.vao that CompileFixture left in the temporary folder, this time through the
    // file path instead of bytes in memory.
    ASSERT_TRUE(Zuvo::ReadVertexAnimation(platform::WideFromPath((dir.path() / "plain.vao").string()), fromFile));
    EXPECT_EQ(fromFile.frames, parsed.frames);
}

TEST_F(VertexAnimationFileTest, ASourceWithoutATextureIsReportedAndStillCompiles)
{
    std::string source = testsupport::ReadFile(kSources / "plain.xml");
    // 25 is the length of the attribute including its leading space, so removing it leaves the tag
    // well-formed.
    source.replace(source.find(" texture_name=\"cloth.png\""), 25, "");
    const Bytes compiled = Compile("bare", source);
    const std::string path = (dir.path() / "bare.xml").string();
    // The missing texture raises a box, yet a file is still written, and its texture name decodes
    // as empty.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Error: Vertex animation " + path + " have not texture file"}));
    EXPECT_EQ(Decode(compiled).textureName, u"");
}

// A marker triangle whose last corner lies at -99.5 has only two marker vertices: the compiler
// refuses the source and leaves an existing compiled file alone.
TEST_F(VertexAnimationFileTest, SkewedMarkerTrianglesAreRefusedWithoutTouchingTheCompiledFile)
{
    std::string source = testsupport::ReadFile(kSources / "markers.xml");
    // Moves the first -105 marker vertex to -99.5, which the compiler no longer counts as a
    // marker, so that triangle has only two marker vertices.
    source.replace(source.find("<vertex x=\"-4\" y=\"-3\" z=\"-105\"/>"), 33, "<vertex x=\"-4\" y=\"-3\" z=\"-99.5\"/>");
    // A placeholder compiled file with known text, so the test can prove the refused compile did
    // not overwrite it.
    dir.write("skewed.vao", "earlier");
    Compile("skewed", source);
    const std::string base = (dir.path() / "skewed").string();
    // The box names the source with its .xml ending, and it carries a "\n\r" line break before the
    // hint.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Error: Error in file: " + base +
                                                 ".xml at export VAO\n\rMay be skewed faces on Z coord"}));
    EXPECT_EQ(testsupport::ReadFile(dir.path() / "skewed.vao"), "earlier");
}

TEST_F(VertexAnimationFileTest, SourcesThatCannotBeCompiledAreReported)
{
    struct Case {
        const char* name;
        std::string source;
        std::string box; // after "Error: Vertex animation <path> "
    };
    const std::string plain = testsupport::ReadFile(kSources / "plain.xml");
    std::string missingVertex = plain;
    const size_t lastVertex = missingVertex.rfind("<vertex");
    // Erases the last vertex element up to and including its "/>", so the source holds one vertex
    // fewer than its header declares.
    missingVertex.erase(lastVertex, missingVertex.find("/>", lastVertex) + 2 - lastVertex);
    std::string moreFrames = plain;
    // 16 is the length of frames_count="3". The new count declares far more frames than the source
    // holds.
    moreFrames.replace(moreFrames.find("frames_count=\"3\""), 16, "frames_count=\"300000000\"");
    std::string longName = plain;
    // 50 characters is one more than the 49-character limit that the box below names.
    longName.replace(longName.find("cloth.png"), 9, std::string(50, 'x'));
    const Case cases[] = {
        {"short", missingVertex, "does not hold the corners, frames and vertices that its header declares"},
        {"declared", moreFrames, "does not hold the corners, frames and vertices that its header declares"},
        {"broken", "<animation frames_count=\"1\"><frame></animation>", "is not well-formed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::MessageBoxService::clearRecorded();
        // Each refused source leaves no compiled file behind, so Compile returns empty bytes.
        EXPECT_TRUE(Compile(c.name, c.source).empty());
        const std::vector<std::string> boxes = Boxes();
        ASSERT_FALSE(boxes.empty());
        const std::string expected = "Error: Vertex animation " + (dir.path() / (std::string(c.name) + ".xml")).string() + " " + c.box;
        // Only the prefix is compared, so the compiler may add detail after the reason; the last
        // box is the one checked.
        EXPECT_EQ(boxes.back().substr(0, expected.size()), expected);
    }
    platform::MessageBoxService::clearRecorded();
    EXPECT_TRUE(Compile("long", longName).empty());
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Error: Texture name of " + (dir.path() / "long").string() +
                                                 ".xml is longer than 49 characters"}));
    platform::MessageBoxService::clearRecorded();
    VertexAnimationData data;
    // Parsing a file that does not exist fails and raises its own box, without compiling anything.
    EXPECT_FALSE(Zuvo::ParseVertexAnimationXml((dir.path() / "absent.xml").string(), data));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Error: Can't find vertex animation " + (dir.path() / "absent.xml").string() +
                                                 " file"}));
}

// The compiler once wrote files that the game's reader then refused: it reads back what it would
// write, and refuses the source with the reader's own reason.
TEST_F(VertexAnimationFileTest, SourcesTheReaderWouldRefuseAreNotCompiled)
{
    std::string driveLetter = testsupport::ReadFile(kSources / "plain.xml");
    // Adds a colon to the texture name, so the name looks like a drive-qualified path.
    driveLetter.replace(driveLetter.find("cloth.png"), 9, "c:loth.png");
    // A minimal well-formed source that declares zero faces.
    const std::string noFaces = "<animation version=\"1.1\" frames_count=\"1\" fps=\"10\" numFaces=\"0\" "
                                "texture_name=\"cloth.png\"><world_center_object xCenter=\"0\" yCenter=\"0\" "
                                "sizeX=\"1\" sizeY=\"1\"/><texture_coords/><frame alpha=\"1\"/></animation>";
    const std::pair<const char*, std::string> cases[] = {
        {"drive", driveLetter},
        {"faceless", noFaces},
    };
    for (const auto& [name, source] : cases) {
        SCOPED_TRACE(name);
        platform::MessageBoxService::clearRecorded();
        EXPECT_TRUE(Compile(name, source).empty());
        const std::vector<std::string> boxes = Boxes();
        // Exactly one box, whose text ends with the reader's own reason after the fixed prefix.
        ASSERT_EQ(boxes.size(), 1u);
        const std::string expected = "Error: " + (dir.path() / name).string() + ".xml compiles to an animation the game refuses: ";
        EXPECT_EQ(boxes[0].substr(0, expected.size()), expected) << boxes[0];
    }
}

TEST_F(VertexAnimationFileTest, AFileWhosePrefixIsNotExactlyVersionOnePointOneIsReadAsTheOlderLayout)
{
    Bytes legacy = CompileFixture("legacy");
    // An older file whose fps happens to spell the first four letters of the prefix.
    const char fps[4] = {'V', 'E', 'R', 'S'};
    // The legacy layout has no version prefix, so its first four bytes are the fps field; here
    // they are overwritten with the letters V, E, R, S.
    std::copy(fps, fps + 4, legacy.begin());
    const VertexAnimationData read = Decode(legacy);
    EXPECT_EQ(read.version, u"1.0");
    // The letters are 0x56, 0x45, 0x52 and 0x53; read as a little-endian integer they give
    // 0x53524556. The file is still read as version 1.0, because only the full prefix marks the
    // newer layout.
    EXPECT_EQ(read.fps, 0x53524556);
}

// Every cut of a compiled file, a byte too many, and counts or names that do not fit the bytes are
// refused, with the reason; nothing of the file is kept.
TEST_F(VertexAnimationFileTest, DamagedFilesAreRefused)
{
    const Bytes markers = CompileFixture("markers");
    const Bytes legacy = CompileFixture("legacy");
    // Every length from 0 up to one byte short of the whole is tried, for both layouts.
    for (const Bytes* whole : {&markers, &legacy})
        for (size_t cut = 0; cut < whole->size(); ++cut) {
            VertexAnimationData data;
            std::string problem;
            EXPECT_FALSE(Zuvo::DecodeVertexAnimation(whole->data(), cut, data, problem)) << "cut at " << cut;
            EXPECT_FALSE(problem.empty());
            // A refused decode leaves the output without faces or frames, so a caller never sees
            // half a file.
            EXPECT_TRUE(data.frames.empty() && data.faces.empty());
        }

    // The offsets below are relative to the end of the prefix: +4 is the face count, +8 the frame
    // count, +12 the vertex count, +32 the texture name, +82 the first face's corners, and +82+8
    // its third corner.
    const size_t header = Zuvo::vao::kVersionPrefixBytes;
    // Copies the markers file and overwrites one 32-bit field.
    const auto withInt = [&](size_t at, uint32_t value) {
        Bytes changed = markers;
        Zuvo::vao::PutUint32(&changed[at], value);
        return changed;
    };
    const auto withName = [&](const std::string& name) {
        Bytes changed = markers;
        // Fills the whole name field with 'x' first, so the field has no terminator unless the new
        // name brings its own.
        std::fill_n(&changed[header + 32], Zuvo::vao::kTextureNameBytes, 'x');
        std::copy(name.begin(), name.end(), &changed[header + 32]);
        return changed;
    };
    Bytes longer = markers;
    longer.push_back(0);
    struct Case {
        const char* name;
        Bytes bytes;
        const char* problem;
    };
    const Case cases[] = {
        {"a byte beyond the tracks", longer, "longer than its content"},
        {"negative faces", withInt(header + 4, 0xFFFFFFFFu), "counts out of range"},
        {"no frames", withInt(header + 8, 0), "counts out of range"},
        {"frames beyond the file", withInt(header + 8, 0x7FFFFFFFu), "shorter than its faces and vertices"},
        {"vertices beyond the file", withInt(header + 12, 0x40000000u), "shorter than its faces and vertices"},
        {"negative tracks", withInt(markers.size() - 48 - 4, 0x80000000u), "negative track count"},
        {"tracks beyond the file", withInt(markers.size() - 48 - 4, 3), "shorter than its tracks"},
        {"a corner past the frame", withInt(header + 82 + 8, 3), "a face names a vertex its frames do not have"},
        {"a negative corner", withInt(header + 82, 0xFFFFFFFEu), "a face names a vertex its frames do not have"},
        {"a name without its end", withName(std::string(50, 'x')), "texture name without its end"},
        {"a name that climbs out", withName(std::string("../../secret.png") + '\0'),
         "texture name outside the textures folder"},
        {"an absolute name", withName(std::string("/etc/passwd") + '\0'), "texture name outside the textures folder"},
    };
    for (const Case& c : cases) {
        VertexAnimationData data;
        std::string problem;
        EXPECT_FALSE(Zuvo::DecodeVertexAnimation(c.bytes.data(), c.bytes.size(), data, problem)) << c.name;
        // The reason is compared word for word, so each damage must map to exactly this message.
        EXPECT_EQ(problem, c.problem) << c.name;
    }
}

TEST_F(VertexAnimationFileTest, ReadingAMissingFileShowsABoxAndADamagedOneLeavesALogLine)
{
    const std::u16string missing = platform::WideFromPath((dir.path() / "missing.vao").string());
    VertexAnimationData data;
    EXPECT_FALSE(Zuvo::ReadVertexAnimation(missing, data));
    // The box adds ".bin" after the full .vao path; this is the expected text, checked exactly.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Error: Cant open vertex animation: " + (dir.path() / "missing.vao").string() +
                                                 ".bin"}));
    platform::MessageBoxService::clearRecorded();

    // Begins with a version prefix but stops long before a full header, so it is damaged rather
    // than missing.
    const fs::path damaged = dir.write("damaged.vao", "VERSION:1.1 and then too little");
    testsupport::LogCapture log;
    EXPECT_FALSE(Zuvo::ReadVertexAnimation(platform::WideFromPath(damaged.string()), data));
    // A damaged file raises no box; it only leaves a warning in the log.
    EXPECT_TRUE(Boxes().empty());
    EXPECT_NE(log.text().find("Zuvo::ReadVertexAnimation: WARNING : " + damaged.string() +
                              " is damaged (shorter than its header), not read."),
              std::string::npos)
        << log.text();

    // A file larger than any animation is not even read; its length alone refuses it.
    const fs::path huge = dir.write("huge.vao", "");
    // Grows an empty file to one byte over the limit, so it is refused by its size alone before
    // any of its content is read.
    fs::resize_file(huge, Zuvo::kMaxVertexAnimationFileBytes + 1);
    EXPECT_FALSE(Zuvo::ReadVertexAnimation(platform::WideFromPath(huge.string()), data));
    EXPECT_NE(log.text().find("Zuvo::ReadVertexAnimation: WARNING : " + huge.string() + " is larger than " +
                              std::to_string(Zuvo::kMaxVertexAnimationFileBytes) + " bytes, not read."),
              std::string::npos)
        << log.text();
    EXPECT_TRUE(Boxes().empty());
}

} // namespace
