#include "app/UserRemoval.h"

#include "app/Folders.h"
#include "app/Log.h"
#include "platform/AtomicFile.h"
#include "platform/PathResolver.h"
#include "resources/Profile.h"
#include "resources/XMLParser.h"
#include "resources/XMLWriter.h"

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

bool UserRemoval::writeRecord() const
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
    return platform::WriteFileAtomically(platform::PathFromWide(path), document.data(), document.size());
}

bool UserRemoval::Run()
{
    return writeRecord() && carryOut();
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
        if (!writeRecord())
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
        if (!writeRecord())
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
    logMessage("Users: finishing the removal of user %d of %d that was cut short", removal->user_, removal->count_);
    return removal->carryOut();
}

} // namespace Zuvo
