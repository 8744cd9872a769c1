#include "app/DataFileError.h"

#include "app/KMiscTools.h"
#include "app/Log.h"

namespace Zuvo {
namespace {

constexpr char kCaption[] = "Error";

} // namespace

void ReportDataFileError(const std::string& path, const std::string& reason)
{
    const std::string text = path + ": " + reason;
    logMessage("Data error: %s", text.c_str());
    KMiscTools::messageBox(kCaption, text.c_str());
}

} // namespace Zuvo
