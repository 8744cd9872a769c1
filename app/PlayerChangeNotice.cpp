#include "app/PlayerChangeNotice.h"

#include "app/KMiscTools.h"
#include "app/Log.h"
#include "platform/PathResolver.h"

#include <system_error>

namespace Zuvo {
namespace {

constexpr char16_t kPlayerChangeCaption[] = u"Error";

void tellRefused(const std::string& change, const std::string& file, const FileRefusal& refusal)
{
    const std::string reason = refusal.error ? ": " + std::system_category().message(refusal.error) : std::string();
    const std::string text = change + ": " + file + " cannot be " + refusal.action + reason + ". Nothing is changed.";
    logMessage("Users: %s", text.c_str());
    // Paths are UTF-8; the narrow box would take them for one byte a character.
    KMiscTools::messageBoxW(kPlayerChangeCaption, platform::WideFromPath(text).c_str());
}

} // namespace

void TellPlayerNotDeleted(const std::u16string& name, const FileRefusal& refusal)
{
    tellRefused("The player \"" + platform::PathFromWide(name) + "\" cannot be deleted", platform::PathFromWide(refusal.path),
                refusal);
}

void TellPlayerNotMade(const FileRefusal& refusal)
{
    tellRefused("A new player cannot be made", platform::PathFromWide(refusal.path) + ", which no listed player owns,",
                refusal);
}

} // namespace Zuvo
