#include "app/UserRemoval.h"

#include "app/Folders.h"
#include "app/Log.h"
#include "app/UserAccounts.h"
#include "platform/AtomicFile.h"
#include "platform/PathResolver.h"
#include "resources/Profile.h"
#include "resources/XMLParser.h"
#include "resources/XMLWriter.h"

#include <algorithm>

namespace Zuvo {
namespace {

constexpr char16_t kRecordName[] = u"users/UserRemoval.xml";
constexpr char16_t kRecordElement[] = u"UserRemoval";
constexpr int kUnread = -1;
// Why a file that reads whole goes aside with the rest of its player's.
constexpr char kWholeFileOfDamagedPlayer[] = "belongs to a player set aside as damaged";

// A plan that the steps can carry out: numbers of users, and a next step within them.
bool isSoundPlan(int user, int count, int next)
{
    return user >= 0 && user < count && count <= kBestTimeUser && next >= user && next <= count;
}

} // namespace

UserRemoval::UserRemoval(int user, int count, bool setAside)
    : user_(user), count_(count), next_(user), setAside_(setAside)
{
}

std::u16string UserRemoval::recordPath()
{
    return GetAppDataFolder() + kRecordName;
}

int UserRemoval::writeRecord() const
{
    XMLWriter writer;
    writer.StartElement(kRecordElement);
    writer.WriteIntAttribute(u"user", user_);
    writer.WriteIntAttribute(u"count", count_);
    writer.WriteIntAttribute(u"next", next_);
    writer.WriteIntAttribute(u"setAside", setAside_ ? 1 : 0);
    std::string document;
    writer.CloseToBytes(document);
    std::u16string path = recordPath();
    CreateDirectoryTree(GetFileDirW(path, false));
    // The record is no save of the player's: a removal it refuses is told as the removal refused.
    platform::AtomicFile file(platform::PathFromWide(path));
    file.tellFailureItself();
    return file.stage(document.data(), document.size()) && file.commit() ? 0 : file.error();
}

bool UserRemoval::Run()
{
    refusal_ = firstRefusal();
    if (!refusal_) {
        if (const int error = writeRecord())
            refusal_ = FileRefusal{recordPath(), "written", error};
    }
    if (refusal_) {
        logMessage("Users: user %d is not removed: '%s' cannot be %s", user_, platform::PathFromWide(refusal_->path).c_str(),
                   refusal_->action);
        return false;
    }
    return carryOut();
}

std::optional<FileRefusal> UserRemoval::firstRefusal() const
{
    if (auto refused = WriteRefusal(recordPath()))
        return refused;
    const Profile& store = TheProfile();
    if (next_ == user_) {
        for (const std::u16string& path : store.ExistingUserFiles(user_)) {
            auto refused = setAside_ ? MoveRefusal(path, Profile::DamagedFolder()) : DeletionRefusal(path);
            if (refused)
                return refused;
        }
    }
    for (int user = std::max(next_, user_ + 1); user < count_; ++user)
        for (const std::u16string& path : store.ExistingUserFiles(user))
            if (auto refused = MoveRefusal(path, GetFileDirW(path, false)))
                return refused;
    return std::nullopt;
}

bool UserRemoval::userStillListed() const
{
    return next_ == user_ && FileExists(platform::PathFromWide(GetUserFilePath(user_)));
}

// Each step is written down only once it is done, and doing a step again changes nothing more:
// the removed user's files are gone already, and a move renames only what is still at the old
// number (the new number was emptied by the step before).
bool UserRemoval::carryOut()
{
    if (next_ == user_) {
        if (setAside_)
            TheProfile().SetAsideUserFiles(user_, kWholeFileOfDamagedPlayer);
        else
            TheProfile().DeleteUserFiles(user_);
        // A file left behind would go to the next user down, who may lack that slot.
        if (TheProfile().HasAnyFile(user_)) {
            logMessage("Users: the files of user %d could not all be removed; the next start tries again", user_);
            return false;
        }
        ++next_;
        if (writeRecord() != 0)
            return false;
    }
    while (next_ < count_) {
        // Until the record says the move is done, the numbers above it must stay where they are:
        // moving them first would have the move run again onto files already moved.
        if (!TheProfile().MoveUser(next_, next_ - 1)) {
            logMessage("Users: moving user %d down stopped; the next start goes on from there", next_);
            return false;
        }
        ++next_;
        if (writeRecord() != 0)
            return false;
    }
    return platform::DeleteFile(platform::PathFromWide(recordPath()));
}

std::optional<UserRemoval> UserRemoval::ReadRecord(const std::u16string& path)
{
    XMLParser parser;
    XMLElement element;
    if (!parser.OpenFile(path) || !parser.NextElement(element) || element.type != XMLElement::StartTag ||
        element.value != kRecordElement)
        return std::nullopt;
    const int user = element.GetAttributeInt(u"user", kUnread);
    const int count = element.GetAttributeInt(u"count", kUnread);
    const int next = element.GetAttributeInt(u"next", kUnread);
    if (!isSoundPlan(user, count, next))
        return std::nullopt;
    UserRemoval removal(user, count, element.GetAttributeInt(u"setAside", 0) != 0);
    removal.next_ = next;
    return removal;
}

bool UserRemoval::FinishInterrupted()
{
    std::u16string path = recordPath();
    if (!FileExists(platform::PathFromWide(path)))
        return true;
    std::optional<UserRemoval> removal = ReadRecord(path);
    if (!removal) {
        // Nothing tells what was done: the user files stay as they are, and the record goes out of
        // the way so that it is not met at every start.
        TheProfile().SetAsideFile(path, "does not read as the record of a removal");
        return true;
    }
    // Until the user's main file goes, the plan counts on the users as they were when it was made:
    // one made since stands where the plan would move nobody, and would vanish from the list.
    if (removal->userStillListed() && GetUserCount() != removal->count_) {
        TheProfile().SetAsideFile(path, "was made for other users than those there now");
        return true;
    }
    logMessage("Users: finishing the removal of user %d of %d that was cut short", removal->user_, removal->count_);
    if (const auto refused = removal->firstRefusal())
        logMessage("Users: '%s' cannot be %s", platform::PathFromWide(refused->path).c_str(), refused->action);
    else if (removal->carryOut())
        return true;
    if (!removal->userStillListed())
        return false;
    // Every user is still listed: tried again at every start, a step the folder refuses would keep
    // every new player from being made.
    logMessage("Users: the removal of user %d is given up; the user stays", removal->user_);
    platform::DeleteFile(platform::PathFromWide(path));
    return true;
}

} // namespace Zuvo
