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

void SaveFailureNotice::Tell(const std::string& path, int error)
{
    const int cause = platform::WriteFailureCause(path, error);
    logMessage("Save failed: %s: %s", path.c_str(), std::system_category().message(cause).c_str());
    if (told_.exchange(true))
        return;
    // A game that is ending waits for no click: a box would hold a logout or a shutdown.
    const bool ending = ending_ || platform::EndRequested();
    const std::string text = Describe(path, cause, ending);
    std::fprintf(stderr, "%s\n", text.c_str());
    if (ending)
        return;
    // Paths are UTF-8; the narrow box would take them for one byte a character.
    KMiscTools::messageBoxW(kSaveFailureCaption, platform::WideFromPath(text).c_str());
}

} // namespace Zuvo
