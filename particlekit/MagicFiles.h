#pragma once
// The kit's table of open effect files, shared by the file functions and the manager.

#include "particlekit/MagicTypes.h"
#include "particlekit/PtcFile.h"

namespace particlekit {

// The emitter of that name in the current folder of the open file, or null.
const PtcEmitter* FindFileEmitter(HM_FILE file, const std::string& name);

} // namespace particlekit
