#include "app/UserRemoval.h"

#include "app/Folders.h"
#include "app/Log.h"
#include "app/PlayerChangeNotice.h"
#include "app/UserAccounts.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "platform/PathResolver.h"
#include "resources/DamagedFiles.h"
#include "resources/XMLParser.h"
#include "resources/XMLWriter.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace Zuvo {
namespace {

constexpr char16_t kRecordName[] = u"users/UserRemoval.xml";
constexpr char16_t kRecordElement[] = u"UserRemoval";
constexpr char16_t kRemovedMark[] = u".removed";
constexpr int kUnread = -1;
// Why a file that reads whole goes aside with the rest of its player's.
constexpr char kWholeFileOfDamagedPlayer[] = "belongs to a player set aside as damaged";

// A plan that the steps can carry out: numbers of users, and a next step within them.
bool isSoundPlan(int user, int count, int next)
{
    return user >= 0 && user < count && count <= kBestTimeUser && next >= user && next <= count;
}

std::string shown(const std::u16string& path)
{
    return platform::PathFromWide(path);
}

// Where a file of the user being removed waits until the removal is done or undone.
std::u16string removedName(const std::u16string& path)
{
    return path + kRemovedMark;
}

bool renamed(const std::u16string& from, const std::u16string& to)
{
    return platform::MoveFileReplacing(shown(from), shown(to));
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
    if (undoing_)
        writer.WriteIntAttribute(u"undo", 1);
    std::string document;
    writer.CloseToBytes(document);
    std::u16string path = recordPath();
    CreateDirectoryTree(GetFileDirW(path, false));
    // The record is no save of the player's: a removal it refuses is told as the removal refused.
    platform::AtomicFile file(shown(path));
    file.tellFailureItself();
    return file.stage(document.data(), document.size()) && file.commit() ? 0 : file.error();
}

bool UserRemoval::recordStep()
{
    if (const int error = writeRecord()) {
        refusal_ = FileRefusal{recordPath(), "written", error};
        pending_ = true;
        logMessage("Users: the removal of user %d stopped: its record cannot be written; the next start goes on", user_);
        return false;
    }
    return true;
}

bool UserRemoval::Run()
{
    refusal_ = firstRefusal();
    if (!refusal_) {
        if (const int error = writeRecord())
            refusal_ = FileRefusal{recordPath(), "written", error};
    }
    if (refusal_) {
        logMessage("Users: user %d is not removed: '%s' cannot be %s", user_, shown(refusal_->path).c_str(),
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
        // A player still listed is deleted whole or not at all; of one whose main file went already
        // (an earlier version's removal cut short), whatever is left is only in the way.
        const bool deletedWhole = !setAside_ && userStillListed();
        for (const std::u16string& path : store.ExistingUserFiles(user_))
            if (auto refused = deletedWhole ? DeletionRefusal(path) : MoveRefusal(path))
                return refused;
    }
    for (int user = std::max(next_, user_ + 1); user < count_; ++user)
        for (const std::u16string& path : store.ExistingUserFiles(user))
            if (auto refused = MoveRefusal(path))
                return refused;
    return std::nullopt;
}

bool UserRemoval::userStillListed() const
{
    return next_ == user_ && FileExists(shown(GetUserFilePath(user_)));
}

bool UserRemoval::carryOut()
{
    const std::optional<FileRefusal> failed = goForward();
    if (pending_)
        return false;
    if (failed) {
        refusal_ = failed;
        logMessage("Users: removing user %d stopped: '%s' cannot be %s", user_, shown(failed->path).c_str(), failed->action);
        giveUp();
        return false;
    }
    disposeOfUserFiles();
    return true;
}

// Each step is recorded only once it is done, and doing a step again changes nothing more: a file
// renamed aside is no longer at its name, and a move renames only what is still at the old number
// (the new number was emptied by the step before).
std::optional<FileRefusal> UserRemoval::goForward()
{
    Profile& store = TheProfile();
    if (next_ == user_) {
        heldValues_ = store.TakeUnwritten(user_);
        for (const std::u16string& path : store.ExistingUserFiles(user_))
            if (!renamed(path, removedName(path)))
                return FileRefusal{path, setAside_ ? "moved" : "deleted", errno};
        ++next_;
        if (!recordStep())
            return std::nullopt;
    }
    while (next_ < count_) {
        // Until the record says the move is done, the numbers above it must stay where they are:
        // moving them first would have the move run again onto files already moved.
        FileRefusal refused{};
        if (!store.MoveUser(next_, next_ - 1, &refused))
            return refused;
        ++next_;
        if (!recordStep())
            return std::nullopt;
    }
    return std::nullopt;
}

// Step n > user moved user n down to n - 1; taken back, what stands at n - 1 goes up again. A step
// taken back a second time finds nothing left to move. The record says that the steps go backwards
// once the first is taken back: a crash before takes that step forwards again, which finds it half
// done and finishes it, but once two are taken back, going forwards would put files over files.
bool UserRemoval::undo()
{
    Profile& store = TheProfile();
    undoing_ = true;
    while (next_ > user_) {
        FileRefusal refused{};
        if (!store.MoveUser(next_ - 1, next_, &refused)) {
            refusal_ = refused;
            pending_ = true;
            return false;
        }
        --next_;
        if (!recordStep())
            return false;
    }
    for (const std::u16string& path : store.UserFileNames(user_)) {
        const std::u16string held = removedName(path);
        if (platform::EntryExists(shown(held)) && !renamed(held, path)) {
            refusal_ = FileRefusal{held, "moved", errno};
            pending_ = true;
            return false;
        }
    }
    store.PutBackUnwritten(std::move(heldValues_));
    return true;
}

bool UserRemoval::giveUp()
{
    if (!undo()) {
        logMessage("Users: the removal of user %d cannot be undone now: '%s' cannot be %s; the next start goes on", user_,
                   shown(refusal_->path).c_str(), refusal_->action);
        return false;
    }
    platform::DeleteFile(shown(recordPath()));
    logMessage("Users: the removal of user %d is undone; every user is listed as before", user_);
    return true;
}

void UserRemoval::disposeOfUserFiles()
{
    for (const std::u16string& path : TheProfile().UserFileNames(user_)) {
        const std::u16string held = removedName(path);
        if (!platform::EntryExists(shown(held)) || (!setAside_ && platform::DeleteFile(shown(held))))
            continue;
        const int error = errno;
        const std::string reason = setAside_ ? Profile::SetAsideReason(held, kWholeFileOfDamagedPlayer)
                                             : "could not be deleted: " + std::system_category().message(error);
        std::u16string keptAs;
        if (MoveAside(held, reason.c_str(), &keptAs, path) == 0 && !setAside_)
            TellRemovedPlayersFileKept(FileRefusal{path, "deleted", error}, keptAs);
    }
    heldValues_.clear();
    platform::DeleteFile(shown(recordPath()));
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
    removal.undoing_ = element.GetAttributeInt(u"undo", 0) != 0;
    return removal;
}

bool UserRemoval::RecordStands()
{
    return platform::EntryExists(shown(recordPath()));
}

std::optional<UserRemoval> UserRemoval::FinishInterrupted()
{
    if (!RecordStands())
        return std::nullopt;
    const std::u16string path = recordPath();
    std::optional<UserRemoval> removal = ReadRecord(path);
    if (!removal) {
        // Nothing tells what was done: the user files stay as they are, and the record goes out of
        // the way so that it is not met at every start.
        MoveAside(path, "does not read as the record of a removal");
        return std::nullopt;
    }
    if (removal->undoing_) {
        logMessage("Users: undoing the removal of user %d of %d that was cut short", removal->user_, removal->count_);
        removal->giveUp();
        return removal;
    }
    // Until the user's main file goes, the plan counts on the users as they were when it was made:
    // one made since stands where the plan would move nobody, and would vanish from the list.
    if (removal->userStillListed() && GetUserCount() != removal->count_) {
        if (!removal->undo())
            return removal;
        MoveAside(path, "was made for other users than those there now");
        return std::nullopt;
    }
    logMessage("Users: finishing the removal of user %d of %d that was cut short", removal->user_, removal->count_);
    if (const auto refused = removal->firstRefusal()) {
        removal->refusal_ = refused;
        logMessage("Users: '%s' cannot be %s", shown(refused->path).c_str(), refused->action);
        removal->giveUp();
    } else {
        removal->carryOut();
    }
    return removal;
}

} // namespace Zuvo
