// The ".ptc" effect file: what the writer writes the reader gives back, damaged and hostile files
// are refused with a reason, and the readable source reads into the same description.

#include "app/Random.h"
#include "particlekit/PtcFile.h"
#include "particlekit/PtcSource.h"
#include "tests/particlekit/PtcTestSupport.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

using particlekit::PtcEmitter;

namespace {

// Each test reads and writes through these two wrappers; Write returns the whole file, header
// included.
std::vector<uint8_t> Write(const PtcEmitter& e)
{
    return particlekit::WritePtc(e);
}

// The tests below rely on a refused read leaving out unchanged and putting the reason into error.
bool Read(const std::vector<uint8_t>& bytes, PtcEmitter& out, std::string& error)
{
    return particlekit::ReadPtc(bytes.data(), bytes.size(), out, error);
}

// The checksum made right again after a change to the body, so that the body's own checks answer.
void Reseal(std::vector<uint8_t>& bytes)
{
    // The header is 14 bytes: four of magic, two of version, four of body length at offset 6 and
    // four of checksum at offset 10, so the body runs from offset 14 to the end. Both fields are
    // copied in the host's byte order.
    const uint32_t length = static_cast<uint32_t>(bytes.size() - 14);
    std::memcpy(&bytes[6], &length, 4);
    // The checksum covers only the body, so a changed magic or version needs no reseal, while a
    // body change that is not resealed is caught by the checksum before any other body check.
    const uint32_t crc = Zuvo::ComputeCrc32(bytes.data() + 14, static_cast<int>(length));
    std::memcpy(&bytes[10], &crc, 4);
}

TEST(PtcFileTest, WhatIsWrittenReadsBackTheSame)
{
    PtcEmitter e = ptctest::SmallEmitter();
    e.area = true;
    e.width = 30;
    e.height = 20;
    e.additive = true;
    e.moveWithEmitter = true;
    e.orientation = particlekit::PtcOrientation::Random;
    e.randomAngle = 45;
    e.randomAngleRange = 90;
    e.fixedForceAngle = 180;
    const std::vector<uint8_t> bytes = Write(e);
    // The magic, then a little-endian 16-bit version that must read 1.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "ZPTC");
    EXPECT_EQ(bytes[4] | bytes[5] << 8, 1);

    PtcEmitter back;
    std::string error;
    ASSERT_TRUE(Read(bytes, back, error)) << error;
    // Writing what was read must give the same bytes, so every field survives the round trip, not
    // only those checked below.
    EXPECT_EQ(Write(back), bytes);
    EXPECT_EQ(back.name, "Small");
    EXPECT_EQ(back.texture, "dot.png");
    EXPECT_EQ(back.textureWidth, 16);
    EXPECT_FLOAT_EQ(back.z, 3);
    EXPECT_TRUE(back.area && back.additive && back.moveWithEmitter && back.loop);
    EXPECT_FALSE(back.turnWithEmitter);
    EXPECT_EQ(back.orientation, particlekit::PtcOrientation::Random);
    ASSERT_EQ(back.curves.size(), 4u);
    EXPECT_EQ(back.curves[3].name, "sizex_life");
    EXPECT_EQ(back.curves[3].keys, e.curves[3].keys);
}

TEST(PtcFileTest, DamagedFilesAreRefusedWithAReason)
{
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* reason;
    };
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    // Sets one byte counted from the body's start, then reseals so the reader gets past the
    // checksum to the check under test; at 0 it is the name's length byte, and 250 runs past the
    // end of the body.
    const auto body = [](std::vector<uint8_t>& b, size_t at, uint8_t value) {
        b[14 + at] = value;
        Reseal(b);
    };
    // Each case damages a fresh copy of the small emitter's file, and its reason is matched as a
    // substring of the error. One byte added after the end without resealing no longer matches the
    // stored length, so it gives "cut short" just as a missing byte does. Byte 30 lies inside the
    // body and is not resealed, so only the checksum can catch the flip.
    const std::vector<Case> cases = {
        {"empty", [](auto& b) { b.clear(); }, "not a particle effect file"},
        {"other magic", [](auto& b) { b[0] = 'X'; }, "not a particle effect file"},
        {"newer version", [](auto& b) { b[4] = 2; }, "unknown version 2"},
        {"cut short", [](auto& b) { b.pop_back(); }, "cut short"},
        {"bytes after the end", [](auto& b) { b.push_back(0); }, "cut short"},
        {"flipped byte", [](auto& b) { b[30] ^= 0x40; }, "checksum"},
        {"name longer than the file", [&](auto& b) { body(b, 0, 250); }, "end early"},
        {"a curve too many",
         [&](auto& b) {
             // The curve count sits right before the first curve's name, "quantity_base".
             const std::string first = "\x0dquantity_base";
             // Names are stored as a length byte (13 here) followed by their characters, so the
             // search lands on the length byte and the count lies just before it; set to 5, it
             // sends the reader looking for a fifth curve past the end.
             auto at = std::search(b.begin(), b.end(), first.begin(), first.end());
             *(at - 1) = 5;
             Reseal(b);
         },
         "end early"},
        {"trailing bytes inside", [](auto& b) { b.push_back(7); Reseal(b); }, "bytes after the last curve"},
        {"not a number",
         [&](auto& b) {
             // x follows the two names and the texture size.
             const size_t at = 14 + 1 + 5 + 1 + 7 + 4;
             // Body offset 18 is 1 + 5 for "Small" with its length byte, 1 + 7 for "dot.png", then
             // 4 bytes of texture size; the reader must refuse a NaN there even though the
             // checksum is valid.
             std::memcpy(&b[at], &notANumber, 4);
             Reseal(b);
         },
         "not finite"},
        {"unknown flag",
         [&](auto& b) {
             // After x come six four-byte fields, so the flags byte sits at body offset 42;
             // setting its top bit gives a flag the reader must refuse.
             const size_t flags = 1 + 5 + 1 + 7 + 4 + 6 * 4;
             body(b, flags, static_cast<uint8_t>(b[14 + flags] | 0x80));
         },
         "unknown flags"},
    };
    for (const Case& c : cases) {
        // Every case starts from a fresh file, so damage from one case never carries into the
        // next.
        std::vector<uint8_t> bytes = Write(ptctest::SmallEmitter());
        c.damage(bytes);
        PtcEmitter out;
        // This marker shows that the reader assigns nothing to out when it refuses the file.
        out.name = "untouched";
        std::string error;
        EXPECT_FALSE(Read(bytes, out, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(out.name, "untouched") << c.what;
    }
}

// ValidatePtc is checked first; then the same emitter is written without validation and read back,
// so writer and reader must refuse the same contents.
TEST(PtcFileTest, ContentsOutsideTheRulesAreRefusedByReaderAndWriterAlike)
{
    struct Case {
        const char* what;
        std::function<void(PtcEmitter&)> change;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"no name", [](PtcEmitter& e) { e.name.clear(); }, "name"},
        {"texture outside its folder", [](PtcEmitter& e) { e.texture = "../secret.png"; }, "plain file name"},
        {"texture in a sub-folder", [](PtcEmitter& e) { e.texture = "a\\b.png"; }, "plain file name"},
        {"texture too wide", [](PtcEmitter& e) { e.textureWidth = 4096; }, "texture size"},
        {"no duration", [](PtcEmitter& e) { e.duration = 0; }, "duration"},
        {"negative area", [](PtcEmitter& e) { e.width = -1; }, "negative"},
        {"unknown curve", [](PtcEmitter& e) { e.curves.push_back({"colour_life", {{0, 1}}}); }, "unknown curve"},
        {"curve twice", [](PtcEmitter& e) { e.curves.push_back({"quantity_base", {{0, 1}}}); }, "twice"},
        {"keys out of order", [](PtcEmitter& e) { e.curves[3].keys = {{0.5f, 1}, {0.2f, 1}}; }, "out of order"},
        {"key beyond the curve", [](PtcEmitter& e) { e.curves[3].keys = {{0, 1}, {1.5f, 1}}; }, "out of range"},
        {"curve without keys", [](PtcEmitter& e) { e.curves[0].keys.clear(); }, "no keys"},
    };
    for (const Case& c : cases) {
        PtcEmitter e = ptctest::SmallEmitter();
        c.change(e);
        std::string error;
        EXPECT_FALSE(particlekit::ValidatePtc(e, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        // Written anyway, the reader still refuses it.
        if (e.name.size() < 256 && e.texture.size() < 256) {
            PtcEmitter out;
            // WritePtc writes the emitter even though it failed validation, and the reader must
            // still refuse the result. The guard above leaves out names and textures too long for
            // a one-byte length prefix; every case here passes it.
            EXPECT_FALSE(Read(Write(e), out, error)) << c.what;
        }
    }
}

TEST(PtcSourceTest, TheReadableSourceReadsIntoTheSameDescription)
{
    // One key = value per line, with # starting a comment, also after a value. A texture line
    // gives the file, its width and its height; a position line gives x, y and z; a curve line
    // lists position:value keys.
    const std::string source = R"(# a small emitter
name = Small
texture = dot.png 16 8
position = 100 50 3
duration = 1
loop = yes          # loops
orientation = fixed 0
curve quantity_base = 0:10
curve particlelife_base = 0:0.5
curve emissionangle_var = 0:0
curve sizex_life = 0:1 0.5:2 1:0
)";
    PtcEmitter parsed;
    std::string error;
    ASSERT_TRUE(particlekit::ParsePtcSource(source, parsed, error)) << error;
    // Comparing the written bytes means every field must match the small emitter, not only the
    // fields checked by name.
    EXPECT_EQ(Write(parsed), Write(ptctest::SmallEmitter()));

    // area = 20 10 turns area on and sets its width and height; orientation = random 90 30 sets
    // the random angle and its range.
    ASSERT_TRUE(particlekit::ParsePtcSource("name = A\ntexture = t.png 4 4\narea = 20 10\norientation = random 90 "
                                            "30\nadditive = yes\nmove_with_emitter = yes\n",
                                            parsed, error))
        << error;
    EXPECT_TRUE(parsed.area);
    EXPECT_FLOAT_EQ(parsed.height, 10);
    EXPECT_FLOAT_EQ(parsed.randomAngleRange, 30);
    EXPECT_TRUE(parsed.moveWithEmitter);
}

TEST(PtcSourceTest, ALineItCannotReadIsNamed)
{
    struct Case {
        const char* source;
        const char* error;
    };
    const Case cases[] = {
        {"name = A\ntexture dot.png", "line 2: no \"=\""},
        {"name = A\ncolour = red", "line 2: cannot read"},
        {"name = A\nloop = maybe", "line 2: cannot read"},
        {"name = A\nposition = 1 2", "line 2: cannot read"},
        {"name = A\ntexture = t.png 4.5 4", "line 2: cannot read"},
        // Beyond int: once converted without a check; the reader's own size check gives the reason.
        {"name = A\ntexture = t.png 3e12 4", "the texture size lies outside 1 to 2048"},
        {"name = A\ntexture = t.png 4 -3e12", "the texture size lies outside 1 to 2048"},
        {"name = A\n\ncurve sizex_base = 0:1 2", "line 3: cannot read"},
        {"name = A\norientation = sideways", "line 2: cannot read"},
        {"name = A\ntexture = t.png 4 4\ncurve nothing_base = 0:1", "unknown curve: nothing_base"},
        {"texture = t.png 4 4", "name"},
    };
    for (const Case& c : cases) {
        PtcEmitter parsed;
        std::string error;
        EXPECT_FALSE(particlekit::ParsePtcSource(c.source, parsed, error)) << c.source;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.source << " gave " << error;
    }
}

} // namespace

namespace {

// The committed effect files (the fuzz target's seeds) are what the tool writes from their sources.
TEST(PtcFileTest, TheCommittedFilesReadAndMatchTheirSources)
{
    // Each committed file must read without error and must equal, byte for byte, what the writer
    // makes from the .ptcsrc file of the same name in the test data folder.
    for (const char* name : {"fountain", "smoke"}) {
        const std::string folder = testsupport::TestDataDir();
        const std::string file = testsupport::ReadFile(folder + "/" + name + ".ptc");
        PtcEmitter read;
        std::string error;
        // The file arrives as a string, and its bytes are handed to the reader through a pointer
        // cast.
        ASSERT_TRUE(particlekit::ReadPtc(reinterpret_cast<const uint8_t*>(file.data()), file.size(), read, error))
            << name << ": " << error;
        PtcEmitter parsed;
        ASSERT_TRUE(particlekit::ParsePtcSource(testsupport::ReadFile(folder + "/" + name + ".ptcsrc"), parsed, error))
            << name << ": " << error;
        EXPECT_EQ(ptctest::Bytes(parsed), file) << name;
    }
}

} // namespace
