/*
 * Provides the engine's system services from file-level state and one static KMiscTools object,
 * whose constructor runs initialize at program start. initialize logs the system description,
 * starts the clock through initTimer, derives the program folder from the executable path and
 * installs the direct file-system archive into KResource. The object's destructor calls
 * KResource::cleanup at program end. Message boxes go first to the batch gatherer, then to the
 * platform box, and finally to the log. Folder walks sort the platform listing without regard to
 * ASCII case and put "." and ".." first.
 */
#include "app/KMiscTools.h"

#include "app/KInput.h"
#include "app/KResource.h"
#include "app/KResourceArchiveDirect.h"
#include "app/Log.h"
#include "app/MessageBoxBatch.h"
#include "app/TextTools.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/MessageBoxService.h"
#include "platform/PathResolver.h"
#include "platform/SystemInfo.h"
#include "render/KWindow.h"

#include <algorithm>
#include <vector>

namespace {

constexpr size_t kMaxDescriptionChars = 255;
constexpr size_t kMaxVersionNameChars = 259;

struct SystemState {
    // These flags make initialize and initTimer run only once each, however often they are called.
    bool setUp = false;
    bool timerSetUp = false;
    std::string description;
    std::string programFolder;
    std::u16string programFolderW;
};

SystemState systemState;

// Only ASCII letters are lowered; every other byte, including each byte of a UTF-8 sequence,
// compares by its raw value.
unsigned char lowerByte(char c)
{
    unsigned char byte = static_cast<unsigned char>(c);
    return (byte >= 'A' && byte <= 'Z') ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

// Orders by case-folded name, then breaks ties case-sensitively so that the order is total.
// "README" and "readme" fold alike, and "README" then comes first because 'R' < 'r'.
bool nameBefore(const platform::FolderEntry& a, const platform::FolderEntry& b)
{
    auto lowerBefore = [](char x, char y) { return lowerByte(x) < lowerByte(y); };
    if (std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(), lowerBefore))
        return true;
    if (std::lexicographical_compare(b.name.begin(), b.name.end(), a.name.begin(), a.name.end(), lowerBefore))
        return false;
    return a.name < b.name;
}

// "." and ".." first, as the game's folder scans expect, then the names in a fixed order so that
// every file system lists a folder alike. False when the folder cannot be read.
bool listFolder(const std::string& folder, std::vector<platform::FolderEntry>& entries)
{
    if (!platform::ListFolder(folder, entries))
        return false;
    std::sort(entries.begin(), entries.end(), nameBefore);
    // Added after the sort, so they stay at the front whatever the sort does.
    entries.insert(entries.begin(), {{".", true}, {"..", true}});
    return true;
}

// Narrow engine text holds one character per byte.
std::string utf8FromNarrow(const char* text)
{
    return platform::PathFromWide(Zuvo::WidenString(text));
}

// The box must be seen and answered over a full-screen game: the window leaves full screen until its
// next flip, and a cursor the game hid is shown for as long as the box is up.
void showBox(const std::string& caption, const std::string& text)
{
    // When the batch takes the message, no box is shown and nothing else happens.
    if (Zuvo::MessageBoxBatch::Gather(caption, text))
        return;
    // The hidden state is read before showing, so that the cursor is hidden again only if it was
    // hidden before.
    const bool cursorWasHidden = KInput::isCursorHidden();
    if (cursorWasHidden)
        KInput::showCursor();
    if (KWindow* window = getCurrentKWindow())
        window->leaveFullScreen();
    // A box the platform cannot show is logged instead.
    if (!platform::MessageBoxService::show(caption, text))
        logMessage("System: message box: %s: %s", caption.c_str(), text.c_str());
    if (cursorWasHidden)
        KInput::hideCursor();
}

// Built when the program starts, before the application object.
KMiscTools systemTools;

} // namespace

KMiscTools::KMiscTools()
{
    initialize();
}

KMiscTools::~KMiscTools()
{
    KResource::cleanup();
}

