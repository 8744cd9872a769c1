/*
 * Starts a private Xvfb server in a forked child, which reports its display number through a pipe,
 * and points DISPLAY at it once per process. The other helpers run xdotool, xwininfo and xprop
 * through the shell and parse their text output. Each helper except FindWindowPlace first calls
 * UsePrivateDisplay, so the server is running before any command reaches the display.
 * FindWindowPlace instead takes the display by name.
 */
#include "tests/support/PrivateDisplay.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <utility>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {
namespace {

// What a shell command printed on its standard output.
std::string CommandOutput(const std::string& command)
{
    // The command runs through the shell, so callers quote its arguments themselves.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return "";
    std::string output;
    char buffer[4096];
    // fread returns 0 at end of output, or on a read error, and that ends the loop.
    for (size_t read = 0; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, read);
    // A nonzero exit status throws away everything read, so a failing command looks the same as
    // one that could not be started.
    return pclose(pipe) == 0 ? output : "";
}

// The window xwininfo names ("Window id: 0x..."), by its decimal id; empty when it names none.
std::string NamedWindow(const std::string& xwininfoOutput)
{
    const size_t start = xwininfoOutput.find("Window id: 0x");
    // Adding 11 skips "Window id: ", so stoul starts at "0x", accepts that prefix in base 16 and
    // stops at the first character that is not hex. For example, "Window id: 0x1a00005 ..." gives
    // "27262981".
    return start == std::string::npos ? "" : std::to_string(std::stoul(xwininfoOutput.substr(start + 11), nullptr, 16));
}

} // namespace

XServer::XServer(int width, int height)
{
    // Xvfb's screen spec is width x height x depth, for example "1920x1080x24".
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // The child's server writes its display number into channel[1], and the parent reads it from
    // channel[0].
    int channel[2];
    if (pipe(channel) != 0)
        return;
    const pid_t child = fork();
    // If the fork fails, pid_ stays -1 and name_ stays empty, so name() reports that no server
    // started.
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return;
    }
    if (child == 0) {
        // The server ends with the test process that started it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(channel[0]);
        const std::string fd = std::to_string(channel[1]);
        // With -displayfd, Xvfb picks a free display number and writes it, followed by a newline,
        // to that descriptor. With -noreset, the server does not reset when its last client
        // disconnects.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        // If exec fails, the child exits at once without running any of the parent's code. Its
        // write end then closes, and the parent reads end of file with no number.
        _exit(127);
    }
    // The parent must close its own copy of the write end. Otherwise the read below would never
    // see end of file when the child fails before writing.
    close(channel[1]);
    std::string number;
    char c = 0;
    // This reads one byte at a time up to the newline. For example, "5\n" gives "5" and so the
    // name ":5".
    while (read(channel[0], &c, 1) == 1 && c != '\n')
        number.push_back(c);
    close(channel[0]);
    // pid_ is set before the check, so stop() can still kill and reap a child that reported no
    // number.
    pid_ = child;
    if (number.empty())
        stop();
    else
        name_ = ":" + number;
}

XServer::~XServer()
{
    stop();
}

void XServer::stop()
{
    // This guard lets stop() run more than once, for example explicitly and then again from the
    // destructor.
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    // waitpid reaps the child so it does not stay behind as a zombie.
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    name_.clear();
}

std::string UsePrivateDisplay()
{
    // Never stopped: the server ends with the test process.
    static XServer* server = new XServer();
    // The lambda runs only on the first call. DISPLAY is replaced only when the server started;
    // otherwise the value already in the environment, or an empty string, is returned.
    static const std::string display = [] {
        if (!server->name().empty())
            setenv("DISPLAY", server->name().c_str(), 1);
        const char* current = std::getenv("DISPLAY");
        return std::string(current ? current : "");
    }();
    return display;
}

