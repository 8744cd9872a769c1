#include "tests/support/PrivateDisplay.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {
namespace {

std::string startServer()
{
    int channel[2];
    if (pipe(channel) != 0)
        return "";
    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return "";
    }
    if (child == 0) {
        // The server ends with the test process that started it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(channel[0]);
        const std::string fd = std::to_string(channel[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(channel[1]);
    std::string number;
    char c = 0;
    while (read(channel[0], &c, 1) == 1 && c != '\n')
        number.push_back(c);
    close(channel[0]);
    if (number.empty()) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        return "";
    }
    return ":" + number;
}

} // namespace

std::string UsePrivateDisplay()
{
    static const std::string display = [] {
        const std::string started = startServer();
        if (!started.empty())
            setenv("DISPLAY", started.c_str(), 1);
        const char* current = std::getenv("DISPLAY");
        return std::string(current ? current : "");
    }();
    return display;
}

bool RunXdotool(const std::string& arguments)
{
    UsePrivateDisplay();
    const std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

std::string FindGameWindow()
{
    UsePrivateDisplay();
    // The title without its apostrophe, which would end the shell's quoting.
    const std::string command = "xdotool search --onlyvisible --name 'Quintarra: Lumbrisk Collector' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return "";
    char line[64] = {};
    const bool found = std::fgets(line, sizeof line, pipe) != nullptr;
    pclose(pipe);
    std::string id = found ? line : "";
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r'))
        id.pop_back();
    return id;
}

std::vector<uint32_t> ReadWindowIcon(const std::string& windowName)
{
    UsePrivateDisplay();
    // Plain numbers rather than xprop's drawing of the icon.
    const std::string command =
        "xprop -notype -name '" + windowName + "' -f _NET_WM_ICON 32c _NET_WM_ICON 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {};
    std::string output;
    char buffer[4096];
    for (size_t read = 0; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, read);
    pclose(pipe);
    std::vector<uint32_t> words;
    const size_t equals = output.find(" = ");
    if (equals == std::string::npos)
        return words;
    const char* cursor = output.c_str() + equals + 3;
    char* end = nullptr;
    for (unsigned long value = std::strtoul(cursor, &end, 10); end != cursor; value = std::strtoul(cursor, &end, 10)) {
        words.push_back(static_cast<uint32_t>(value));
        cursor = end;
        while (*cursor == ',' || *cursor == ' ')
            ++cursor;
    }
    return words;
}

} // namespace testsupport
