#pragma once
// What the box program needs to know before SDL draws its box on X11: how wide a text is drawn in
// the X core font set that SDL's box draws with, and how wide the screen is that SDL centres a box
// on when the program has no window of its own (the default screen of the display named by
// DISPLAY). Part of the box program alone, which links the X library.

#include <string_view>

namespace platform::messageboxprogram {

class BoxFont {
public:
    // Opens the display and the font set; where either fails the font is not usable.
    BoxFont();
    ~BoxFont();
    BoxFont(const BoxFont&) = delete;
    BoxFont& operator=(const BoxFont&) = delete;

    bool usable() const { return fontSet_ != nullptr; }
    int screenWidth() const { return screenWidth_; }
    // The width of UTF-8 text as the box lays it out (the logical extent).
    int widthOf(std::string_view text) const;

private:
    void* display_ = nullptr;
    void* fontSet_ = nullptr;
    int screenWidth_ = 0;
};

} // namespace platform::messageboxprogram
