#include "app/DamagedSaveNotice.h"

#include "app/KMiscTools.h"
#include "app/Log.h"
#include "platform/PathResolver.h"

namespace Zuvo {
namespace {

constexpr char16_t kDamagedSaveCaption[] = u"Warning";

void tellDamagedSave(const std::string& text)
{
    logMessage("Damaged save: %s", text.c_str());
    // Paths are UTF-8; the narrow box would take them for one byte a character.
    KMiscTools::messageBoxW(kDamagedSaveCaption, platform::WideFromPath(text).c_str());
}

} // namespace

void TellSaveRestored(const std::u16string& path, const char* reason, const std::u16string& keptAs)
{
    tellDamagedSave("The last save could not be read: " + platform::PathFromWide(path) + " " + reason +
         ". The save before it is restored; the damaged one is kept as " + platform::PathFromWide(keptAs) + ".");
}

void TellSaveStartedAnew(const std::u16string& path, const char* reason, const std::u16string& keptAs)
{
    tellDamagedSave("A save could not be read: " + platform::PathFromWide(path) + " " + reason +
         ", and there is no earlier save of it. That part of the game starts anew; the damaged one is kept as " +
         platform::PathFromWide(keptAs) + ".");
}

} // namespace Zuvo
