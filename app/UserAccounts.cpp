#include "app/UserAccounts.h"

#include "app/DamagedSaveNotice.h"
#include "app/Folders.h"
#include "app/KMiscTools.h"
#include "app/Log.h"
#include "app/PlayerChangeNotice.h"
#include "app/UserRemoval.h"
#include "app/ZuvoAppBase.h"
#include "platform/FileSystem.h"
#include "platform/PathResolver.h"
#include "resources/DamagedFiles.h"
#include "resources/Profile.h"
#include "resources/XMLParser.h"
#include "resources/ZuvoProperties.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace Zuvo {

int CurrentUserIndex = -1;

namespace {

constexpr char16_t kLastUserKey[] = u"LastUserId";
constexpr char16_t kResetKeptKey[] = u"KGC_UserId";
constexpr char16_t kResetKeptDefault[] = u"ERROR_ID";
constexpr char kLeftoverReason[] = "belongs to no listed user";
constexpr char kMainFileStart[] = "user_";
constexpr char kMainFileEnd[] = ".xml";

ZuvoProperties* settings()
{
    return gApp ? gApp->GetSettings() : nullptr;
}

void setLastUser(int user)
{
    if (ZuvoProperties* store = settings())
        store->SetInteger(kLastUserKey, user);
}

int lastUser()
{
    ZuvoProperties* store = settings();
    return store ? store->GetInteger(kLastUserKey, -1) : -1;
}

// A user whose main file could not be written yet is there all the same, for the rest of the run.
bool userExists(int user)
{
    const std::u16string path = GetUserFilePath(user);
    return FileExists(platform::PathFromWide(path)) || TheProfile().UnwrittenValues(path);
}

// Saving the state in memory before another replaces it; what the folder does not take is held for
// the rest of the run (Profile::Save), so nothing is lost before the game ends.
void saveCurrent()
{
    if (TheProfile().GetCurrentUser() >= 0)
        TheProfile().Save();
}

// What became of the user's file in the current slot once it was looked at.
enum class SlotFileRepair {
    Usable,     // whole, or not there at all
    Restored,   // damaged; its backup took its place and the player was told
    Unreadable, // the system does not let the game read it: it is left where it is
    Damaged,    // damaged, with no sound backup to take its place
};

// A damaged file is never read as a save: the backup, one save older, takes its place, and the
// damaged file is kept aside. Where the folder does not let the backup take its place, the backup's
// values stand in for the file for the run and go in at the first save that can be written: the
// last good save is never lost, neither put away with its user nor overwritten by an empty game. A
// file the game may not read is no damaged one, and is left as it is.
SlotFileRepair repairSlotFile(int user)
{
    Profile& store = TheProfile();
    const std::u16string path = store.GetFileName(user);
    // Values held in the file's place stand for it until they are written.
    if (store.UnwrittenValues(path))
        return SlotFileRepair::Usable;
    const ProfileFileCheck check = Profile::CheckFile(path);
    if (check.state == ProfileFileState::Unreadable)
        return SlotFileRepair::Unreadable;
    if (!check.damaged())
        return SlotFileRepair::Usable;
    const std::string reason = check.reason();
    std::u16string keptAs;
    if (store.ReplaceWithBackup(user, reason.c_str(), keptAs)) {
        TellSaveRestored(path, reason, keptAs);
        return SlotFileRepair::Restored;
    }
    Profile::Values backup;
    if (store.ReadSoundBackup(user, backup)) {
        store.HoldInPlace(user, backup, reason.c_str());
        TellSavePlayedFromBackup(path, reason);
        return SlotFileRepair::Restored;
    }
    logMessage("Profile: '%s' %s; no sound backup could take its place", platform::PathFromWide(path).c_str(),
               reason.c_str());
    return SlotFileRepair::Damaged;
}

// Nothing earlier to go back to: the slot starts empty, and the damaged file is kept aside rather
// than overwritten. Where the folder keeps it at its name, the empty slot stands in its place for
// the run, and the damaged file goes aside at the first save that can be written there.
void startSlotAnew(int user)
{
    Profile& store = TheProfile();
    const std::u16string path = store.GetFileName(user);
    const std::string reason = Profile::CheckFile(path).reason();
    std::u16string keptAs;
    if (store.ReplaceWithEmptySave(user, reason.c_str(), keptAs)) {
        TellSaveStartedAnew(path, reason, keptAs);
        return;
    }
    store.Clear();
    store.HoldInPlace(user, store.GetValues(), reason.c_str());
    TellSaveStartedAnewInPlace(path, reason);
}

// A save the system does not let the game read may be whole all the same (its rights taken away for
// a while, a name too long for the system, an I/O error): it is neither kept aside nor written over.
// The slot is played from its sound backup, or anew, for this run only.
void playInPlaceOfUnreadable(int user)
{
    Profile& store = TheProfile();
    const std::u16string path = store.GetFileName(user);
    Profile::Values values;
    const bool fromBackup = store.ReadSoundBackup(user, values);
    if (!fromBackup) {
        store.Clear();
        values = store.GetValues();
    }
    store.HoldInPlaceOfUnreadable(user, values);
    TellUnreadableSaveLeft(path, Profile::CheckFile(path).reason(), fromBackup);
}

// Removes the user's files (deleted, or set aside when damaged) and closes the gap, as one change
// that a crash cannot leave half done; false when it did not go through (refused tells why, unless
// the removal is left pending, which is told).
bool removeUser(int user, int count, bool setAside, std::optional<FileRefusal>& refused)
{
    if (user < 0 || user >= count)
        return false;
    UserRemoval removal(user, count, setAside);
    if (removal.Run())
        return true;
    if (removal.Pending()) {
        // The numbers are half moved until a later start finishes or undoes the removal: nothing may
        // be saved under one of them meanwhile.
        TheProfile().SetCurrentUser(-1);
        TellRemovalPending(*removal.Refusal());
        return false;
    }
    // Every player stays as it was, the current one too, and plays on.
    refused = removal.Refusal();
    return false;
}

// After a removal the user now at its number is current, or the one before when it was the last.
bool loadAfterRemoval(int removed, int countBefore)
{
    if (removed >= countBefore - 1) {
        CurrentUserIndex = removed - 1;
        setLastUser(CurrentUserIndex);
        return TheProfile().LoadUser(CurrentUserIndex, true);
    }
    setLastUser(removed);
    return TheProfile().LoadUser(removed, true);
}

// A removal cut short holds the numbers until it is finished or undone: no player is made or
// removed meanwhile. A player's own deletion that could not be finished is undone, every player
// listed as before, and told. False while one is still pending (told).
bool removalSettled()
{
    const std::optional<UserRemoval> removal = UserRemoval::FinishInterrupted();
    if (!removal)
        return true;
    if (removal->Pending()) {
        TellRemovalPending(*removal->Refusal());
        return false;
    }
    if (removal->Refusal() && !removal->SetsAside() && userExists(removal->User()))
        TellPlayerNotDeleted(ReadUserName(removal->User()), *removal->Refusal());
    return true;
}

bool removeCurrentUser()
{
    if (!removalSettled())
        return false;
    const int current = CurrentUserIndex;
    const int count = GetUserCount();
    std::optional<FileRefusal> refused;
    if (removeUser(current, count, false, refused))
        return loadAfterRemoval(current, count);
    if (refused)
        TellPlayerNotDeleted(ReadUserName(current), *refused);
    return false;
}

// What the player is told of a user whose main file is damaged or missing, with no sound backup to
// take its place, read before its files go.
PlayerSetAside describeSetAside(int user)
{
    Profile& store = TheProfile();
    PlayerSetAside player;
    player.path = store.GetFileName(user);
    player.reason = Profile::CheckFile(player.path).reason();
    if (player.reason.empty())
        player.reason = "is missing";
    player.backup = store.GetBackupFileName(user);
    player.backupReason = Profile::CheckFile(player.backup).reason();
    if (!ReadUserNameFromFile(player.path, player.name))
        ReadUserNameFromFile(player.backup, player.name);
    player.keptIn = SetAsideFolder(player.path);
    return player;
}

// Slot files or backups at the new number belong to nobody the list shows (an older version left
// them behind, or a user whose main file went): they go aside, so that the new player inherits
// none of them. Where the folder does not let them go, no player is made: the numbers have no gap,
// so there is no other number to take, and values held in memory in their place would not hide
// them from everything that reads a player's files. What stood in the way, when one did.
std::optional<FileRefusal> setAsideLeftovers(int user)
{
    Profile& store = TheProfile();
    for (const std::u16string& path : store.ExistingUserFiles(user))
        if (auto refused = MoveRefusal(path))
            return refused;
    return store.SetAsideUserFiles(user, kLeftoverReason);
}

// The number of a main file's name ("User_<n>.xml", in any case); -1 for any other name.
int numberOfMainFile(const std::string& name)
{
    const size_t start = sizeof kMainFileStart - 1;
    const size_t end = sizeof kMainFileEnd - 1;
    if (name.size() <= start + end)
        return -1;
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.compare(0, start, kMainFileStart) != 0 || lower.compare(lower.size() - end, end, kMainFileEnd) != 0)
        return -1;
    int number = 0;
    for (size_t i = start; i < lower.size() - end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(lower[i])) || number >= kBestTimeUser)
            return -1;
        number = number * 10 + (lower[i] - '0');
    }
    return number < kBestTimeUser ? number : -1;
}

