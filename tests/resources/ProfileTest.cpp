/*
 * Exercises the shared Profile instance against a sandboxed user folder: its XML text form,
 * lenient reading, rejection of partial files, the checksum, file names per user and slot, saving
 * with a backup, moving users, and inspecting or setting aside damaged files. Every call goes
 * through Profile::GetInstance, so each test sets the user and slot it needs before acting.
 * saveGeneration and generationOf work as a pair. One writes a profile holding only a "Gen"
 * integer, and the other reads a file back and reports that number or -1. Together they let a test
 * tell which save ended up in which file.
 */
#include "resources/Profile.h"

#include "app/Random.h"
#include "platform/PathResolver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UserFolderSandbox.h"

#include <gtest/gtest.h>

using testsupport::LogCapture;

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/stat.h>

using namespace Zuvo;
namespace fs = std::filesystem;

namespace {

class ProfileTest : public ::testing::Test {
protected:
    // The one shared instance, so the current user, slot and values set by one call carry into the
    // next.
    Profile& profile() { return *Profile::GetInstance(); }
    std::string file(const std::string& relative) const { return testsupport::ReadFile(sandbox_.path(relative)); }
    bool exists(const std::string& relative) const { return fs::exists(sandbox_.path(relative)); }
    // Parent folders are created first, so a test can plant a file at a nested path such as
    // users/bcp before any save has made it. Binary mode writes the bytes exactly as given.
    void write(const std::string& relative, const std::string& contents) const
    {
        fs::create_directories(fs::path(sandbox_.path(relative)).parent_path());
        std::ofstream(sandbox_.path(relative), std::ios::binary) << contents;
    }
    // The UTF-16 form of a sandbox path, which Profile's file calls take.
    std::u16string path(const std::string& relative) const { return platform::WideFromPath(sandbox_.path(relative)); }

    // Saves the user in the slot with one integer "Gen".
    void saveGeneration(int user, int slot, int generation)
    {
        // User and slot are set before Clear and Save so that the save lands in that user's file
        // for that slot. The ASSERT inside returns only from this helper, so the calling test
        // carries on after a failed save.
        profile().SetCurrentUser(user);
        profile().SetCurrentSlot(slot);
        profile().Clear();
        profile().SetInt(u"Gen", generation);
        ASSERT_TRUE(profile().Save());
    }

    // The "Gen" of a file, or -1 when it does not read as a sound profile.
    int generationOf(const std::string& relative)
    {
        // Both checks are needed: a file can parse whole and still not match its stored checksum.
        // A sound file that has no "Gen" gives -2, which keeps it apart from the -1 for an unsound
        // file.
        if (!profile().ReadProfileFile(path(relative)) || !profile().ChecksumMatches())
            return -1;
        return profile().GetInt(u"Gen", -2);
    }

