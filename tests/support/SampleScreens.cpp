/*
 * tryFor takes a picture of the window every 20 ms until one has the logical screen's size and
 * passes the test, or until time runs out. last_ keeps the final picture so describeLast can
 * report it in failure messages.
 */
#include "tests/support/SampleScreens.h"

#include <sstream>
#include <thread>

namespace testsupport {

WindowPicture ScreenWatch::tryFor(const std::string& name, std::chrono::milliseconds limit, const Test& test)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    // The do-while takes at least one picture, even when the limit is zero.
    do {
        last_ = WindowPicture::Take(window_, game_.homeFile(name + ".xwd"));
        if (last_.width() == kSampleScreenWidth && last_.height() == kSampleScreenHeight && test(last_))
            return last_;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < end);
    // On timeout the result is an empty picture, while last_ still holds the last one taken.
    return WindowPicture();
}

std::string ScreenWatch::describeLast() const
{
    std::ostringstream out;
    out << "last picture " << last_.width() << "x" << last_.height();
    // Colours are read only when the size matches, since the probe points may lie outside a
    // smaller picture.
    if (last_.width() == kSampleScreenWidth && last_.height() == kSampleScreenHeight)
        out << ", probe " << ProbeColour(last_) << ", middle " << MiddleColour(last_);
    return out.str();
}

} // namespace testsupport
