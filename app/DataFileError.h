#pragma once
// A data file of the program folder that the game cannot use (missing, damaged, refused): one log
// line and the data-error box, both naming the file and the reason, so that a player or tester can
// tell which file to replace. The game goes on without what the file held.

#include <string>

namespace Zuvo {

// Logs "Data error: <path>: <reason>" and shows the box captioned "Error" with "<path>: <reason>".
void ReportDataFileError(const std::string& path, const std::string& reason);

} // namespace Zuvo