// The highest number of a main file's name in the folder (of one that reads whole and passes its
// check, where only such count), where it is above the number given; that number else.
int highestMainFileNumber(const std::u16string& folder, bool soundOnly, int above)
{
    std::vector<platform::FolderEntry> entries;
    platform::ListFolder(platform::PathFromWide(folder), entries);
    int highest = above;
    for (const platform::FolderEntry& entry : entries) {
        const int number = numberOfMainFile(entry.name);
        if (number > highest && (!soundOnly || Profile::CheckFile(folder + platform::WideFromPath(entry.name)).state ==
                                                    ProfileFileState::Whole))
            highest = number;
    }
    return highest;
}

// The highest number at which a main file, or a sound backup of one, stands; -1 for none. A backup
// that does not read is no player's to restore: it waits as a leftover for the next new player.
int highestNumberHoldingAPlayer()
{
    const std::vector<std::u16string> folders = Profile::PlayerFolders();
    // Only a backup above every main file is read, so that a start reads no backup of a player whose
    // save stands.
    return highestMainFileNumber(folders[1], true, highestMainFileNumber(folders[0], false, -1));
}

// A main file that is gone while its backup is sound: the backup takes its place, or, where the
// folder takes no file, its values are held there for the run. False when there is no sound backup.
bool restoreMissingMainFile(int user)
{
    Profile& store = TheProfile();
    const std::u16string path = store.GetFileName(user);
    if (store.RestoreFromBackup(user)) {
        TellMissingSaveRestored(path);
        return true;
    }
    Profile::Values backup;
    if (!store.ReadSoundBackup(user, backup))
        return false;
    store.HoldInPlace(user, backup, "");
    TellMissingSavePlayedFromBackup(path);
    return true;
}

