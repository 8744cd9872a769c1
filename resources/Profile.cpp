/*
 * Keeps one user's game state for one save slot in four typed maps and moves it to and from one
 * XML file per user and slot, with a CRC32 entry computed over a 16-bit text of the other entries.
 * readProfile is the single reader: every load, check and backup decision goes through it and the
 * ProfileFileState it returns. Save goes through writeSave, which looks at what stands at the
 * path, keeps a damaged file aside through replaceDamaged, or stages the new document, copies the
 * old file to the backup and then commits. Values whose file could not be written stay in
 * unwritten_, keyed by path; loads prefer them to the disk, and each later successful Save retries
 * them. Paths follow currentUser_ and currentSlot_, so the slot must be set before GetFileName or
 * GetBackupFileName is called.
 */
#include "resources/Profile.h"

#include "app/Folders.h"
#include "app/Log.h"
#include "app/TextTools.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "platform/PathResolver.h"
#include "resources/DamagedFiles.h"
#include "resources/ValueTables.h"
#include "resources/XMLParser.h"
#include "resources/XMLWriter.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <system_error>
#include <utility>

namespace Zuvo {
namespace {

// The root element the writer opens and the parser must see closed before a file counts as whole.
constexpr char16_t kRootName[] = u"Profile";
constexpr char16_t kBackupFolder[] = u"bcp/";
// Floats are narrowed to float before writing, so a value read back can differ from the double
// that was held.
constexpr int kFloatDecimals = 6;

std::string narrowPath(const std::u16string& path)
{
    return platform::PathFromWide(path);
}

bool exists(const std::u16string& path)
{
    return FileExists(narrowPath(path));
}

void makeFolderOf(const std::u16string& path)
{
    CreateDirectoryTree(GetFileDirW(path, false));
}

// As wcstol in base 10: leading blanks, a sign, the digits up to the first other character; a
// value beyond the 32-bit range is held at its end.
int32_t readInteger(const std::u16string& text)
{
    // Trace: "  +12x" skips the blanks, takes the sign, stops at 'x' and gives 12; text with no
    // digits gives 0.
    size_t i = 0;
    while (i < text.size() && IsXmlSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    int64_t value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min<int64_t>(value * 10 + (text[i] - u'0'), int64_t(INT32_MAX) + 1);
    value = negative ? -value : value;
    // "99999999999" is capped at 2147483648 and clamped to INT32_MAX; "-99999999999" becomes
    // -2147483648, which is already INT32_MIN.
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

bool readBool(const std::u16string& text)
{
    // Any other text, "True" and "0" among them, reads as false.
    return text == u"true" || text == u"TRUE" || text == u"1" || text == u"yes" || text == u"YES";
}

// As a truncating conversion to a 32-bit integer does on the x86: a value out of range (or not a
// number) gives the lowest integer.
int32_t truncateToInt(double value)
{
    // The negated test also sends NaN to INT32_MIN, since every comparison with NaN is false. 3e9
    // gives INT32_MIN; -2147483648.5 passes and truncates to INT32_MIN.
    if (!(value > double(INT32_MIN) - 1.0 && value < double(INT32_MAX) + 1.0))
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

void appendText(std::vector<char16_t>& text, const std::u16string& part)
{
    text.insert(text.end(), part.begin(), part.end());
}

void buildChecksumText(const Profile::Values& values, std::vector<char16_t>& text)
{
    // Each map is walked in key order, so the text depends only on the entries held and not on the
    // order they were set or read.
    text.clear();
    for (const auto& [key, value] : values.integers) {
        // Skipping the checksum's own entry is what lets StoreChecksum add it without making the
        // text differ.
        if (key == kChecksumKey)
            continue;
        appendText(text, key);
        // Only the low 16 bits count: 70000 (0x11170) adds the unit 0x1170.
        text.push_back(static_cast<char16_t>(value & 0xFFFF));
    }
    for (const auto& [key, value] : values.booleans) {
        appendText(text, key);
        text.push_back(value ? 1 : 0);
    }
    for (const auto& [key, value] : values.strings) {
        appendText(text, key);
        // Key and value are joined with no separator, so "ab"+"c" and "a"+"bc" give the same
        // units.
        appendText(text, value);
    }
    for (const auto& [key, value] : values.floats) {
        appendText(text, key);
        // A float counts by its truncated integer: 2.7 and 2.1 both add the unit 2.
        text.push_back(static_cast<char16_t>(truncateToInt(value) & 0xFFFF));
    }
}

uint32_t computeChecksum(const Profile::Values& values)
{
    std::vector<char16_t> text;
    buildChecksumText(values, text);
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() * 2);
    // Each unit goes low byte first: 0x1170 becomes 0x70, 0x11.
    for (char16_t unit : text) {
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return ComputeCrc32(bytes.data(), static_cast<int>(bytes.size()));
}

bool checksumMatches(const Profile::Values& values)
{
    auto found = values.integers.find(kChecksumKey);
    // An absent entry reads as the pass value, so a file without one passes.
    int stored = found == values.integers.end() ? kChecksumPassValue : found->second;
    // The cast compares the signed entry with the unsigned CRC bit for bit, which matches how
    // StoreChecksum stores a CRC above INT32_MAX as a negative int.
    return stored == kChecksumPassValue || static_cast<uint32_t>(stored) == computeChecksum(values);
}

// Reads the profile at the path into the values, and tells what stands there. A pipe or a device is
// looked at, never opened; what the system does not let the game read, it tells apart from what it
// read and found no profile, with its reason. The bytes read go to bytesRead, when given.
ProfileFileCheck readProfile(const std::u16string& path, Profile::Values& values, std::string* bytesRead = nullptr)
{
    // Cleared first, so every early return leaves no values.
    values = Profile::Values();
    const std::string narrow = narrowPath(path);
    platform::FileStatus status;
    if (const int error = platform::LookAtPath(narrow, status))
        return error == ENOENT || error == ENOTDIR ? ProfileFileCheck{} : ProfileFileCheck{ProfileFileState::Unreadable, error};
    if (status.isFolder)
        return {ProfileFileState::Folder};
    if (!status.isRegularFile)
        return {ProfileFileState::NotAFile};
    std::string bytes;
    if (const int error = platform::ReadWholeFile(narrow, bytes))
        return {ProfileFileState::Unreadable, error};
    XMLParser parser;
    // An empty file, one the parser refuses, or one whose root never closes is NotWhole. Its
    // partial entries are dropped.
    if (bytes.empty() || !parser.OpenBytes(bytes.data(), bytes.size(), path) || !Profile::ParseProfile(parser, values)) {
        values = Profile::Values();
        return {ProfileFileState::NotWhole};
    }
    // Bytes are handed out only for a file that parsed, so callers get exactly the bytes that were
    // checked.
    if (bytesRead)
        *bytesRead = std::move(bytes);
    return {checksumMatches(values) ? ProfileFileState::Whole : ProfileFileState::FailsCheck};
}

// The values of a file that reads to the end of its root, whatever its checksum says; false, with no
// values, for anything else.
bool readValues(const std::u16string& path, Profile::Values& values)
{
    const ProfileFileState state = readProfile(path, values).state;
    // Also accepts a file that fails its check, so a mismatched checksum alone never hides a
    // player's values.
    return state == ProfileFileState::Whole || state == ProfileFileState::FailsCheck;
}

// The bytes of a file that reads whole and passes its checksum, read once; false for anything else.
bool readSoundProfile(const std::u16string& path, std::string& bytes)
{
    Profile::Values values;
    // The bytes come from the same read that was checked, so nothing is read a second time.
    return readProfile(path, values, &bytes).state == ProfileFileState::Whole;
}

} // namespace

Profile* Profile::GetInstance()
{
    // Built on first use; the constructor is private, so this is the only instance.
    static Profile instance;
    return &instance;
}

std::u16string Profile::SlotFileName(int user, int slot, bool backup) const
{
    std::u16string folder = GetAppDataFolder();
    // User 3, slot 0 gives "users/User_3.xml", and slot 2's backup gives
    // "users/bcp/User_3_Slot_2.xml". The best-times main file is "BestTime.xml" in every slot, but
    // its backup follows the general rule.
    if (user == kBestTimeUser && !backup)
        return folder + u"BestTime.xml";
    std::u16string users = folder + kUsersFolderName + (backup ? kBackupFolder : u"");
    if (slot == 0)
        return users + StrFormatW(u"User_%i.xml", user);
    return users + StrFormatW(u"User_%i_Slot_%i.xml", user, slot);
}

bool Profile::ReadSlotValues(int slot, Values& values) const
{
    values = Values();
    if (currentUser_ < 0)
        return false;
    // Values held for the main file come before anything on disk.
    if (const Values* held = UnwrittenValues(SlotFileName(currentUser_, slot, false))) {
        values = *held;
        return true;
    }
    // The main file first, then its backup. Either may fail its check and still be taken.
    for (bool backup : {false, true}) {
        Values read;
        if (readValues(SlotFileName(currentUser_, slot, backup), read)) {
            values = std::move(read);
            return true;
        }
    }
    return false;
}

bool Profile::ReadSoundBackup(int user, Values& values) const
{
    // Unlike ReadSlotValues, only a backup that passes its check is taken.
    if (readProfile(GetBackupFileName(user), values).state == ProfileFileState::Whole)
        return true;
    values = Values();
    return false;
}

std::u16string Profile::GetFileName(int user) const
{
    return fileName(user, false);
}

std::u16string Profile::GetBackupFileName(int user) const
{
    return fileName(user, true);
}

std::string Profile::buildDocument(const Values& values)
{
    XMLWriter writer;
    writer.StartElement(kRootName);
    // Writes one element per entry, in key order, as <kind id="key" value="..."/>, the shape
    // ParseProfile reads back.
    auto entries = [&](const char16_t* kind, const auto& table, auto writeValue) {
        for (const auto& [key, value] : table) {
            writer.StartElement(kind);
            writer.WriteAttribute(u"id", key);
            writeValue(value);
            writer.StopElement();
        }
    };
    entries(u"Integer", values.integers, [&](int32_t value) { writer.WriteIntAttribute(u"value", value); });
    entries(u"Float", values.floats, [&](double value) {
        writer.WriteFloatAttribute(u"value", static_cast<float>(value), kFloatDecimals);
    });
    entries(u"String", values.strings, [&](const std::u16string& value) { writer.WriteAttribute(u"value", value); });
    // Booleans are written as 1 or 0; readBool takes "1" as true.
    entries(u"Bool", values.booleans, [&](bool value) { writer.WriteIntAttribute(u"value", value ? 1 : 0); });
    writer.StopElement();
    std::string document;
    writer.CloseToBytes(document);
    return document;
}

bool Profile::WriteProfileFile(const std::u16string& path)
{
    // No checksum is computed here: the file carries whatever checksum entry values_ already
    // holds.
    std::string document = buildDocument(values_);
    makeFolderOf(path);
    return platform::WriteFileAtomically(narrowPath(path), document.data(), document.size());
}

bool Profile::HasAttribute(const XMLElement& element, const std::u16string& name)
{
    return element.HasAttribute(name);
}

bool Profile::ParseProfile(XMLParser& parser, Values& values)
{
    XMLElement element;
    bool rootClosed = false;
    while (parser.NextElement(element)) {
        if (element.type == XMLElement::EndTag && element.section == kRootName)
            rootClosed = true;
        // Elements without both attributes, and end tags, add no entry; an element of another name
        // is skipped too.
        if (element.type != XMLElement::StartTag || !HasAttribute(element, u"id") || !HasAttribute(element, u"value"))
            continue;
        const std::u16string& key = element.attributes.at(u"id");
        const std::u16string& text = element.attributes.at(u"value");
        // emplace keeps the first entry of a repeated key.
        if (element.value == u"Bool")
            values.booleans.emplace(key, readBool(text));
        else if (element.value == u"String")
            values.strings.emplace(key, text);
        else if (element.value == u"Float")
            values.floats.emplace(key, std::atof(NarrowString(text).c_str()));
        else if (element.value == u"Integer")
            values.integers.emplace(key, readInteger(text));
    }
    // rootClosed does not stop the loop, so elements after the root are still parsed and a parser
    // error there still fails the file.
    return !parser.HasFailed() && rootClosed;
}

bool Profile::ReadProfileFile(const std::u16string& path)
{
    // Cleared before the read, so a failed read leaves no values.
    values_ = Values();
    Values read;
    if (!readValues(path, read))
        return false;
    values_ = std::move(read);
    return true;
}

void Profile::BuildChecksumText(std::vector<char16_t>& text) const
{
    buildChecksumText(values_, text);
}

uint32_t Profile::ComputeChecksum() const
{
    return computeChecksum(values_);
}

void Profile::StoreChecksum()
{
    // Storing the CRC does not change the text it covers, so ChecksumMatches holds right after
    // this call.
    SetInt(kChecksumKey, static_cast<int>(ComputeChecksum()));
}

bool Profile::ChecksumMatches() const
{
    return checksumMatches(values_);
}

bool Profile::LoadUser(int user, bool resetSlot)
{
    // Set even for -1 and for a failed load, so later calls act on this user.
    currentUser_ = user;
    if (resetSlot)
        currentSlot_ = 0;
    if (user < 0)
        return false;
    std::u16string path = GetFileName(user);
    if (const Values* held = UnwrittenValues(path)) {
        values_ = *held;
    } else if (!exists(path)) {
        return false;
    } else if (!ReadProfileFile(path)) {
        // readProfile runs again only to log why the file failed.
        logMessage("Profile: '%s' %s", narrowPath(path).c_str(), CheckFile(path).reason().c_str());
        return false;
    }
    if (currentSlot_ == 0)
        userName_ = GetString(kUserNameKey, kUnknownUserName);
    return true;
}

bool Profile::CanLoadUser(int user) const
{
    const std::u16string path = SlotFileName(user, 0, false);
    Values values;
    // A file that reads whole but fails its check still counts as loadable.
    return UnwrittenValues(path) || readValues(path, values);
}

bool Profile::BackupCurrent()
{
    const std::u16string path = GetFileName(currentUser_);
    return backUp(path, CheckFile(path), GetBackupFileName(currentUser_));
}

bool Profile::backUp(const std::u16string& path, const ProfileFileCheck& check, const std::u16string& backup)
{
    if (check.state == ProfileFileState::Missing)
        return true;
    // A damaged file would push the last good copy out of the backup.
    if (check.state != ProfileFileState::Whole) {
        logMessage("Profile: '%s' is damaged; its backup is kept", narrowPath(path).c_str());
        return true;
    }
    makeFolderOf(backup);
    return platform::CopyFileAtomically(narrowPath(path), narrowPath(backup));
}

bool Profile::writeSave(const std::u16string& path, const Unwritten& save)
{
    const ProfileFileCheck there = CheckFile(path);
    // Values held for an unreadable file go in only once nothing stands at the path, not even
    // after the file becomes readable.
    if (there.state == ProfileFileState::Unreadable || (save.fileLeftAlone && there.state != ProfileFileState::Missing)) {
        logMessage("Profile: '%s' could not be read; no save is written over it", narrowPath(path).c_str());
        return false;
    }
    const std::string document = buildDocument(save.values);
    makeFolderOf(path);
    // The damaged file these values stand in for is kept, as the start keeps one it replaces; where
    // it cannot be, the save still goes in: the player's game is worth more than a file that does
    // not read.
    std::u16string keptAs;
    if (!save.damagedReason.empty() && there.damaged() &&
        replaceDamaged(path, document, save.damagedReason.c_str(), keptAs))
        return true;
    platform::AtomicFile file(narrowPath(path));
    // The document is staged before the backup is touched, so a document that cannot be written
    // leaves the old backup in place.
    bool staged = file.stage(document.data(), document.size());
    // The new profile is good whatever becomes of the copy of the old one: a backup that cannot be
    // written costs that copy, never the save.
    if (staged && !backUp(path, there, save.backup))
        logMessage("Profile: the backup of '%s' could not be written", narrowPath(path).c_str());
    // The commit comes after the backup, so the backup is made from the file the commit replaces.
    const bool saved = staged && file.commit();
    if (!saved)
        logMessage("Profile: saving '%s' failed", narrowPath(path).c_str());
    return saved;
}

bool Profile::replaceDamaged(const std::u16string& path, const std::string& document, const char* reason,
                             std::u16string& keptAs)
{
    platform::AtomicFile file(narrowPath(path));
    // Staging first means nothing is moved aside when the new document cannot even be written.
    if (!file.stage(document.data(), document.size()))
        return false;
    platform::FileStatus status;
    const bool regular = platform::StatPath(narrowPath(path), status) && status.isRegularFile;
    // A copy keeps a file at the name at every moment, so that a crash never takes the player off the
    // list; a folder or a pipe can be neither copied nor renamed over, and goes aside just before.
    if (regular ? !CopyAside(path, reason, keptAs) : MoveAside(path, reason, &keptAs) != 0)
        return false;
    if (file.commit())
        return true;
    // What stood there is left as it was.
    if (regular)
        platform::DeleteFile(narrowPath(keptAs));
    else
        platform::MoveFileReplacing(narrowPath(keptAs), narrowPath(path));
    return false;
}

bool Profile::Save()
{
    if (currentUser_ < 0)
        return false;
    // The checksum is stored in values_ before they are copied into the held entry.
    StoreChecksum();
    const std::u16string path = GetFileName(currentUser_);
    // Values held for the file before keep what they say of the file they stand in for.
    Unwritten& save = unwritten_[path];
    save.backup = GetBackupFileName(currentUser_);
    save.values = values_;
    // With no per-user folder the values stay held and nothing is written.
    if (GetAppDataFolder().empty() || !writeSave(path, save))
        return false;
    unwritten_.erase(path);
    // The folder takes files again: what it refused earlier goes in now.
    for (auto held = unwritten_.begin(); held != unwritten_.end();)
        held = writeSave(held->first, held->second) ? unwritten_.erase(held) : std::next(held);
    return true;
}

const Profile::Values* Profile::UnwrittenValues(const std::u16string& path) const
{
    const auto held = unwritten_.find(path);
    return held == unwritten_.end() ? nullptr : &held->second.values;
}

void Profile::HoldInPlace(int user, const Values& values, const char* damagedReason)
{
    // fileLeftAlone stays false here, so the first save may replace the damaged file after keeping
    // it.
    unwritten_[GetFileName(user)] = {GetBackupFileName(user), values, damagedReason};
}

void Profile::HoldInPlaceOfUnreadable(int user, const Values& values)
{
    // No reason is given, so a later save never keeps a file aside in place of this one.
    unwritten_[GetFileName(user)] = {GetBackupFileName(user), values, "", true};
}

Profile::UnwrittenFiles Profile::TakeUnwritten(int user)
{
    UnwrittenFiles taken;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (auto held = unwritten_.extract(SlotFileName(user, slot, false)))
            taken.insert(std::move(held));
    return taken;
}

void Profile::PutBackUnwritten(UnwrittenFiles files)
{
    // std::map::merge leaves in files any key unwritten_ already holds; those entries are dropped
    // with files.
    unwritten_.merge(files);
}

bool Profile::CreateUser(int user, const std::u16string& name)
{
    currentUser_ = user;
    currentSlot_ = 0;
    // Clear runs with slot 0 already set, so it keeps "UserName", which the next line then sets to
    // the new name.
    Clear();
    userName_ = name;
    SetString(kUserNameKey, name);
    return Save();
}

template <typename Operation>
bool Profile::forEachSlot(Operation operation)
{
    bool first = false;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Setting the slot makes GetFileName and GetBackupFileName inside the operation name that
        // slot's files.
        currentSlot_ = slot;
        bool result = operation();
        if (slot == 0)
            first = result;
    }
    currentSlot_ = 0;
    return first;
}

bool Profile::HasAnyFile(int user) const
{
    // Held values in any slot count even when no file exists.
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (UnwrittenValues(SlotFileName(user, slot, false)))
            return true;
    return !ExistingUserFiles(user).empty();
}

std::vector<std::u16string> Profile::UserFileNames(int user) const
{
    std::vector<std::u16string> names;
    // Backups of slots 4 down to 0 come first, then the main files in the same order, 10 names in
    // all; slot 0's main file comes last.
    for (bool backup : {true, false})
        for (int slot = kSlotCount - 1; slot >= 0; --slot)
            names.push_back(SlotFileName(user, slot, backup));
    return names;
}

std::vector<std::u16string> Profile::ExistingUserFiles(int user) const
{
    std::vector<std::u16string> files;
    for (const std::u16string& path : UserFileNames(user))
        if (exists(path))
            files.push_back(path);
    return files;
}

bool Profile::MoveUser(int from, int to, FileRefusal* refused)
{
    bool allMoved = true;
    auto move = [&](const std::u16string& source, const std::u16string& target) {
        // Once one rename failed, later calls do nothing. A source that is absent is skipped, and
        // its destination is left as it is.
        if (!allMoved || !exists(source) || platform::MoveFileReplacing(narrowPath(source), narrowPath(target)))
            return;
        allMoved = false;
        if (refused)
            *refused = FileRefusal{source, "moved", errno};
    };
    forEachSlot([&] {
        move(GetFileName(from), GetFileName(to));
        move(GetBackupFileName(from), GetBackupFileName(to));
        // After a failure this slot's held values stay under the old index. The remaining slots
        // still run, but their moves do nothing.
        if (!allMoved)
            return false;
        if (auto held = unwritten_.extract(GetFileName(from)))
            unwritten_[GetFileName(to)] = {GetBackupFileName(to), std::move(held.mapped().values),
                                           std::move(held.mapped().damagedReason), held.mapped().fileLeftAlone};
        return true;
    });
    return allMoved;
}

ProfileFileCheck Profile::CheckFile(const std::u16string& path)
{
    Values values;
    return readProfile(path, values);
}

std::string ProfileFileCheck::reason() const
{
    switch (state) {
    case ProfileFileState::Folder:
        return "is a folder, not a file";
    case ProfileFileState::NotAFile:
        return "is not a regular file";
    case ProfileFileState::Unreadable:
        return "cannot be read: " + std::system_category().message(readError);
    case ProfileFileState::NotWhole:
        return "is not a whole profile";
    case ProfileFileState::FailsCheck:
        return kDamagedReason;
    // Missing and Whole give an empty reason, which SetAsideReason relies on.
    default:
        return "";
    }
}

bool Profile::ReplaceWithBackup(int user, const char* reason, std::u16string& keptAs)
{
    const std::u16string backup = GetBackupFileName(user);
    std::string copy;
    if (!readSoundProfile(backup, copy))
        return false;
    return replaceDamaged(GetFileName(user), copy, reason, keptAs);
}

bool Profile::RestoreFromBackup(int user)
{
    const std::u16string backup = GetBackupFileName(user);
    const std::u16string path = GetFileName(user);
    std::string copy;
    // Writes only when nothing stands at the file's name.
    return !exists(path) && readSoundProfile(backup, copy) &&
           platform::WriteFileAtomically(narrowPath(path), copy.data(), copy.size());
}

bool Profile::ReplaceWithEmptySave(int user, const char* reason, std::u16string& keptAs)
{
    Values empty;
    if (currentSlot_ == 0)
        empty.strings[kUserNameKey] = userName_;
    // The checksum covers the name alone, or nothing outside slot 0, so the empty save passes its
    // check.
    empty.integers[kChecksumKey] = static_cast<int32_t>(computeChecksum(empty));
    return replaceDamaged(GetFileName(user), buildDocument(empty), reason, keptAs);
}

std::optional<FileRefusal> Profile::SetAsideUserFiles(int user, const char* wholeFileReason)
{
    std::optional<FileRefusal> refused;
    for (const std::u16string& path : ExistingUserFiles(user))
        if (const int error = MoveAside(path, SetAsideReason(path, wholeFileReason).c_str()); error && !refused)
            refused = FileRefusal{path, "moved", error};
    currentSlot_ = 0;
    return refused;
}

std::string Profile::SetAsideReason(const std::u16string& path, const char* wholeFileReason)
{
    const std::string damage = CheckFile(path).reason();
    // A missing file or one that reads whole has no damage to name, so the caller's reason is
    // used.
    return damage.empty() ? wholeFileReason : damage;
}

std::vector<std::u16string> Profile::PlayerFolders()
{
    const std::u16string users = GetAppDataFolder() + kUsersFolderName;
    return {users, users + kBackupFolder};
}

void Profile::Clear()
{
    values_ = Values();
    // Clearing in any other slot leaves that slot's values without a name.
    if (currentSlot_ == 0)
        SetString(kUserNameKey, userName_);
}

void Profile::ResetForTests()
{
    *this = Profile();
}

void Profile::SetInt(const std::u16string& key, int value)
{
    values_.integers[key] = value;
}

int Profile::GetInt(const std::u16string& key, int defaultValue) const
{
    return ValueOr<int32_t>(values_.integers, key, defaultValue);
}

void Profile::SetBool(const std::u16string& key, bool value)
{
    values_.booleans[key] = value;
}

bool Profile::GetBool(const std::u16string& key, bool defaultValue) const
{
    return ValueOr(values_.booleans, key, defaultValue);
}

void Profile::SetFloat(const std::u16string& key, double value)
{
    values_.floats[key] = value;
}

double Profile::GetFloat(const std::u16string& key, double defaultValue) const
{
    return ValueOr(values_.floats, key, defaultValue);
}

void Profile::SetString(const std::u16string& key, const std::u16string& value)
{
    values_.strings[key] = value;
}

std::u16string Profile::GetString(const std::u16string& key, const std::u16string& defaultValue) const
{
    return ValueOr(values_.strings, key, defaultValue);
}

} // namespace Zuvo
