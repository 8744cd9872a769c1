#include "app/SaveFailureNotice.h"

#include "app/KMiscTools.h"
#include "app/Log.h"
#include "platform/AtomicFile.h"
#include "platform/EndRequestSignals.h"
#include "platform/PathResolver.h"
#include "platform/WriteFailureCause.h"

#include <cstdio>
#include <system_error>

namespace Zuvo {
namespace {

constexpr char16_t kSaveFailureCaption[] = u"Error";

} // namespace

SaveFailureNotice::SaveFailureNotice()
{
    platform::SetWriteFailureListener([this](const std::string& path, int error) { Tell(path, error); });
}

SaveFailureNotice::~SaveFailureNotice()
{
    platform::SetWriteFailureListener(nullptr);
}

std::string SaveFailureNotice::Describe(const std::string& path, int error, bool ending)
{
    return "Progress cannot be saved to " + path + ": " + std::system_category().message(error) +
           (ending ? ". The game ends, and what was played since the last save is lost."
                   : ". The game goes on, but what is not saved is lost when it ends.");
}

std::string SaveFailureNotice::DescribeUnreadableFolder(const std::string& folder, const std::string& keptFolder,
                                                        int error)
{
    // The settings live beside the players: a player who finds only the players' folder named
    // would expect a change of the settings to be kept.
    const std::string kept =
        folder == keptFolder ? "that folder" : keptFolder + ", the folder that holds them and the settings";
    return "The saved players in " + folder + " cannot be read: " + std::system_category().message(error) +
           ". The game goes on without them and changes nothing in " + kept +
           ": neither what is played now nor a change of the settings is kept when it ends.";
}

void SaveFailureNotice::TellUnreadableFolder(const std::string& folder, const std::string& keptFolder, int error)
{
    const std::string text = DescribeUnreadableFolder(folder, keptFolder, error);
    logMessage("Users: %s", text.c_str());
    tellOnce(text);
}

void SaveFailureNotice::Tell(const std::string& path, int error)
{
    const int cause = platform::WriteFailureCause(path, error);
    logMessage("Save failed: %s: %s", path.c_str(), std::system_category().message(cause).c_str());
    tellOnce(Describe(path, cause, ending_ || platform::EndRequested()));
}

void SaveFailureNotice::tellOnce(const std::string& text)
{
    if (told_.exchange(true))
        return;
    std::fprintf(stderr, "%s\n", text.c_str());
    // A game that is ending waits for no click: a box would hold a logout or a shutdown.
    if (ending_ || platform::EndRequested())
        return;
    // Paths are UTF-8; the narrow box would take them for one byte a character.
    KMiscTools::messageBoxW(kSaveFailureCaption, platform::WideFromPath(text).c_str());
}

} // namespace Zuvo
