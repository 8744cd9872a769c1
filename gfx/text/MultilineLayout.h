#pragma once
// Breaks a text into lines inside a box and then draws, measures or hit-tests it line by line,
// through the KTextFace operations only, so it serves every face. Paragraphs end at line feeds;
// lines break at spaces, between any two characters once East Asian text was met, and never leave a
// pre-end character (closing punctuation) alone at the start of a line.

#include "gfx/TextEncoding.h"
#include "gfx/text/KTextFace.h"

#include <string>

// What a layout does with each line.
enum KMultilineKind : int {
    kMultilineHeight = 0,
    kMultilineDraw = 1,
    kMultilineClippedDraw = 2,
    kMultilineCharRect = 3,
    kMultilineHitTest = 4,
    kMultilineWidth = 5,
};

// Paragraph characters the layout keeps; the rest of a longer paragraph is dropped.
constexpr int kMaxParagraphChars = 4094;

struct KMultilineRequest {
    TextEncoding encoding = EncodingWide;
    const void* text = nullptr;
    float x1 = 0;
    float y = 0;
    float x2 = 0;
    float bottom = 0;
    int style = kTextStyleLeft;
    int scrollX = 0;
    int scrollY = 0;
    float spacing = 0;
    float lineHeight = 0;
    float lineSpacing = 0;
    int kind = kMultilineHeight;
    // In: the caret character (clipped draw) or the character sought (rectangle). Out: the
    // character hit (hit test), left alone when no line lies at the query's y.
    long index = -1;
    KTextCaretCallback callback = nullptr;
    void* callbackData = nullptr;
    // Out: the character rectangle, x as drawn and y from the box's top. In for the hit test: the
    // query point, in rectX1 and rectTop.
    float rectX1 = 0;
    float rectTop = 0;
    float rectX2 = 0;
    float rectBottom = 0;
    bool found = false;
};

// The widest line for kMultilineWidth, 0 for the hit test, otherwise the y below the last line
// (the last line's spacing not counted). Leaves the face's space width at 0.
float layoutMultilineText(KTextFace& face, KMultilineRequest& request);

// The pre-end characters, each UTF-16 unit one character; an empty text turns the rule off.
void setPreEndSymbols(const std::u16string& symbols);
// The pre-end characters in force, in table order.
std::u16string preEndSymbols();
// Reads the table from an XML file whose "PreEnd" element lists the characters (the last such
// element wins). A missing or unreadable file leaves the rule off; false then.
bool loadPreEndSymbols(const std::u16string& path);