    testsupport::UserFolderSandbox sandbox_;
};

// Lays each UTF-16 unit out as two bytes, low byte first, and takes the CRC of those bytes. For
// example, u'A' (0x0041) becomes 0x41, 0x00. This is the checksum the tests expect over a checksum
// text.
uint32_t crcOfUnits(const std::u16string& units)
{
    std::string bytes;
    for (char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return ComputeCrc32(bytes.data(), static_cast<int>(bytes.size()));
}

// CreateUser writes the slot 0 file at once. Its checksum covers the key "UserName" followed by
// the value "Ann". zCRC32 comes before UserName, after a byte-order mark, and each element is
// indented by a tab.
TEST_F(ProfileTest, GoldenSlotZeroFile)
{
    ASSERT_TRUE(profile().CreateUser(0, u"Ann"));
    int crc = static_cast<int>(crcOfUnits(u"UserNameAnn"));
    EXPECT_EQ(file("users/User_0.xml"), "\xEF\xBB\xBF<Profile>\n"
                                        "\t<Integer id=\"zCRC32\" value=\"" + std::to_string(crc) + "\" />\n"
                                        "\t<String id=\"UserName\" value=\"Ann\" />\n"
                                        "</Profile>\n");
}

// Elements come out grouped by type and sorted by key, so "a" precedes "b" although it was set
// later. Floats get six decimals. In strings, a line feed becomes &cr;, the second of two blanks
// becomes &nbsp;, and U+1F600 becomes four UTF-8 bytes.
TEST_F(ProfileTest, WritesEveryTypeAndReadsItBack)
{
    profile().SetInt(u"b", -7);
    profile().SetInt(u"a", 2147483647);
    profile().SetFloat(u"f", 0.1);
    profile().SetString(u"s", u"<&\"'>\n  \U0001F600");
    profile().SetBool(u"t", true);
    profile().SetBool(u"u", false);
    std::u16string target = path("any/where.xml");
    ASSERT_TRUE(profile().WriteProfileFile(target));
    EXPECT_EQ(file("any/where.xml"), "\xEF\xBB\xBF<Profile>\n"
                                     "\t<Integer id=\"a\" value=\"2147483647\" />\n"
                                     "\t<Integer id=\"b\" value=\"-7\" />\n"
                                     "\t<Float id=\"f\" value=\"0.100000\" />\n"
                                     "\t<String id=\"s\" value=\"&lt;&amp;&quot;&apos;&gt;&cr; &nbsp;\xF0\x9F\x98\x80\" />\n"
                                     "\t<Bool id=\"t\" value=\"1\" />\n"
                                     "\t<Bool id=\"u\" value=\"0\" />\n"
                                     "</Profile>\n");
    // The values are copied before Clear so that the read-back can be compared with what was
    // written.
    Profile::Values written = profile().GetValues();
    profile().Clear();
    ASSERT_TRUE(profile().ReadProfileFile(target));
    EXPECT_EQ(profile().GetValues().integers, written.integers);
    EXPECT_EQ(profile().GetValues().strings, written.strings);
    EXPECT_EQ(profile().GetValues().booleans, written.booleans);
    // The float is compared with a tolerance because the file keeps only six decimals.
    EXPECT_FLOAT_EQ(static_cast<float>(profile().GetFloat(u"f", 0)), 0.1f);
}

// Traced per key, the reader does the following. It keeps the first of two duplicates. It reads
// the leading number of " -12ab" and gives 0 for "ab". It caps 99999999999 at INT32_MAX. It takes
// "yes" and "1" as true but "Yes" as false. It reads 25 from " 2.5e1x". It skips a String without
// a value and an unknown element. It still finds a String nested inside another element.
TEST_F(ProfileTest, ReadsValuesLeniently)
{
    write("in.xml", "<Profile>\n"
                    "<Integer id=\"twice\" value=\"1\"/><Integer id=\"twice\" value=\"2\"/>\n"
                    "<Integer id=\"digits\" value=\" -12ab\"/><Integer id=\"letters\" value=\"ab\"/>\n"
                    "<Integer id=\"huge\" value=\"99999999999\"/>\n"
                    "<Bool id=\"Yes\" value=\"Yes\"/><Bool id=\"yes\" value=\"yes\"/><Bool id=\"one\" value=\"1\"/>\n"
                    "<Float id=\"f\" value=\" 2.5e1x\"/><Float id=\"nan\" value=\"x\"/>\n"
                    "<String id=\"novalue\"/><Other id=\"o\" value=\"1\"/>\n"
                    "<Nested><String id=\"deep\" value=\"found\"/></Nested>\n"
                    "</Profile>");
    ASSERT_TRUE(profile().ReadProfileFile(path("in.xml")));
    EXPECT_EQ(profile().GetInt(u"twice", 0), 1);
    EXPECT_EQ(profile().GetInt(u"digits", 0), -12);
    EXPECT_EQ(profile().GetInt(u"letters", 5), 0);
    EXPECT_EQ(profile().GetInt(u"huge", 0), INT32_MAX);
    EXPECT_FALSE(profile().GetBool(u"Yes", true));
    EXPECT_TRUE(profile().GetBool(u"yes", false));
    EXPECT_TRUE(profile().GetBool(u"one", false));
    EXPECT_EQ(profile().GetFloat(u"f", 0), 25.0);
    EXPECT_EQ(profile().GetFloat(u"nan", 1), 0.0);
    EXPECT_EQ(profile().GetString(u"novalue", u"absent"), u"absent");
    EXPECT_EQ(profile().GetInt(u"o", -1), -1);
    EXPECT_EQ(profile().GetString(u"deep", u""), u"found");
}

TEST_F(ProfileTest, APartOfAFileIsNotTakenForAProfile)
{
    const char* damaged[] = {
        "<Profile>\n<Integer id=\"a\" value=\"1\"/>\n",               // cut after an element
        "<Profile>\n<Integer id=\"a\" value=\"1\"/>\n<Str",           // cut inside one
        "<Profile>\n<Integer id=\"a\" value=\"1\"/>\n</Other>",       // malformed
        "",                                                           // empty
    };
    for (const char* text : damaged) {
        // "kept" is set again before every read, so an empty result shows that this failed read
        // cleared the values.
        profile().SetInt(u"kept", 1);
        write("damaged.xml", text);
        EXPECT_FALSE(profile().ReadProfileFile(path("damaged.xml"))) << text;
        EXPECT_TRUE(profile().GetValues().integers.empty()) << text;
    }
    EXPECT_FALSE(profile().ReadProfileFile(path("missing.xml")));
}

// The checksum text lists integers, booleans, strings, then floats. Each key is followed by one
// unit: the low 16 bits of an integer, 0 or 1 for a bool, the string value itself, or the float
// cut to a whole number. So 5 + 65536, 3.75 + 65536 and 3.5 leave it unchanged, and the stored
// zCRC32 is left out of it.
TEST_F(ProfileTest, ChecksumCoversKeysAndLow16BitsOfNumbers)
{
    auto start = [this] {
        profile().SetCurrentSlot(1); // no "UserName" after a clear
        profile().Clear();
        profile().SetInt(u"i", 5);
        profile().SetFloat(u"f", 3.75);
        profile().SetBool(u"b", true);
        profile().SetString(u"s", u"v");
    };
    start();
    std::vector<char16_t> text;
    profile().BuildChecksumText(text);
    EXPECT_EQ(std::u16string(text.begin(), text.end()), std::u16string(u"i\u0005b\u0001svf\u0003"));
    EXPECT_EQ(profile().ComputeChecksum(), crcOfUnits(u"i\u0005b\u0001svf\u0003"));
    const uint32_t base = profile().ComputeChecksum();

    // Each row names a change and says whether the checksum must then differ from base. apply is a
    // plain function pointer, so its lambdas capture nothing.
    struct Change {
        const char* what;
        void (*apply)(Profile&);
        bool changes;
    };
    const Change changes[] = {
        {"int + 65536", [](Profile& p) { p.SetInt(u"i", 5 + 65536); }, false},
        {"float + 65536", [](Profile& p) { p.SetFloat(u"f", 3.75 + 65536); }, false},
        {"float fraction", [](Profile& p) { p.SetFloat(u"f", 3.5); }, false},
        {"stored checksum", [](Profile& p) { p.SetInt(kChecksumKey, 12345); }, false},
        {"int", [](Profile& p) { p.SetInt(u"i", 6); }, true},
        {"bool", [](Profile& p) { p.SetBool(u"b", false); }, true},
        {"string", [](Profile& p) { p.SetString(u"s", u"w"); }, true},
        {"key", [](Profile& p) { p.SetInt(u"j", 0); }, true},
    };
    // start() restores the same values each time, so every row is measured against base alone.
    for (const Change& change : changes) {
        start();
        change.apply(profile());
        EXPECT_EQ(profile().ComputeChecksum() != base, change.changes) << change.what;
    }
}

// With no values, the checksum equals the CRC start value. ChecksumMatches passes when zCRC32 is
// absent or holds kChecksumPassValue. Otherwise it compares the stored value, which StoreChecksum
// writes, with a fresh ComputeChecksum, and a later SetInt breaks that match.
TEST_F(ProfileTest, ChecksumCheck)
{
    Profile::GetInstance()->SetCurrentSlot(1); // no "UserName" after a clear
    profile().Clear();
    EXPECT_EQ(profile().ComputeChecksum(), kCrc32StartValue); // no data
    EXPECT_TRUE(profile().ChecksumMatches());
    profile().SetInt(u"a", 1);
    EXPECT_TRUE(profile().ChecksumMatches()); // absent: the pass value
    profile().StoreChecksum();
    EXPECT_TRUE(profile().ChecksumMatches());
    profile().SetInt(u"a", 2);
    EXPECT_FALSE(profile().ChecksumMatches());
    profile().SetInt(kChecksumKey, kChecksumPassValue);
    EXPECT_TRUE(profile().ChecksumMatches());
}

// Slot 0 uses User_N.xml, and other slots add _Slot_N. Backups take the same name under users/bcp.
// kBestTimeUser maps to BestTime.xml directly in the folder, in every slot.
TEST_F(ProfileTest, FileNames)
{
    const std::string folder = sandbox_.folder();
    EXPECT_EQ(platform::PathFromWide(profile().GetFileName(3)), folder + "users/User_3.xml");
    EXPECT_EQ(platform::PathFromWide(profile().GetBackupFileName(3)), folder + "users/bcp/User_3.xml");
    for (int slot = 1; slot < kSlotCount; ++slot) {
        profile().SetCurrentSlot(slot);
        std::string name = "User_3_Slot_" + std::to_string(slot) + ".xml";
        EXPECT_EQ(platform::PathFromWide(profile().GetFileName(3)), folder + "users/" + name);
        EXPECT_EQ(platform::PathFromWide(profile().GetBackupFileName(3)), folder + "users/bcp/" + name);
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        profile().SetCurrentSlot(slot);
        EXPECT_EQ(platform::PathFromWide(profile().GetFileName(kBestTimeUser)), folder + "BestTime.xml");
    }
}

TEST_F(ProfileTest, SaveNeedsAUser)
{
    profile().SetInt(u"a", 1);
    // No user has been chosen in this test, so Save fails before creating the users folder.
    EXPECT_FALSE(profile().Save());
    EXPECT_FALSE(exists("users"));
}

// The first save leaves no backup. The second copies the previous file byte for byte into bcp.
TEST_F(ProfileTest, BackupIsOneSaveBehind)
{
    saveGeneration(0, 0, 1);
    EXPECT_FALSE(exists("users/bcp/User_0.xml"));
    std::string first = file("users/User_0.xml");
    saveGeneration(0, 0, 2);
    EXPECT_EQ(file("users/bcp/User_0.xml"), first);
    EXPECT_EQ(generationOf("users/User_0.xml"), 2);
}

// Each damaged form, cut short or with "Gen" changed behind the checksum, is planted over a sound
// file. The next save must keep the older sound backup rather than copy the damage over it. It
// still writes the new file and logs exactly one line.
TEST_F(ProfileTest, DamagedFileDoesNotReplaceTheBackup)
{
    saveGeneration(0, 2, 2);
    const std::string good = file("users/User_0_Slot_2.xml");
    const std::string damaged[] = {
        good.substr(0, good.size() / 2),                        // cut short
        std::string(good).replace(good.find("\"2\""), 3, "\"7\""), // changed behind the checksum
    };
    for (const std::string& bad : damaged) {
        // Saving generations 1 and 2 resets both files, so every damaged form starts from backup 1
        // and file 2.
        saveGeneration(0, 2, 1);
        saveGeneration(0, 2, 2);
        write("users/User_0_Slot_2.xml", bad);
        LogCapture log;
        saveGeneration(0, 2, 3);
        EXPECT_EQ(generationOf("users/bcp/User_0_Slot_2.xml"), 1);
        EXPECT_EQ(generationOf("users/User_0_Slot_2.xml"), 3);
        EXPECT_EQ(log.texts().size(), 1u);
        saveGeneration(0, 2, 4); // sound files move into the backup again
        EXPECT_EQ(generationOf("users/bcp/User_0_Slot_2.xml"), 3);
    }
}

TEST_F(ProfileTest, ABackupThatCannotBeWrittenDoesNotCostTheSave)
{
    // A plain file standing at users/bcp makes the backup impossible to write. The save must still
    // succeed, leave that file untouched, log one line naming the main file, and leave nothing
    // else in users.
    saveGeneration(0, 0, 1);
    saveGeneration(0, 0, 2);
    // A file where the backup folder should be: the backup cannot be written.
    fs::remove_all(sandbox_.path("users/bcp"));
    write("users/bcp", "not a folder");
    // User 0 in slot 0 is still current from the last saveGeneration, so Save goes to User_0.xml.
    profile().SetInt(u"Gen", 3);
    LogCapture log;
    EXPECT_TRUE(profile().Save());
    EXPECT_EQ(generationOf("users/User_0.xml"), 3);
    EXPECT_EQ(file("users/bcp"), "not a folder");
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"Profile: the backup of '" + sandbox_.path("users/User_0.xml") +
                                                     "' could not be written"}));
    // No temporary file is left behind.
    for (const auto& entry : fs::directory_iterator(sandbox_.path("users")))
        EXPECT_TRUE(entry.path().filename() == "User_0.xml" || entry.path().filename() == "bcp") << entry.path();
}