void KMiscTools::initialize()
{
    // Set before any work, so a later call, such as the constructor's after an explicit call,
    // returns at once.
    if (systemState.setUp)
        return;
    systemState.setUp = true;

    platform::SystemName name = platform::QuerySystemName();
    systemState.description = name.system + " " + name.release + " (" + name.machine + ")";
    // Truncated to kMaxDescriptionChars bytes.
    systemState.description.resize(std::min(systemState.description.size(), kMaxDescriptionChars));
    logMessage("System: running on %s", systemState.description.c_str());

    initTimer();

    std::string program = platform::ExecutablePath();
    size_t separator = program.find_last_of('/');
    // Example: "/opt/game/bin/run" gives "/opt/game/bin"; a path with no '/' gives an empty
    // folder.
    systemState.programFolder = separator == std::string::npos ? std::string() : program.substr(0, separator);
    systemState.programFolderW = platform::WideFromPath(systemState.programFolder);
    logMessage("System: data path is %s", systemState.programFolder.c_str());

    KResource::setFileSystemArchive(new KResourceArchiveDirect);
}

void KMiscTools::initTimer()
{
    if (systemState.timerSetUp)
        return;
    systemState.timerSetUp = true;
    // The first reading starts the clock, so the engine's milliseconds begin near 0 at start-up.
    platform::CurrentClock().milliseconds();
    logMessage("System: using high-performance counter");
    // The main thread is left on every processor it may use; only the mask is reported.
    logMessage("System: cpu mask is 0x%X", static_cast<unsigned>(platform::CurrentThreadCpuMask() & 0xFFFFFFFFu));
}

uint32_t KMiscTools::getMilliseconds()
{
    return platform::CurrentClock().milliseconds();
}

void KMiscTools::messageBox(const char* caption, const char* text)
{
    // A null caption or text is shown as empty.
    showBox(utf8FromNarrow(caption ? caption : ""), utf8FromNarrow(text ? text : ""));
}

void KMiscTools::messageBoxW(const char16_t* caption, const char16_t* text)
{
    showBox(platform::PathFromWide(caption ? caption : u""), platform::PathFromWide(text ? text : u""));
}

void KMiscTools::enumerateFolder(const char* folder, KFolderCallback callback)
{
    if (!folder || !callback)
        return;
    std::vector<platform::FolderEntry> entries;
    if (!listFolder(folder, entries))
        return;
    // The narrow walk always passes null as the callback's user value and stops at the first
    // false.
    for (const platform::FolderEntry& entry : entries)
        if (!callback(entry.name.c_str(), entry.isFolder, nullptr))
            return;
}

void KMiscTools::enumerateFolderW(const char16_t* folder, KFolderCallbackW callback, void* user)
{
    if (!folder || !callback)
        return;
    std::vector<platform::FolderEntry> entries;
    if (!listFolder(platform::PathFromWide(folder), entries))
        return;
    for (const platform::FolderEntry& entry : entries)
        if (!callback(platform::WideFromPath(entry.name).c_str(), entry.isFolder, user))
            return;
}

int KMiscTools::toBackslashes(std::u16string& path)
{
    std::replace(path.begin(), path.end(), u'/', u'\\');
    // The replacement is one for one, so the returned length is the length the path had before.
    return static_cast<int>(path.size());
}

const std::string& KMiscTools::getSystemDescription()
{
    return systemState.description;
}

const std::string& KMiscTools::getProgramFolder()
{
    return systemState.programFolder;
}

const std::u16string& KMiscTools::getProgramFolderW()
{
    return systemState.programFolderW;
}

// Example: major 5, minor 1 and "Service Pack 3" give "Windows XP Service Pack 3". An unlisted
// major gives "Windows", and major 6 with a minor above 1 gives "Windows Vista".
std::string KMiscTools::nameWindowsVersion(int major, int minor, bool workstation, const std::string& servicePack)
{
    std::string name = "Windows";
    if (major == 4)
        name = minor == 0 ? "Windows 95" : minor == 90 ? "Windows ME" : "Windows 98";
    else if (major == 5)
        name = minor == 0 ? "Windows 2000" : minor == 2 ? "Windows Server 2003" : "Windows XP";
    else if (major == 6 && minor == 0)
        name = workstation ? "Windows Vista" : "Windows Server 2008";
    else if (major == 6 && minor == 1)
        name = workstation ? "Windows 7" : "Windows Server 2008 RC2";
    else if (major == 6)
        name = "Windows Vista";
    if (!servicePack.empty())
        name += " " + servicePack;
    // The result, service-pack text included, is cut to kMaxVersionNameChars bytes.
    name.resize(std::min(name.size(), kMaxVersionNameChars));
    return name;
}
