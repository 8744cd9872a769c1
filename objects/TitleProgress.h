#pragma once
// The progress of a long development pass (compiling vertex animations) shown in the game window's
// title bar: the title with " starting...", then each item with its share done, then " complete!".

#include <string>

namespace Zuvo {

class TitleProgress {
public:
    TitleProgress() = default;
    // A display that was started and not finished finishes.
    ~TitleProgress();
    TitleProgress(const TitleProgress&) = delete;
    TitleProgress& operator=(const TitleProgress&) = delete;

    // Leaves full screen (unless the windowed mode is locked) so that the title bar can be seen.
    void Start(const std::string& title);
    // "<title> <percent>% (<index>/<count>) <item>", the percentage truncated.
    void Step(const std::string& item, int index, int count);
    void Finish();

    bool IsFinished() const { return finished_; }

private:
    // To the title of the application's window, when there is one.
    static void ShowText(const std::string& text);

    std::string title_;
    bool finished_ = true;
};

} // namespace Zuvo
