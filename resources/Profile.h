#pragma once
// The process-wide store of the player's game state: typed values (integers, booleans, strings,
// floats) under wide keys for one user and one save slot at a time, kept as one XML file per user
// and slot in the per-user folder, with a backup one save behind and a checksum entry. It also
// carries out the file side of user management (create, delete, renumber, restore, set aside).
//
// Slots: 0 main story (holds "UserName"), 1 bonus chapter, 2 shared records, 3 a mini-game replayed
// from the extras, 4 never selected. User 1000 stands for the best-times file in every slot.

#include "app/FileRefusal.h"
#include "app/Random.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Zuvo {

class XMLParser;
struct XMLElement;

// The string entry of slot 0 that names the user, and the name taken when it is missing.
inline constexpr char16_t kUserNameKey[] = u"UserName";
inline constexpr char16_t kUnknownUserName[] = u"ErrorUserName";
// The checksum entry's key.
inline constexpr char16_t kChecksumKey[] = u"zCRC32";
// The CRC's start value serves three ends at once: the checksum of no data, the value read when the
// entry is absent, and a stored value accepted without comparison.
inline constexpr int kChecksumPassValue = static_cast<int>(kCrc32StartValue);
// Why a file that reads whole is no save.
inline constexpr char kDamagedReason[] = "does not pass its check";
// The folder of the players' files below the per-user folder.
inline constexpr char16_t kUsersFolderName[] = u"users/";

// What lies at a profile's path, as the start-up check and the slot switch look at it.
enum class ProfileFileState {
    Missing,
    Whole,      // a regular file that reads to the end of its root and passes its checksum
    Folder,     // a folder stands at the name
    NotAFile,   // a pipe, a device or a socket, never opened
    Unreadable, // the system does not let the game read it (its rights, its owner, a name too long for
                // it, an I/O error): it may hold a save all the same, and is never taken for a damaged one
    NotWhole,   // cut short, emptied or no profile at all
    FailsCheck, // reads whole, but its checksum does not match its entries
};

// A profile's path as it was looked at: what lies there and, for a file that could not be read,
// the system's error number.
struct ProfileFileCheck {
    ProfileFileState state = ProfileFileState::Missing;
    int readError = 0;

    // Something stands at the path that was read, or looked at, and is no save: it is kept aside and
    // replaced. A file that could not be read is not damaged: it is left where it is.
    bool damaged() const
    {
        return state != ProfileFileState::Missing && state != ProfileFileState::Whole && state != ProfileFileState::Unreadable;
    }
    // Why it is no save, as a notice and the log say it ("is a folder, not a file", "cannot be
    // read: Permission denied"); empty when it is missing or whole.
    std::string reason() const;
};
// The user index whose file is the best-times record.
inline constexpr int kBestTimeUser = 1000;
inline constexpr int kSlotCount = 5;

class Profile {
public:
    struct Values {
        std::map<std::u16string, int32_t> integers;
        std::map<std::u16string, bool> booleans;
        std::map<std::u16string, std::u16string> strings;
        std::map<std::u16string, double> floats;
    };
    // What is to be written in a file's place: its values, the file's backup and, for values held in
    // place of a damaged file, why that file is to be kept aside first; values held in place of a
    // file that could not be read never go over it.
    struct Unwritten {
        std::u16string backup;
        Values values;
        std::string damagedReason;
        bool fileLeftAlone = false;
    };
    // What is held in place of files, by the file each stands for.
    using UnwrittenFiles = std::map<std::u16string, Unwritten>;

    static Profile* GetInstance();

    // The files of a user in the current slot.
    std::u16string GetFileName(int user) const;
    std::u16string GetBackupFileName(int user) const;
    // The same in any slot, whichever is current.
    std::u16string SlotFileName(int user, int slot, bool backup) const;

    // Writes the values to the path, replacing the file atomically; false when it was not written.
    bool WriteProfileFile(const std::u16string& path);
    // Replaces the values with the file's. False, with no values, when the file cannot be opened or
    // does not read to the end of its root element: a part of a profile is never taken for a whole.
    bool ReadProfileFile(const std::u16string& path);
    // Reads the entries of an open file into the values (the first of a repeated key counts); true
    // when the file read without error up to the end of its "Profile" root.
    static bool ParseProfile(XMLParser& parser, Values& values);
    static bool HasAttribute(const XMLElement& element, const std::u16string& name);

