#include "app/UserAccounts.h"

#include "app/DamagedSaveNotice.h"
#include "app/Folders.h"
#include "app/KMiscTools.h"
#include "app/Log.h"
#include "app/PlayerChangeNotice.h"
#include "app/UserRemoval.h"
#include "app/ZuvoAppBase.h"
#include "platform/PathResolver.h"
#include "resources/Profile.h"
#include "resources/XMLParser.h"
#include "resources/ZuvoProperties.h"

#include <algorithm>
#include <vector>

namespace Zuvo {

int CurrentUserIndex = -1;

namespace {

constexpr char16_t kLastUserKey[] = u"LastUserId";
constexpr char16_t kResetKeptKey[] = u"KGC_UserId";
constexpr char16_t kResetKeptDefault[] = u"ERROR_ID";
constexpr char kLeftoverReason[] = "belongs to no listed user";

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
    Usable,   // whole, or not there at all
    Restored, // damaged; its backup took its place and the player was told
    Damaged,  // damaged, with no sound backup to take its place
};

// A damaged file is never read as a save: the backup, one save older, takes its place, and the
// damaged file is kept aside. Where the folder does not let the backup take its place, the backup's
// values stand in for the file for the run and go in at the first save that can be written: the
// last good save is never lost, neither put away with its user nor overwritten by an empty game.
SlotFileRepair repairSlotFile(int user)
{
    Profile& store = TheProfile();
    const std::u16string path = store.GetFileName(user);
    // Values held in the file's place stand for it until they are written.
    if (store.UnwrittenValues(path))
        return SlotFileRepair::Usable;
    const ProfileFileCheck check = Profile::CheckFile(path);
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
        store.HoldInPlaceOfDamaged(user, backup, reason.c_str());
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
    if (store.SetAsideFile(path, reason.c_str(), &keptAs)) {
        TellSaveStartedAnew(path, reason, keptAs);
        return;
    }
    store.Clear();
    store.HoldInPlaceOfDamaged(user, store.GetValues(), reason.c_str());
    TellSaveStartedAnewInPlace(path, reason);
}

// The original's box for a renumbering of the players that could not be carried to its end.
void tellMoveFailed()
{
    KMiscTools::messageBox("Error", "MoveUserId");
}

// The name a user is known by, from its main file or, when that does not give it, its backup;
// empty when neither does.
std::u16string nameOf(int user)
{
    std::u16string name;
    if (!ReadUserNameFromFile(TheProfile().SlotFileName(user, 0, false), name))
        ReadUserNameFromFile(TheProfile().SlotFileName(user, 0, true), name);
    return name;
}

// Removes the user's files (deleted, or set aside when damaged) and closes the gap, as one change
// that a crash cannot leave half done; false when it stopped short (the next start goes on).
bool removeUser(int user, int count, bool setAside)
{
    if (user < 0 || user >= count)
        return false;
    UserRemoval removal(user, count, setAside);
    if (removal.Run())
        return true;
    if (const std::optional<FileRefusal>& refused = removal.Refusal()) {
        // Nothing moved: every player stays as it was, the current one too, and plays on. A
        // damaged player the start could not set aside is only logged: choosing it tells.
        if (!setAside)
            TellPlayerNotDeleted(nameOf(user), *refused);
        return false;
    }
    // The numbers are half moved until the next start finishes them: nothing may be saved
    // under one of them meanwhile.
    TheProfile().SetCurrentUser(-1);
    tellMoveFailed();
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

// A removal cut short that still cannot be finished holds the numbers: no player is made or
// removed until it is.
bool removalFinished()
{
    if (UserRemoval::FinishInterrupted())
        return true;
    tellMoveFailed();
    return false;
}

bool removeCurrentUser(bool setAside)
{
    if (!removalFinished())
        return false;
    const int current = CurrentUserIndex;
    const int count = GetUserCount();
    return removeUser(current, count, setAside) && loadAfterRemoval(current, count);
}

// What the player is told of a user whose main file and backup are both damaged, read before its
// files go.
PlayerSetAside describeSetAside(int user)
{
    Profile& store = TheProfile();
    PlayerSetAside player;
    player.path = store.GetFileName(user);
    player.reason = Profile::CheckFile(player.path).reason();
    player.backup = store.GetBackupFileName(user);
    player.backupReason = Profile::CheckFile(player.backup).reason();
    if (!ReadUserNameFromFile(player.path, player.name))
        ReadUserNameFromFile(player.backup, player.name);
    player.keptIn = Profile::DamagedFolder();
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
        if (auto refused = MoveRefusal(path, Profile::DamagedFolder()))
            return refused;
    store.SetAsideUserFiles(user, kLeftoverReason);
    const std::vector<std::u16string> left = store.ExistingUserFiles(user);
    if (left.empty())
        return std::nullopt;
    return FileRefusal{left.front(), "moved", 0};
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

std::u16string GetCurrentUserName()
{
    return TheProfile().GetUserName();
}

bool AddUser(const std::u16string& name)
{
    if (!removalFinished())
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
        TellPlayerNotChosen(nameOf(user), path, Profile::CheckFile(path).reason());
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
    return removeCurrentUser(false);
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
    UserRemoval::FinishInterrupted();
    const int count = GetUserCount();
    TheProfile().SetCurrentSlot(0);
    std::vector<int> damaged;
    for (int user = 0; user < count; ++user)
        if (repairSlotFile(user) == SlotFileRepair::Damaged)
            damaged.push_back(user);

    bool removed = false;
    // From the highest index down, so that closing a gap never moves a user still to be removed.
    for (auto user = damaged.rbegin(); user != damaged.rend(); ++user) {
        const PlayerSetAside player = describeSetAside(*user);
        const int count = GetUserCount();
        if (UserRemoval::FinishInterrupted() && removeUser(*user, count, true)) {
            TellPlayerSetAside(player);
            loadAfterRemoval(*user, count);
        }
        removed = true;
    }
    if (removed)
        setLastUser(GetUserCount() - 1);
    return removed;
}

bool SelectStartupUser()
{
    int user = lastUser();
    int count = GetUserCount();
    if (user >= count)
        user = count - 1;
    if (user == -1) {
        if (count == 0)
            return false;
        user = count - 1;
    }
    return SelectUser(user);
}

bool SelectSaveSlot(int slot)
{
    slot = std::clamp(slot, 0, kSlotCount - 1);
    saveCurrent();
    Profile& store = TheProfile();
    store.SetCurrentSlot(slot);
    const int user = store.GetCurrentUser();
    if (user >= 0 && repairSlotFile(user) == SlotFileRepair::Damaged)
        startSlotAnew(user);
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