// A number with nothing left to restore goes out of the numbering, what files it still holds set
// aside, and the later players move down: a missing file never hides the players after it. False
// where the folder refuses it (logged).
bool closeGap(int user, int count)
{
    const PlayerSetAside player = describeSetAside(user);
    const bool heldFiles = TheProfile().HasAnyFile(user);
    std::optional<FileRefusal> refused;
    if (!removeUser(user, count, true, refused)) {
        if (refused)
            TellPlayersAfterGapNotListed(player.path, *refused);
        return false;
    }
    if (heldFiles)
        TellPlayerSetAside(player);
    else
        logMessage("Users: no player stood at number %d; the players after it moved down", user);
    return true;
}

// Every number below the last player's has its main file, or values held in its place: a missing
// one (a crash between two renames of an earlier version, a file deleted by hand) is restored from
// its backup, or, with none, its number closed. From the highest number down, so that closing a gap
// moves only players already looked at.
void mendMissingMainFiles()
{
    Profile& store = TheProfile();
    store.SetCurrentSlot(0);
    int highest = highestNumberHoldingAPlayer();
    for (int user = highest; user >= 0; --user) {
        if (userExists(user) || restoreMissingMainFile(user))
            continue;
        // A gap the folder does not let close stays, and so do the players after it; no other
        // number is closed past it, nor over a removal it leaves pending.
        if (!closeGap(user, highest + 1))
            return;
        --highest;
    }
}

} // namespace

int GetUserCount()
{
    int count = 0;
    while (userExists(count))
        ++count;
    return count;
}

std::u16string GetUserFilePath(int user)
{
    return TheProfile().SlotFileName(user, 0, false);
}

bool ReadProfileFileString(const std::u16string& path, const std::u16string& key, std::u16string& value)
{
    if (const Profile::Values* held = TheProfile().UnwrittenValues(path)) {
        const auto found = held->strings.find(key);
        if (found == held->strings.end())
            return false;
        value = found->second;
        return true;
    }
    XMLParser parser;
    if (!parser.OpenFile(path) || parser.HasFailed())
        return false;
    XMLElement element;
    while (parser.NextElement(element)) {
        if (element.type != XMLElement::StartTag || element.value != u"String")
            continue;
        if (element.HasAttribute(u"id") && element.HasAttribute(u"value") && element.attributes[u"id"] == key) {
            value = element.attributes[u"value"];
            return true;
        }
    }
    return false;
}

bool ReadUserNameFromFile(const std::u16string& path, std::u16string& name)
{
    return ReadProfileFileString(path, kUserNameKey, name);
}

std::u16string ReadUserName(int user)
{
    std::u16string name;
    const std::u16string path = TheProfile().SlotFileName(user, 0, false);
    // A whole save without a name is the player's word; only one that does not read gives way.
    if (!ReadUserNameFromFile(path, name) && Profile::CheckFile(path).state != ProfileFileState::Whole)
        ReadUserNameFromFile(TheProfile().SlotFileName(user, 0, true), name);
    return name;
}