TEST_F(ProfileTest, LoadUser)
{
    profile().SetInt(u"kept", 1);
    // LoadUser fails for -1 and for a user without a file. User 4 still becomes current, and the
    // values already held stay.
    EXPECT_FALSE(profile().LoadUser(-1, true));
    EXPECT_FALSE(profile().LoadUser(4, true));
    EXPECT_EQ(profile().GetCurrentUser(), 4);
    EXPECT_EQ(profile().GetInt(u"kept", 0), 1); // a missing file changes nothing

    ASSERT_TRUE(profile().CreateUser(0, u"Bea"));
    profile().SetInt(u"x", 9);
    ASSERT_TRUE(profile().Save());
    ASSERT_TRUE(profile().CreateUser(1, u"Cid"));
    profile().SetCurrentSlot(3);
    // Loading with true goes back to slot 0 from slot 3 and reads the file, name included.
    ASSERT_TRUE(profile().LoadUser(0, true));
    EXPECT_EQ(profile().GetCurrentSlot(), 0);
    EXPECT_EQ(profile().GetUserName(), u"Bea");
    EXPECT_EQ(profile().GetInt(u"x", 0), 9);

    // Outside slot 0 the name stays and a clear keeps no "UserName".
    saveGeneration(0, 1, 5);
    // Loading user 1 with true lands in slot 0 and takes the name "Cid". Loading user 0 with false
    // in slot 1 keeps that name. A clear then drops UserName in slot 1 but restores "Cid" in slot
    // 0.
    ASSERT_TRUE(profile().LoadUser(1, true));
    profile().SetCurrentSlot(1);
    ASSERT_TRUE(profile().LoadUser(0, false));
    EXPECT_EQ(profile().GetUserName(), u"Cid");
    profile().Clear();
    EXPECT_TRUE(profile().GetValues().strings.empty());
    profile().SetCurrentSlot(0);
    profile().Clear();
    EXPECT_EQ(profile().GetString(kUserNameKey, u""), u"Cid");
}