bool RunXdotool(const std::string& arguments)
{
    UsePrivateDisplay();
    // Output is discarded, and system's result is zero only when xdotool exited with status 0.
    const std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

std::string XdotoolOutput(const std::string& arguments)
{
    UsePrivateDisplay();
    std::string output = CommandOutput("xdotool " + arguments + " 2>/dev/null");
    // Strips every trailing newline and carriage return, not just the last one.
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r'))
        output.pop_back();
    return output;
}

std::vector<std::string> TopLevelWindowsTopFirst()
{
    UsePrivateDisplay();
    // xwininfo lists the root's children from the top of the stack down, by hexadecimal ids.
    std::istringstream lines(CommandOutput("xwininfo -root -children 2>/dev/null"));
    std::vector<std::string> windows;
    for (std::string line; std::getline(lines, line);) {
        const size_t start = line.find("0x");
        // Only lines whose first non-space text is "0x" are child windows. The header lines, which
        // begin with words, are skipped.
        if (start == std::string::npos || line.find_first_not_of(' ') != start)
            continue;
        // The hex id becomes a decimal string, the form in which xdotool names windows.
        windows.push_back(std::to_string(std::stoul(line.substr(start), nullptr, 16)));
    }
    return windows;
}

bool WindowTitledExists(const std::string& title)
{
    return !WindowTitled(title).empty();
}

std::string WindowTitled(const std::string& title)
{
    UsePrivateDisplay();
    // xwininfo fails when no window has the title; else it names the window by a hexadecimal id.
    return NamedWindow(CommandOutput("xwininfo -name '" + title + "' 2>/dev/null"));
}

std::optional<WindowPlace> FindWindowPlace(const std::string& display, const std::string& title)
{
    // This queries the named display directly rather than DISPLAY, so it does not start the
    // private server.
    std::istringstream lines(CommandOutput("xwininfo -display '" + display + "' -name '" + title + "' 2>/dev/null"));
    WindowPlace place;
    // Stays false when xwininfo failed or printed nothing, and also for an unmapped window; either
    // way the result is nullopt.
    bool viewable = false;
    const std::pair<const char*, int*> fields[] = {{"Absolute upper-left X:", &place.x},
                                                   {"Absolute upper-left Y:", &place.y},
                                                   {"Width:", &place.width},
                                                   {"Height:", &place.height}};
    for (std::string line; std::getline(lines, line);) {
        viewable = viewable || line.find("Map State: IsViewable") != std::string::npos;
        // The first line that names a window sets the id, and later lines leave it unchanged.
        if (place.window.empty())
            place.window = NamedWindow(line);
        for (const auto& [label, value] : fields)
            if (const size_t at = line.find(label); at != std::string::npos)
                *value = std::stoi(line.substr(at + std::string(label).size()));
    }
    if (!viewable)
        return std::nullopt;
    return place;
}

std::string FindGameWindow()
{
    // The title without its apostrophe, which would end the shell's quoting.
    const std::string found = XdotoolOutput("search --onlyvisible --name 'Quintarra: Lumbrisk Collector'");
    // When several windows match, only the first id is kept.
    return found.substr(0, found.find('\n'));
}

std::vector<uint32_t> ReadWindowIcon(const std::string& windowName)
{
    UsePrivateDisplay();
    // Plain numbers rather than xprop's drawing of the icon.
    const std::string output =
        CommandOutput("xprop -notype -name '" + windowName + "' -f _NET_WM_ICON 32c _NET_WM_ICON 2>/dev/null");
    std::vector<uint32_t> words;
    // The icon's numbers follow " = ". When xprop failed or reported no icon, the result is an
    // empty vector.
    const size_t equals = output.find(" = ");
    if (equals == std::string::npos)
        return words;
    const char* cursor = output.c_str() + equals + 3;
    char* end = nullptr;
    // The loop ends when strtoul finds no further number, that is, when end equals cursor. The ",
    // " separators between numbers are skipped. For example, "= 16, 16, 0" gives 16, 16, 0.
    for (unsigned long value = std::strtoul(cursor, &end, 10); end != cursor; value = std::strtoul(cursor, &end, 10)) {
        words.push_back(static_cast<uint32_t>(value));
        cursor = end;
        while (*cursor == ',' || *cursor == ' ')
            ++cursor;
    }
    return words;
}

} // namespace testsupport