std::u16string GetCurrentUserName()
{
    return TheProfile().GetUserName();
}

bool AddUser(const std::u16string& name)
{
    if (!removalSettled())
        return false;
    saveCurrent();
    const int user = GetUserCount();
    if (const std::optional<FileRefusal> refused = setAsideLeftovers(user)) {
        TellPlayerNotMade(*refused);
        return false;
    }
    // A folder that takes no file keeps nobody from playing: the player is made all the same, held
    // for the run until a save is written (the failure is told once, SaveFailureNotice).
    TheProfile().CreateUser(user, name);
    TheProfile().Save();
    CurrentUserIndex = user;
    setLastUser(user);
    return true;
}

bool SelectUser(int user)
{
    if (user == CurrentUserIndex)
        return true;
    if (!userExists(user))
        return false;
    // A player whose main save does not read (a folder at its name) is not taken: the one chosen
    // before stays, with its values and name, and nothing empty is ever saved under either number.
    if (!TheProfile().CanLoadUser(user)) {
        const std::u16string path = GetUserFilePath(user);
        TellPlayerNotChosen(ReadUserName(user), path, Profile::CheckFile(path).reason());
        return false;
    }
    saveCurrent();
    CurrentUserIndex = user;
    bool loaded = TheProfile().LoadUser(user, true);
    setLastUser(user);
    return loaded;
}

bool DeleteCurrentUser()
{
    return removeCurrentUser();
}

bool ResetCurrentProfile()
{
    std::u16string kept = TheProfile().GetString(kResetKeptKey, kResetKeptDefault);
    TheProfile().Clear();
    TheProfile().SetString(kResetKeptKey, kept);
    return TheProfile().Save();
}

bool ValidateUserProfiles()
{
    // While a removal cut short holds the numbers, nothing else may move them: damaged saves are
    // still mended in place, but no number is closed and no player set aside.
    const bool settled = removalSettled();
    if (settled)
        mendMissingMainFiles();
    const int count = GetUserCount();
    TheProfile().SetCurrentSlot(0);
    std::vector<int> damaged;
    for (int user = 0; user < count; ++user)
        if (repairSlotFile(user) == SlotFileRepair::Damaged)
            damaged.push_back(user);
    if (!settled)
        return false;

    // The player played last stays so where it stays listed, at its new number.
    int last = lastUser();
    bool removed = false;
    // From the highest index down, so that closing a gap never moves a user still to be removed.
    for (auto user = damaged.rbegin(); user != damaged.rend(); ++user) {
        const PlayerSetAside player = describeSetAside(*user);
        // A damaged player the folder does not let the start set aside is only logged: choosing it
        // tells.
        std::optional<FileRefusal> refused;
        if (!removeUser(*user, GetUserCount(), true, refused)) {
            // A removal left pending holds the numbers: no other may start over its record.
            if (UserRemoval::RecordStands())
                break;
            continue;
        }
        TellPlayerSetAside(player);
        removed = true;
        if (*user < last)
            --last;
        else if (*user == last)
            last = -1;
    }
    if (removed)
        setLastUser(last);
    return removed;
}

bool SelectStartupUser()
{
    const int count = GetUserCount();
    if (count == 0)
        return false;
    int user = lastUser();
    if (user < 0 || user >= count)
        user = count - 1;
    // A player whose save does not read is told, and another that reads is chosen: the form for a
    // new player comes only where no listed player reads.
    if (SelectUser(user))
        return true;
    for (int other = count - 1; other >= 0; --other)
        if (other != user && TheProfile().CanLoadUser(other))
            return SelectUser(other);
    return false;
}

bool SelectSaveSlot(int slot)
{
    slot = std::clamp(slot, 0, kSlotCount - 1);
    saveCurrent();
    Profile& store = TheProfile();
    store.SetCurrentSlot(slot);
    const int user = store.GetCurrentUser();
    const SlotFileRepair repair = user >= 0 ? repairSlotFile(user) : SlotFileRepair::Usable;
    if (repair == SlotFileRepair::Damaged)
        startSlotAnew(user);
    else if (repair == SlotFileRepair::Unreadable)
        playInPlaceOfUnreadable(user);
    if (store.LoadUser(user, false))
        return true;
    store.Clear();
    return store.Save() || store.UnwrittenValues(store.GetFileName(user));
}

bool InSaveSlot(int slot, const std::function<void()>& work)
{
    const int previous = TheProfile().GetCurrentSlot();
    const bool selected = SelectSaveSlot(slot);
    // Without a player nothing is saved, but the slot is current all the same.
    if (!selected && TheProfile().GetCurrentSlot() != std::clamp(slot, 0, kSlotCount - 1))
        return false;
    work();
    SelectSaveSlot(previous);
    return true;
}

} // namespace Zuvo
