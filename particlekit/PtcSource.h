#pragma once
// The readable source of a ".ptc" effect: one setting a line ("name = value"), curves as
// "curve <name> = time:value time:value ...", "#" starting a comment (docs/PTC_FORMAT.md).

#include "particlekit/PtcFile.h"

#include <string>

namespace particlekit {

// False with the line number and the reason in error for anything it does not understand.
bool ParsePtcSource(const std::string& text, PtcEmitter& emitter, std::string& error);

} // namespace particlekit
