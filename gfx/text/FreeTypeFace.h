#pragma once
// One outline font opened with FreeType from a stream over the program's resource files, at one
// character size, handing out rendered glyph bitmaps.

#include <cstdint>
#include <memory>

class FreeTypeFace {
public:
    // The resolution character sizes are set at.
    static constexpr unsigned kDotsPerInch = 96;
    static constexpr int kDefaultPoints = 12;

    struct Bitmap {
        int width = 0;
        int rows = 0;
        // Bytes from one row to the next, negative when the rows run upwards in memory.
        int pitch = 0;
        // One bit per pixel, most significant first; otherwise one grey byte per pixel.
        bool mono = false;
        const unsigned char* buffer = nullptr;
        int left = 0;
        int top = 0;
        // Whole pixels.
        int advance = 0;

        // Coverage 0 to 255 of a pixel.
        unsigned coverage(int x, int y) const;
    };

    FreeTypeFace();
    ~FreeTypeFace();
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;

    // Closes what was open, then opens the file through the resource layer; false leaves no face.
    bool open(const char* path);
    void close();
    bool isOpen() const;

    // Whole points, at least one; false when FreeType refused, the previous size staying.
    bool setCharSize(int points);
    // Size metrics in whole pixels; 0 without a face or a size.
    int height() const;
    int ascender() const;

    // Renders the character's glyph (the font's missing-glyph box when it has none), placed with
    // light hinting or drawn with normal hinting. The bitmap is valid until the next load.
    bool loadGlyph(uint32_t code, bool lightHinting, Bitmap& bitmap);

private:
    struct State;
    std::unique_ptr<State> state_;
};