// Generations encode the save: 10 + slot * 2 + generation for user 0, and 20 + slot * 2 +
// generation for user 1. So 12 is user 0's second save in slot 0.
TEST_F(ProfileTest, FileOperationsCoverEverySlotAndBackup)
{
    // User 0 in slots 0, 1, 3 and user 1 in slots 0, 2, each saved twice so that backups exist.
    for (int slot : {0, 1, 3})
        for (int generation : {1, 2})
            saveGeneration(0, slot, 10 + slot * 2 + generation);
    for (int slot : {0, 2})
        for (int generation : {1, 2})
            saveGeneration(1, slot, 20 + slot * 2 + generation);

    profile().SetCurrentSlot(2);
    // MoveUser resets the current slot to 0, although slot 2 was current.
    EXPECT_TRUE(profile().MoveUser(0, 1));
    EXPECT_EQ(profile().GetCurrentSlot(), 0);
    // User 0's files replace user 1's; what user 0 lacks stays, so that a move cut short can run
    // again without losing what it already moved.
    EXPECT_EQ(generationOf("users/User_1.xml"), 12);
    // 17 is user 0's first save in slot 3, now a moved backup. 26 is user 1's second save in slot
    // 2, which stays because user 0 had no slot 2.
    EXPECT_EQ(generationOf("users/bcp/User_1_Slot_3.xml"), 17);
    EXPECT_EQ(generationOf("users/User_1_Slot_2.xml"), 26);
    EXPECT_FALSE(exists("users/User_0.xml"));
    EXPECT_FALSE(exists("users/bcp/User_0.xml"));
    EXPECT_TRUE(profile().MoveUser(0, 1)) << "nothing left to move is no failure";
    EXPECT_EQ(generationOf("users/User_1.xml"), 12);
}

