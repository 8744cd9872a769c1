/*
 * Only the first batch made becomes the open one. Nested batches leave it alone and their
 * destructors return at once, so every gathered box waits for the outermost batch to end.
 */
#include "app/MessageBoxBatch.h"

#include "app/KMiscTools.h"
#include "platform/PathResolver.h"

#include <algorithm>

namespace Zuvo {
namespace {

constexpr char kListCaption[] = "Error";

// Boxes are shown on the main thread only.
MessageBoxBatch* openBatch = nullptr;

} // namespace

MessageBoxBatch::MessageBoxBatch()
{
    if (!openBatch)
        openBatch = this;
}

MessageBoxBatch::~MessageBoxBatch()
{
    if (openBatch != this)
        return;
    openBatch = nullptr;
    if (boxes_.empty())
        return;
    std::string list;
    // Example: the texts "a" and "b" become "a\nb" under the caption "Error".
    for (const Box& box : boxes_)
        list += (list.empty() ? "" : "\n") + box.text;
    const std::string& caption = boxes_.size() == 1 ? boxes_[0].caption : std::string(kListCaption);
    KMiscTools::messageBoxW(platform::WideFromPath(caption).c_str(), platform::WideFromPath(list).c_str());
}

bool MessageBoxBatch::Gather(const std::string& caption, const std::string& text)
{
    if (!openBatch)
        return false;
    std::vector<Box>& boxes = openBatch->boxes_;
    // A text already gathered is dropped even under another caption, so the first caption stays.
    if (std::none_of(boxes.begin(), boxes.end(), [&](const Box& box) { return box.text == text; }))
        boxes.push_back({caption, text});
    return true;
}

} // namespace Zuvo
