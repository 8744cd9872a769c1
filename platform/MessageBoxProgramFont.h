#pragma once
// What the box program needs to know before SDL draws its box on X11: how wide and how high a text
// is drawn in the X core font set that SDL's box draws with, and how large the screen is that SDL
// centres a box on when the program has no window of its own (the default screen of the display
// named by DISPLAY). Part of the box program alone, which links the X library.

#include <string_view>

namespace platform::messageboxprogram {

// The font set SDL's X11 message box asks for.
inline constexpr char kBoxFontPattern[] = "-*-*-medium-r-normal--*-120-*-*-*-*-*-*";

class BoxFont {
public:
    // Opens the display and the font set; where either fails the font is not usable.
    BoxFont();
    ~BoxFont();
    BoxFont(const BoxFont&) = delete;
    BoxFont& operator=(const BoxFont&) = delete;

    bool usable() const { return fontSet_ != nullptr; }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    // The width and the height of UTF-8 text as the box lays it out (the logical extent): the
    // height is that of the tallest font its characters are drawn in.
    int widthOf(std::string_view text) const;
    int heightOf(std::string_view text) const;

private:
    void* display_ = nullptr;
    void* fontSet_ = nullptr;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
};

} // namespace platform::messageboxprogram