// A move that meets a file it cannot rename (a folder stands at its new name) stops there and says
// which file and why, so that running it backwards puts back exactly what it moved: once it went on
// with the other slots, and a user's slot files went to the number below while its main file stayed.
TEST_F(ProfileTest, AMoveStopsAtTheFirstFileThatStaysAndRunsBackwards)
{
    // User 1's slots 0, 1 and 2 hold generations 1, 2 and 3. A folder with content at
    // User_0_Slot_1.xml blocks the second rename.
    for (int slot : {0, 1, 2})
        saveGeneration(1, slot, 1 + slot);
    fs::create_directories(sandbox_.path("users/User_0_Slot_1.xml/inner"));
    FileRefusal refused{};
    EXPECT_FALSE(profile().MoveUser(1, 0, &refused));
    // The refusal names the source file that stayed, the action and the error number.
    EXPECT_EQ(platform::PathFromWide(refused.path), sandbox_.path("users/User_1_Slot_1.xml"));
    EXPECT_STREQ(refused.action, "moved");
    EXPECT_EQ(refused.error, EISDIR);
    EXPECT_EQ(generationOf("users/User_0.xml"), 1);
    EXPECT_EQ(generationOf("users/User_1_Slot_1.xml"), 2);
    EXPECT_EQ(generationOf("users/User_1_Slot_2.xml"), 3) << "a later slot was moved after the failure";

    // With the folder gone, moving 0 back to 1 restores all three generations and leaves user 0
    // with no file.
    fs::remove_all(sandbox_.path("users/User_0_Slot_1.xml"));
    EXPECT_TRUE(profile().MoveUser(0, 1));
    for (int slot : {0, 1, 2})
        EXPECT_EQ(generationOf(slot == 0 ? "users/User_1.xml" : "users/User_1_Slot_" + std::to_string(slot) + ".xml"),
                  1 + slot);
    EXPECT_FALSE(profile().HasAnyFile(0));
}

