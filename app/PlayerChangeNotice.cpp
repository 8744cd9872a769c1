/*
 * Composes the player-change messages from a `FileRefusal`'s path, action and error, then hands
 * each one to `tell`, which logs the text and then shows it in a wide message box. Every function
 * except `TellRemovedPlayersFileKept` uses the "Error" caption. Names and paths arrive wide, are
 * narrowed to UTF-8 so they can be joined with the narrow text, and are widened back for the box.
 */
#include "app/PlayerChangeNotice.h"

#include "app/KMiscTools.h"
#include "app/Log.h"
#include "platform/PathResolver.h"

#include <system_error>

namespace Zuvo {
namespace {

constexpr char16_t kPlayerChangeCaption[] = u"Error";
constexpr char16_t kFileKeptCaption[] = u"Warning";

std::string reasonOf(const FileRefusal& refusal)
{
    // An error of 0 gives an empty reason, so the sentence runs straight on to its closing period.
    return refusal.error ? ": " + std::system_category().message(refusal.error) : std::string();
}

void tell(const char16_t* caption, const std::string& text)
{
    // Logged before the box is shown, with the same text that appears in it.
    logMessage("Users: %s", text.c_str());
    // Paths are UTF-8; the narrow box would take them for one byte a character.
    KMiscTools::messageBoxW(caption, platform::WideFromPath(text).c_str());
}

void tellRefused(const std::string& change, const std::string& file, const FileRefusal& refusal)
{
    // For example, the name "P1" with path "saves/1.dat", action "deleted" and error 0 gives "The
    // player "P1" cannot be deleted: saves/1.dat cannot be deleted. Nothing is changed."
    tell(kPlayerChangeCaption,
         change + ": " + file + " cannot be " + refusal.action + reasonOf(refusal) + ". Nothing is changed.");
}

} // namespace

void TellPlayerNotDeleted(const std::u16string& name, const FileRefusal& refusal)
{
    tellRefused("The player \"" + platform::PathFromWide(name) + "\" cannot be deleted", platform::PathFromWide(refusal.path),
                refusal);
}

void TellPlayerNotMade(const FileRefusal& refusal)
{
    // The file argument carries the clause ", which no listed player owns," so that it falls
    // between the path and "cannot be".
    tellRefused("A new player cannot be made", platform::PathFromWide(refusal.path) + ", which no listed player owns,",
                refusal);
}

void TellRemovalPending(const FileRefusal& refusal)
{
    // Written out in full rather than through `tellRefused`, because its ending says the players
    // stay held instead of "Nothing is changed."
    tell(kPlayerChangeCaption, "A player's deletion can be neither finished nor undone: " +
                                   platform::PathFromWide(refusal.path) + " cannot be " + refusal.action +
                                   reasonOf(refusal) +
                                   ". No player can be made or deleted until it can; the game tries again at its next "
                                   "start.");
}

void TellPlayersAfterGapNotListed(const std::u16string& missing, const FileRefusal& refusal)
{
    tell(kPlayerChangeCaption, "The players after " + platform::PathFromWide(missing) +
                                   " cannot be listed: that save is missing, and its number cannot be closed, as " +
                                   platform::PathFromWide(refusal.path) + " cannot be " + refusal.action +
                                   reasonOf(refusal) + ". They are listed once it can be.");
}

void TellRemovedPlayersFileKept(const FileRefusal& refusal, const std::u16string& keptAs)
{
    // Always says "could not be deleted" and ignores `refusal.action`, and uses the "Warning"
    // caption.
    tell(kFileKeptCaption, "A player's deletion is finished, but " + platform::PathFromWide(refusal.path) +
                               " could not be deleted" + reasonOf(refusal) + ". It is kept as " +
                               platform::PathFromWide(keptAs) + ".");
}

} // namespace Zuvo
