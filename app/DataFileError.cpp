#include "app/DataFileError.h"

#include "app/KMiscTools.h"
#include "app/Log.h"
#include "platform/PathResolver.h"

namespace Zuvo {
namespace {

constexpr char16_t kCaption[] = u"Error";

} // namespace

void ReportDataFileError(const std::string& path, const std::string& reason)
{
    const std::string text = path + ": " + reason;
    logMessage("Data error: %s", text.c_str());
    // Paths are UTF-8; the narrow box would take them for one byte a character.
    KMiscTools::messageBoxW(kCaption, platform::WideFromPath(text).c_str());
}

} // namespace Zuvo
