#pragma once
// The walkthrough script format (docs/WALKTHROUGHS.md): one step per line, a command and its
// arguments separated by blanks; "#" starts a comment; blank lines are skipped. The parser checks
// every command and its arguments before anything runs.

#include <string>
#include <vector>

namespace testsupport {

// The word before the script line of a moment that `leave games of` names as one of a game not begun.
inline constexpr char kUnbegunMoment[] = "unbegun";

struct WalkthroughStep {
    int line = 0;
    // The line as written, without its comment.
    std::string text;
    std::string command;
    std::vector<std::string> arguments;
};

// False with "line N: what is wrong" for the first unknown command or wrong arguments.
bool ParseWalkthrough(const std::string& script, std::vector<WalkthroughStep>& steps, std::string& error);

// True for a step that only looks at the screen: a screenshot, or a check of what the player sees
// (the pixels, the cursor, where the hint points), which draws without game time and changes nothing
// in the game.
bool OnlyLooks(const WalkthroughStep& step);

// True when a step makes the per-user folder unwritable (`user-folder`), which needs a mount
// namespace of the process's own (UserFolderMount.h).
bool MountsUserFolder(const std::vector<WalkthroughStep>& steps);

// The script whose per-user folder the walkthrough starts on (`start after <script>`); empty for
// any other start.
std::string StartsAfter(const std::vector<WalkthroughStep>& steps);
// The scripts on whose per-user folders the game starts again later in the walkthrough (`resume
// <script>`), in order.
std::vector<std::string> Resumes(const std::vector<WalkthroughStep>& steps);
// The scripts whose games left open the walkthrough leaves again (`leave games of <script>`), in
// order.
std::vector<std::string> LeavesGamesOf(const std::vector<WalkthroughStep>& steps);

} // namespace testsupport
