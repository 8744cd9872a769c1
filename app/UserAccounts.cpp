#include "app/UserAccounts.h"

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

Profile& profile()
{
    return *Profile::GetInstance();
}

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

bool userExists(int user)
{
    return FileExists(platform::PathFromWide(GetUserFilePath(user)));
}

// Saving the state in memory before another replaces it; with no user loaded there is nothing to keep.
bool saveCurrent()
{
    if (profile().GetCurrentUser() < 0)
        return true;
    if (profile().Save())
        return true;
    logMessage("Users: the state of user %d could not be saved; it stays loaded", profile().GetCurrentUser());
    return false;
}

// Loads the user in slot 0 and checks its stored checksum.
bool userPassesCheck(int user)
{
    return profile().LoadUser(user, true) && profile().ChecksumMatches();
}

std::vector<bool> findDamagedUsers(int count)
{
    std::vector<bool> damaged(static_cast<size_t>(count));
    for (int user = 0; user < count; ++user)
        damaged[static_cast<size_t>(user)] = !userPassesCheck(user);
    profile().SetCurrentUser(-1);
    profile().Clear();
    return damaged;
}

// Removes the current user's files (deleted, or set aside when damaged) and closes the gap, as one
// change that a crash cannot leave half done.
bool removeCurrentUser(bool setAside)
{
    if (!UserRemoval::FinishInterrupted())
        return false;
    int current = CurrentUserIndex;
    int count = GetUserCount();
    if (current < 0 || current >= count)
        return false;
    if (!UserRemoval(current, count, setAside).Run()) {
        // The numbers are half moved until the next start finishes them: nothing may be saved
        // under one of them meanwhile.
        profile().SetCurrentUser(-1);
        KMiscTools::messageBox("Error", "MoveUserId");
        return false;
    }
    if (current >= count - 1) {
        CurrentUserIndex = current - 1;
        setLastUser(CurrentUserIndex);
        return profile().LoadUser(CurrentUserIndex, true);
    }
    setLastUser(current);
    return profile().LoadUser(current, true);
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
    int slot = profile().GetCurrentSlot();
    profile().SetCurrentSlot(0);
    std::u16string path = profile().GetFileName(user);
    profile().SetCurrentSlot(slot);
    return path;
}

bool ReadProfileFileString(const std::u16string& path, const std::u16string& key, std::u16string& value)
{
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
    return profile().GetUserName();
}

bool AddUser(const std::u16string& name)
{
    if (!UserRemoval::FinishInterrupted() || !saveCurrent())
        return false;
    int user = GetUserCount();
    // Slot files or backups at the new number belong to nobody the list shows (an older version
    // left them behind, or a user whose main file went): the new player must not inherit them.
    if (profile().HasAnyFile(user))
        profile().SetAsideUserFiles(user, kLeftoverReason);
    if (!profile().CreateUser(user, name) || !profile().Save())
        return false;
    CurrentUserIndex = user;
    setLastUser(user);
    return true;
}

bool SelectUser(int user)
{
    if (user == CurrentUserIndex)
        return true;
    if (!userExists(user) || !saveCurrent())
        return false;
    CurrentUserIndex = user;
    bool loaded = profile().LoadUser(user, true);
    setLastUser(user);
    return loaded;
}

bool DeleteCurrentUser()
{
    return removeCurrentUser(false);
}

bool ResetCurrentProfile()
{
    std::u16string kept = profile().GetString(kResetKeptKey, kResetKeptDefault);
    profile().Clear();
    profile().SetString(kResetKeptKey, kept);
    return profile().Save();
}

bool ValidateUserProfiles()
{
    UserRemoval::FinishInterrupted();
    int count = GetUserCount();
    if (count == 0)
        return false;
    std::vector<bool> damaged = findDamagedUsers(count);
    if (std::find(damaged.begin(), damaged.end(), true) == damaged.end())
        return false;

    for (int user = 0; user < count; ++user) {
        if (!damaged[static_cast<size_t>(user)])
            continue;
        profile().SetCurrentUser(user);
        profile().RestoreFromBackup();
    }
    profile().SetCurrentUser(-1);

    damaged = findDamagedUsers(count);
    if (std::find(damaged.begin(), damaged.end(), true) == damaged.end())
        return false;

    // From the highest index down, so that closing a gap never moves a user still to be removed.
    for (int user = count - 1; user >= 0; --user) {
        if (!damaged[static_cast<size_t>(user)])
            continue;
        CurrentUserIndex = user;
        removeCurrentUser(true);
    }
    setLastUser(GetUserCount() - 1);
    return true;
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
    if (!saveCurrent())
        return false;
    Profile& store = profile();
    store.SetCurrentSlot(slot);
    int user = store.GetCurrentUser();
    if (store.LoadUser(user, false))
        return true;
    std::u16string path = store.GetFileName(user);
    if (user >= 0 && FileExists(platform::PathFromWide(path))) {
        // The slot's file is damaged: its last good state is in the backup, and the damaged file
        // is kept aside rather than overwritten.
        if (store.ReadProfileFile(store.GetBackupFileName(user))) {
            logMessage("Users: slot %d of user %d is damaged; its backup is taken", slot, user);
            return store.Save();
        }
        store.SetAsideFile(path, kDamagedReason);
    }
    store.Clear();
    return store.Save();
}

bool InSaveSlot(int slot, const std::function<void()>& work)
{
    const int previous = profile().GetCurrentSlot();
    const bool selected = SelectSaveSlot(slot);
    // Without a player nothing is saved, but the slot is current all the same.
    if (!selected && profile().GetCurrentSlot() != std::clamp(slot, 0, kSlotCount - 1))
        return false;
    work();
    SelectSaveSlot(previous);
    return true;
}

} // namespace Zuvo
