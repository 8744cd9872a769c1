#pragma once
// The message boxes of one piece of work (a scene being built, a close-up being opened), shown as
// one box when the work is done: a scene folder cut short makes one box that lists what is wrong
// with it, not one box for each of its pictures in a row. Batches nest; the outermost shows.

#include <string>
#include <vector>

namespace Zuvo {

class MessageBoxBatch {
public:
    MessageBoxBatch();
    // The same text comes once. One box gathered is shown as it came; several as one box captioned
    // "Error" that lists their texts in the order they came.
    ~MessageBoxBatch();
    MessageBoxBatch(const MessageBoxBatch&) = delete;
    MessageBoxBatch& operator=(const MessageBoxBatch&) = delete;

    // Keeps the box for the open batch; false when no batch is open. Caption and text are UTF-8.
    static bool Gather(const std::string& caption, const std::string& text);

private:
    struct Box {
        std::string caption;
        std::string text;
    };

    std::vector<Box> boxes_;
};

} // namespace Zuvo
