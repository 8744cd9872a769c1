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
    if (TheProfile().GetCurrentUser() < 0)
        return true;
    if (TheProfile().Save())
        return true;
    logMessage("Users: the state of user %d could not be saved; it stays loaded", TheProfile().GetCurrentUser());
    return false;
}

// Loads the user in slot 0 and checks its stored checksum.
bool userPassesCheck(int user)
{
    return TheProfile().LoadUser(user, true) && TheProfile().ChecksumMatches();
}

std::vector<bool> findDamagedUsers(int count)
{
    std::vector<bool> damaged(static_cast<size_t>(count));
    for (int user = 0; user < count; ++user)
        damaged[static_cast<size_t>(user)] = !userPassesCheck(user);
    TheProfile().SetCurrentUser(-1);
    TheProfile().Clear();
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
        TheProfile().SetCurrentUser(-1);
        KMiscTools::messageBox("Error", "MoveUserId");
        return false;
    }
    if (current >= count - 1) {
        CurrentUserIndex = current - 1;
        setLastUser(CurrentUserIndex);
        return TheProfile().LoadUser(CurrentUserIndex, true);
    }
    setLastUser(current);
    return TheProfile().LoadUser(current, true);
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
    if (!UserRemoval::FinishInterrupted() || !saveCurrent())
        return false;
    int user = GetUserCount();
    // Slot files or backups at the new number belong to nobody the list shows (an older version
    // left them behind, or a user whose main file went): the new player must not inherit them.
    if (TheProfile().HasAnyFile(user))
        TheProfile().SetAsideUserFiles(user, kLeftoverReason);
    if (!TheProfile().CreateUser(user, name) || !TheProfile().Save())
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
    int count = GetUserCount();
    if (count == 0)
        return false;
    std::vector<bool> damaged = findDamagedUsers(count);
    if (std::find(damaged.begin(), damaged.end(), true) == damaged.end())
        return false;

    for (int user = 0; user < count; ++user) {
        if (!damaged[static_cast<size_t>(user)])
            continue;
        TheProfile().SetCurrentUser(user);
        TheProfile().RestoreFromBackup();
    }
    TheProfile().SetCurrentUser(-1);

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
    Profile& store = TheProfile();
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
