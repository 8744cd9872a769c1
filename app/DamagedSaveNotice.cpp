/*
 * Builds the text for each kind of unreadable or missing save and passes it to tellDamagedSave,
 * which logs it with a "Damaged save:" prefix and shows it in the box captioned "Warning". Paths
 * are converted from wide strings to UTF-8 for the text. keptAsText appends, after the path where
 * a damaged file went, the reason it is outside the damaged folder whenever it is.
 * writtenOnceTheFolderTakesFiles adds the folder that SetAsideFolder gives for the save, and
 * playerCalled supplies a fallback wording when no name is known.
 */
#include "app/DamagedSaveNotice.h"

#include "app/KMiscTools.h"
#include "app/Log.h"
#include "platform/PathResolver.h"
#include "resources/DamagedFiles.h"

#include <system_error>

namespace Zuvo {
namespace {

constexpr char16_t kDamagedSaveCaption[] = u"Warning";

void tellDamagedSave(const std::string& text)
{
    // The same UTF-8 text goes to the log and, after conversion back to wide characters, to the
    // box.
    logMessage("Damaged save: %s", text.c_str());
    // Paths are UTF-8; the narrow box would take them for one byte a character.
    KMiscTools::messageBoxW(kDamagedSaveCaption, platform::WideFromPath(text).c_str());
}

// Why a file is kept outside "users/damaged/", when it is.
std::string whyNotInDamagedFolder(const std::u16string& kept)
{
    const std::u16string damaged = DamagedFolder();
    // This is a prefix test: a path that starts with the damaged folder gets no suffix. A path
    // shorter than the folder compares unequal and gets the suffix.
    if (kept.compare(0, damaged.size(), damaged) == 0)
        return "";
    // An error number of 0 leaves out the ": <message>" part; otherwise the system's message for
    // that number is appended.
    const int refusal = DamagedFolderRefusal();
    return " (" + platform::PathFromWide(damaged) + " cannot take files" +
           (refusal ? ": " + std::system_category().message(refusal) : std::string()) + ")";
}

std::string keptAsText(const std::u16string& keptAs)
{
    return platform::PathFromWide(keptAs) + whyNotInDamagedFolder(keptAs);
}

// What becomes of the damaged file once a save can be written in its place.
std::string writtenOnceTheFolderTakesFiles(const std::u16string& path)
{
    // The folder named in the sentence is whatever SetAsideFolder returns for this save path.
    const std::u16string folder = SetAsideFolder(path);
    return "is written in its place once the folder takes files again; the damaged one is then kept in " +
           keptAsText(folder) + ".";
}

std::string playerCalled(const std::u16string& name)
{
    // An empty name gives "a player"; the name "Ann" gives the player "Ann", in quotes.
    return name.empty() ? std::string("a player") : "the player \"" + platform::PathFromWide(name) + "\"";
}

} // namespace

void TellSaveRestored(const std::u16string& path, const std::string& reason, const std::u16string& keptAs)
{
    // The reason follows the path with only a space between them, so it must read as a clause,
    // such as "is cut short".
    tellDamagedSave("The last save could not be read: " + platform::PathFromWide(path) + " " + reason +
         ". The save before it is restored; the damaged one is kept as " + keptAsText(keptAs) + ".");
}

void TellSaveStartedAnew(const std::u16string& path, const std::string& reason, const std::u16string& keptAs)
{
    tellDamagedSave("A save could not be read: " + platform::PathFromWide(path) + " " + reason +
         ", and there is no earlier save of it. That part of the game starts anew; the damaged one is kept as " +
         keptAsText(keptAs) + ".");
}

void TellSavePlayedFromBackup(const std::u16string& path, const std::string& reason)
{
    // The sentence ends with the text from writtenOnceTheFolderTakesFiles, which closes with its
    // own full stop.
    tellDamagedSave("The last save could not be read: " + platform::PathFromWide(path) + " " + reason +
                    ". The game goes on from the save before it, which " + writtenOnceTheFolderTakesFiles(path));
}

void TellSaveStartedAnewInPlace(const std::u16string& path, const std::string& reason)
{
    // Unlike TellSaveStartedAnew, this text has no kept-as part, because the damaged file is still
    // at its own name.
    tellDamagedSave("A save could not be read: " + platform::PathFromWide(path) + " " + reason +
                    ", and there is no earlier save of it. That part of the game starts anew and " +
                    writtenOnceTheFolderTakesFiles(path));
}

void TellMissingSaveRestored(const std::u16string& path)
{
    tellDamagedSave("The last save could not be found: " + platform::PathFromWide(path) +
                    " is missing. The save before it is restored.");
}

void TellMissingSavePlayedFromBackup(const std::u16string& path)
{
    // A missing file leaves nothing to set aside, so this sentence names no folder.
    tellDamagedSave("The last save could not be found: " + platform::PathFromWide(path) +
                    " is missing. The game goes on from the save before it, which is written in its place once the "
                    "folder takes files again.");
}

void TellUnreadableSaveLeft(const std::u16string& path, const std::string& reason, bool fromBackup)
{
    // fromBackup only chooses the middle clause; the rest of the sentence is the same either way.
    tellDamagedSave("A save cannot be read: " + platform::PathFromWide(path) + " " + reason +
                    ". It is left where it is, and " +
                    (fromBackup ? "the game goes on from the save before it" : "that part of the game starts anew") +
                    " for this run only: nothing is written over it.");
}

void TellPlayerNotChosen(const std::u16string& name, const std::u16string& path, const std::string& reason)
{
    // Nothing is set aside here, so this text has no kept-as part.
    tellDamagedSave("The saves of " + playerCalled(name) + " could not be read: " + platform::PathFromWide(path) + " " +
                    reason + ". The player is not chosen; nothing is changed.");
}

void TellPlayerSetAside(const PlayerSetAside& player)
{
    const std::string who = playerCalled(player.name);
    // An empty backupReason stands for no backup, and then the backup path is not shown.
    const std::string backup = player.backupReason.empty()
                                   ? std::string("there is no earlier save of it")
                                   : "its backup " + platform::PathFromWide(player.backup) + " " + player.backupReason;
    // keptIn goes through keptAsText, so a folder outside the damaged folder also gets its reason.
    tellDamagedSave("The saves of " + who + " could not be read: " + platform::PathFromWide(player.path) + " " +
                    player.reason + ", and " + backup +
                    ". The player is taken off the list of players; the files are kept in " + keptAsText(player.keptIn) +
                    ".");
}

} // namespace Zuvo