// What stands at a profile's name, each told apart without opening what is no regular file.
TEST_F(ProfileTest, InspectionTellsWholeFilesFromEveryKindOfDamage)
{
    saveGeneration(0, 0, 1);
    const std::string whole = file("users/User_0.xml");
    std::string wrongSum = whole;
    // The swapped "Gen" keeps the file parsing but breaks its checksum. The cut copy below lacks
    // the closing tag.
    wrongSum.replace(wrongSum.find("\"Gen\" value=\"1\""), 15, "\"Gen\" value=\"2\"");
    write("users/sum.xml", wrongSum);
    write("users/cut.xml", whole.substr(0, whole.find("</Profile>")));
    write("users/empty.xml", "");
    fs::create_directories(sandbox_.path("users/folder.xml"));
    // A named pipe, which CheckFile must report as NotAFile.
    ASSERT_EQ(::mkfifo(sandbox_.path("users/pipe.xml").c_str(), 0600), 0);

    // A name longer than the system takes for one: the file cannot even be looked for.
    const std::string tooLong = std::string(300, 'x') + ".xml";

    // damaged() is true only for states where something unsound stands at the name. Whole, Missing
    // and Unreadable give false.
    const struct {
        std::string name;
        ProfileFileState state;
        std::string reason;
        bool damaged;
    } cases[] = {
        {"User_0.xml", ProfileFileState::Whole, "", false},
        {"none.xml", ProfileFileState::Missing, "", false},
        {"sum.xml", ProfileFileState::FailsCheck, "does not pass its check", true},
        {"cut.xml", ProfileFileState::NotWhole, "is not a whole profile", true},
        {"empty.xml", ProfileFileState::NotWhole, "is not a whole profile", true},
        {"folder.xml", ProfileFileState::Folder, "is a folder, not a file", true},
        {"pipe.xml", ProfileFileState::NotAFile, "is not a regular file", true},
        // Once taken for a missing file, or for one that is no whole profile, and set aside.
        {tooLong, ProfileFileState::Unreadable, "cannot be read: File name too long", false},
    };
    for (const auto& row : cases) {
        // CheckFile is static and takes a full path, so it does not depend on the current user or
        // slot.
        const ProfileFileCheck check = Profile::CheckFile(path("users/" + row.name));
        EXPECT_EQ(check.state, row.state) << row.name;
        EXPECT_EQ(check.reason(), row.reason) << row.name;
        EXPECT_EQ(check.damaged(), row.damaged) << row.name;
    }
}

