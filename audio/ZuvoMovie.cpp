#include "audio/ZuvoMovie.h"

#include "app/KResource.h"
#include "app/Log.h"
#include "platform/PathResolver.h"

#include <cstring>

namespace Zuvo {

bool ZuvoMovie::OpenFile(const std::u16string& path, bool, const std::u16string&)
{
    const std::string narrow = platform::PathFromWide(path);
    KResource file;
    char capture[4] = {};
    if (file.open(narrow.c_str()) != kResourceOk || file.read(capture, sizeof capture) != kResourceOk ||
        std::memcmp(capture, "OggS", sizeof capture) != 0) {
        logMessage("Zuvo::ZuvoMovie::OpenFile: Error opening Movie File: %s", narrow.c_str());
        return false;
    }
    return true;
}

} // namespace Zuvo