    // The 16-bit units the checksum covers: every entry but the checksum entry, by type and key.
    void BuildChecksumText(std::vector<char16_t>& text) const;
    uint32_t ComputeChecksum() const;
    void StoreChecksum();
    // The stored checksum equals the computed one, or is the pass value (also when absent).
    bool ChecksumMatches() const;

    // Makes the user current (and slot 0 with resetSlot) and reads its file for the current slot, or
    // takes the values held in its place. False for no user (-1), a missing file (values unchanged)
    // or an unreadable one (no values).
    bool LoadUser(int user, bool resetSlot);
    // Whether LoadUser would take values for the user in slot 0: values held in place of its main
    // file, or a main file that reads whole.
    bool CanLoadUser(int user) const;
    // Writes the current user's file for the current slot. The new file is written and flushed
    // first, then the file it replaces becomes the backup (only when it is itself a sound profile),
    // then the new file takes its place. False with no user or when any step failed; a failure
    // leaves both files as they were, and the values are held for the rest of the run in place of
    // the file (UnwrittenValues). A file that cannot be read is never written over: it may hold a
    // save all the same, so the values are held instead. A save that is written writes every file
    // held so far too.
    bool Save();
    // The values of a file whose save could not be written (a full or read-only per-user folder),
    // which stand for the file until a later save writes them: loads take them, and the user they
    // belong to counts; null when none are held for the path.
    const Values* UnwrittenValues(const std::u16string& path) const;
    // Holds the values for the rest of the run in place of the user's file in the current slot, which
    // the folder would not let the game write or replace: loads take them, and the user counts. The
    // first save that is written there keeps the damaged file aside first when a reason is given
    // (logged with it), and writes them in its place. What the backup holds is left as it is.
    void HoldInPlace(int user, const Values& values, const char* damagedReason);
    // The same for the values played in place of a file that could not be read, which may hold a
    // save all the same: they are never written over it, also once it reads.
    void HoldInPlaceOfUnreadable(int user, const Values& values);
    // Takes what is held in place of the user's files out of the store, for a change of the user's
    // files that may yet be undone (PutBackUnwritten).
    UnwrittenFiles TakeUnwritten(int user);
    void PutBackUnwritten(UnwrittenFiles files);
    // Makes the user current in slot 0 with no values but its name, and saves.
    bool CreateUser(int user, const std::u16string& name);
    // Copies the current user's file in the current slot to its backup; a missing or damaged file
    // leaves the backup as it is.
    bool BackupCurrent();

    // The values stored for the current user in a slot, read without making the slot current: those
    // held in place of its file, its file, or its backup when the file does not read whole; false,
    // with no values, when neither reads.
    bool ReadSlotValues(int slot, Values& values) const;
    // The values of the user's backup in the current slot when it is a whole profile that passes its
    // check; false, with no values, otherwise.
    bool ReadSoundBackup(int user, Values& values) const;

    // Whether any slot's file or backup of the user exists, or values are held in place of a file.
    bool HasAnyFile(int user) const;

    // Every file and backup of the user that exists, in every slot: the backups first, the main
    // file last, in the order a removal takes them.
    std::vector<std::u16string> ExistingUserFiles(int user) const;
    // Every name a file or backup of the user may have, in that order.
    std::vector<std::u16string> UserFileNames(int user) const;

