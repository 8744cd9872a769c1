#include "app/UserAccounts.h"

#include "app/DamagedSaveNotice.h"
#include "app/Folders.h"
#include "app/KMiscTools.h"
#include "app/Log.h"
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
// damaged file is kept aside.
SlotFileRepair repairSlotFile(int user)
{
    Profile& store = TheProfile();
    const std::u16string path = store.GetFileName(user);
    const ProfileFileCheck check = Profile::CheckFile(path);
    if (!check.damaged())
        return SlotFileRepair::Usable;
    const std::string reason = check.reason();
    std::u16string keptAs;
    if (!store.ReplaceWithBackup(user, reason.c_str(), keptAs)) {
        logMessage("Profile: '%s' %s; no sound backup could take its place", platform::PathFromWide(path).c_str(),
                   reason.c_str());
        return SlotFileRepair::Damaged;
    }
    TellSaveRestored(path, reason, keptAs);
    return SlotFileRepair::Restored;
}

bool hasSoundBackup(int user)
{
    return Profile::CheckFile(TheProfile().GetBackupFileName(user)).state == ProfileFileState::Whole;
}

// Removes the user's files (deleted, or set aside when damaged) and closes the gap, as one change
// that a crash cannot leave half done; false when it stopped short (the next start goes on).
bool removeUser(int user, int count, bool setAside)
{
    if (user < 0 || user >= count)
        return false;
    if (!UserRemoval(user, count, setAside).Run()) {
        // The numbers are half moved until the next start finishes them: nothing may be saved
        // under one of them meanwhile.
        TheProfile().SetCurrentUser(-1);
        KMiscTools::messageBox("Error", "MoveUserId");
        return false;
    }
    return true;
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

bool removeCurrentUser(bool setAside)
{
    if (!UserRemoval::FinishInterrupted())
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
    int slot = TheProfile().GetCurrentSlot();
    TheProfile().SetCurrentSlot(0);
    std::u16string path = TheProfile().GetFileName(user);
    TheProfile().SetCurrentSlot(slot);
    return path;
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
    if (!UserRemoval::FinishInterrupted())
        return false;
    saveCurrent();
    int user = GetUserCount();
    // Slot files or backups at the new number belong to nobody the list shows (an older version
    // left them behind, or a user whose main file went): the new player must not inherit them.
    if (TheProfile().HasAnyFile(user))
        TheProfile().SetAsideUserFiles(user, kLeftoverReason);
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
        // The last good save must never be put away with its user: it stays where the next start
        // finds it again.
        if (hasSoundBackup(*user)) {
            logMessage("Users: user %d stays; its backup is sound but could not take the place of its file", *user);
            continue;
        }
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
    if (user >= 0 && repairSlotFile(user) == SlotFileRepair::Damaged) {
        // Nothing earlier to go back to: the slot starts empty, and the damaged file is kept aside
        // rather than overwritten.
        const std::u16string path = store.GetFileName(user);
        const std::string reason = Profile::CheckFile(path).reason();
        std::u16string keptAs;
        if (store.SetAsideFile(path, reason.c_str(), &keptAs))
            TellSaveStartedAnew(path, reason, keptAs);
    }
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