// The backup takes the place of whatever stands at the file's name, which is kept, not lost; without
// a sound backup nothing moves.
TEST_F(ProfileTest, ReplacingWithTheBackupKeepsWhatStoodThere)
{
    saveGeneration(0, 1, 1);
    // Two saves give slot 1 a backup holding the first save.
    saveGeneration(0, 1, 2);
    const std::string backup = file("users/bcp/User_0_Slot_1.xml");

    const auto makeFolder = [this] { fs::create_directories(sandbox_.path("users/User_0_Slot_1.xml/inner")); };
    const auto makePipe = [this] { ASSERT_EQ(::mkfifo(sandbox_.path("users/User_0_Slot_1.xml").c_str(), 0600), 0); };
    const auto cutShort = [this] { write("users/User_0_Slot_1.xml", "<Profile>"); };
    // A folder with content, a named pipe and a cut text are each moved into users/damaged under
    // the same name and with the same file type. The backup is then copied into place and also
    // stays in bcp.
    for (const auto& damage : {std::function<void()>(makeFolder), std::function<void()>(makePipe), std::function<void()>(cutShort)}) {
        // Clearing both places first lets each round's damaged file take the plain name rather
        // than a numbered one.
        fs::remove_all(sandbox_.path("users/User_0_Slot_1.xml"));
        fs::remove_all(sandbox_.path("users/damaged"));
        damage();
        // symlink_status reads the type without following a link, so the type recorded is that of
        // the entry itself.
        const fs::file_type damagedType = fs::symlink_status(sandbox_.path("users/User_0_Slot_1.xml")).type();
        profile().SetCurrentSlot(1);
        std::u16string keptAs;
        ASSERT_TRUE(profile().ReplaceWithBackup(0, "is damaged", keptAs));
        EXPECT_EQ(platform::PathFromWide(keptAs), sandbox_.path("users/damaged/User_0_Slot_1.xml"));
        EXPECT_EQ(fs::symlink_status(sandbox_.path("users/damaged/User_0_Slot_1.xml")).type(), damagedType);
        EXPECT_EQ(file("users/User_0_Slot_1.xml"), backup);
        EXPECT_EQ(file("users/bcp/User_0_Slot_1.xml"), backup);
    }

    // No sound backup: the damaged file stays where it is.
    write("users/User_0_Slot_1.xml", "<Profile>");
    write("users/bcp/User_0_Slot_1.xml", "<Profile>");
    std::u16string keptAs;
    // An unreadable backup, and then no backup at all, each make the call fail. The damaged file
    // stays where it is. The last round's file still sits in damaged, so any set-aside would have
    // shown up as the .1 name.
    EXPECT_FALSE(profile().ReplaceWithBackup(0, "is damaged", keptAs));
    EXPECT_EQ(file("users/User_0_Slot_1.xml"), "<Profile>");
    fs::remove(sandbox_.path("users/bcp/User_0_Slot_1.xml"));
    EXPECT_FALSE(profile().ReplaceWithBackup(0, "is damaged", keptAs));
    EXPECT_EQ(file("users/User_0_Slot_1.xml"), "<Profile>");
    EXPECT_FALSE(exists("users/damaged/User_0_Slot_1.xml.1"));
}

TEST_F(ProfileTest, SetAsideKeepsDamagedFilesUnderFreeNames)
{
    // User 2 has slot 0 with a backup and slot 4 without one.
    saveGeneration(2, 0, 1);
    saveGeneration(2, 0, 2);
    saveGeneration(2, 4, 3);
    write("users/damaged/User_2.xml", "an earlier one");
    LogCapture log;
    // An earlier file at damaged/User_2.xml pushes the main file to the .1 name. The backup goes
    // under damaged/bcp, and one line is logged per moved file, the main file's last.
    EXPECT_FALSE(profile().SetAsideUserFiles(2, kDamagedReason).has_value());
    EXPECT_EQ(file("users/damaged/User_2.xml"), "an earlier one");
    EXPECT_EQ(generationOf("users/damaged/User_2.xml.1"), 2);
    EXPECT_EQ(generationOf("users/damaged/bcp/User_2.xml"), 1);
    EXPECT_EQ(generationOf("users/damaged/User_2_Slot_4.xml"), 3);
    EXPECT_FALSE(exists("users/User_2.xml"));
    ASSERT_EQ(log.texts().size(), 3u);
    EXPECT_EQ(log.texts()[2], "Profile: '" + sandbox_.path("users/User_2.xml") +
                                  "' does not pass its check; moved to '" + sandbox_.path("users/damaged/User_2.xml.1") + "'");
}

} // namespace