    // These act on every slot's file and backup of one user and leave the current slot at 0.
    // Renames the files and backups that exist to those of another index, replacing what is there;
    // values held in place of a file go with it.
    // A file the source lacks is left alone at the destination, so that a move cut short can be
    // run again, or run backwards to undo it; the destination holds no files of its own when the
    // renumbering asks for a move. It stops at the first file that could not be renamed: false
    // then, with that file and the system's reason in refused when given.
    bool MoveUser(int from, int to, FileRefusal* refused = nullptr);
    // What lies at the path; a pipe or a device there is looked at, never opened.
    static ProfileFileCheck CheckFile(const std::u16string& path);
    // Puts the user's backup in the current slot in the place of its file, which is kept aside
    // (keptAs tells where, resources/DamagedFiles.h): a file stands at the name at every moment, and
    // a failure at any step leaves the file where it was; false then, and when the backup is not a
    // whole profile that passes its check. The backup itself stays.
    bool ReplaceWithBackup(int user, const char* reason, std::u16string& keptAs);
    // Writes the user's backup in the current slot at the place of its file, where none stands (a
    // crash between two renames of an earlier version took it); false when the backup is not a whole
    // profile that passes its check or the copy was not written.
    bool RestoreFromBackup(int user);
    // Puts an empty save (with the user's name in slot 0) in the place of the user's damaged file
    // in the current slot, which is kept aside as ReplaceWithBackup keeps it; false, with the file
    // where it was, when either could not be done.
    bool ReplaceWithEmptySave(int user, const char* reason, std::u16string& keptAs);
    // Sets the files and backups aside (resources/DamagedFiles.h), each logged with what is wrong
    // with it, or, for one that reads whole, with the reason given (SetAsideReason). The first file
    // that could not be moved and why; none when every one went.
    std::optional<FileRefusal> SetAsideUserFiles(int user, const char* wholeFileReason);
    // What is wrong with the file, as a set-aside logs it; the reason given for one that reads whole.
    static std::string SetAsideReason(const std::u16string& path, const char* wholeFileReason);
    // The folders the players' files are read from: "users/" and its backups' "users/bcp/".
    static std::vector<std::u16string> PlayerFolders();

    std::u16string GetUserName() const { return userName_; }
    void SetCurrentUser(int user) { currentUser_ = user; }
    int GetCurrentUser() const { return currentUser_; }
    int GetCurrentSlot() const { return currentSlot_; }
    void SetCurrentSlot(int slot) { currentSlot_ = slot; }

    // Empties the values; slot 0 keeps "UserName".
    void Clear();

    void SetInt(const std::u16string& key, int value);
    int GetInt(const std::u16string& key, int defaultValue) const;
    void SetBool(const std::u16string& key, bool value);
    bool GetBool(const std::u16string& key, bool defaultValue) const;
    void SetFloat(const std::u16string& key, double value);
    double GetFloat(const std::u16string& key, double defaultValue) const;
    void SetString(const std::u16string& key, const std::u16string& value);
    std::u16string GetString(const std::u16string& key, const std::u16string& defaultValue) const;

    const Values& GetValues() const { return values_; }

    // Back to the state of the first call: no user, slot 0, no name, no values (for tests).
    void ResetForTests();

private:
    Profile() = default;
    ~Profile() = default;

    std::u16string fileName(int user, bool backup) const { return SlotFileName(user, currentSlot_, backup); }
    static std::string buildDocument(const Values& values);
    // The file's copy to the backup, as a save makes it: a missing or damaged file (as the check found
    // it) leaves the backup.
    static bool backUp(const std::u16string& path, const ProfileFileCheck& check, const std::u16string& backup);
    // The values written to the path as a save writes them, the file's earlier content becoming the
    // backup; false when the file was not written.
    static bool writeSave(const std::u16string& path, const Unwritten& save);
    // The document in the place of the damaged file at the path, which is kept aside (keptAs); false,
    // with the file where it was, when either could not be done.
    static bool replaceDamaged(const std::u16string& path, const std::string& document, const char* reason,
                               std::u16string& keptAs);
    // Runs the operation for slots 0 to 4 and returns slot 0's result; the slot ends at 0.
    template <typename Operation>
    bool forEachSlot(Operation operation);

    int currentSlot_ = 0;
    int currentUser_ = -1;
    std::u16string userName_;
    Values values_;
    // What could not be written, by the file it stands for.
    UnwrittenFiles unwritten_;
};

// The one profile store, for code that works on it throughout.
inline Profile& TheProfile()
{
    return *Profile::GetInstance();
}

} // namespace Zuvo
