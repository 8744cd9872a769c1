#pragma once
// A one-line text entry field: a text object that takes the characters typed in its scene (only
// those its font has, never "|", up to a maximum length), deletes with backspace and shrinks its
// font so that the text stays inside its box.
//
// Stand-in until the play interface's text field is built: the field as the players' name entry
// needs it, without the blinking caret object and without caret moves by arrow keys (which never
// reach it in this game). The interface is the field's own.

#include "objects/Text.h"

#include <string>

namespace Zuvo {

class SimpleTextEdit : public Text {
public:
    static constexpr char16_t kBackspace = 8;
    static constexpr char16_t kDelete = 127;
    static constexpr char16_t kCaretCharacter = u'|';

    // Added to the scene on the GUI layer and registered for the scene's keys.
    SimpleTextEdit(ZuvoScene* owner, int gui, const std::u16string& fontId, float fontSize, float minFontSize,
                   int maxLength, const std::u16string& initialText);

    void OnKeyChar(char16_t ch) override;

    // The largest size from the base size down, in steps of 0.5, at which the text fits the box; the
    // steps stop once the size is no longer above the minimum.
    void FitFont();
    void InsertChar(char16_t ch);
    void DeleteBeforeCaret();
    void ClampCaret();
    std::u16string TextBeforeCaret() const;
    std::u16string TextAfterCaret() const;

    float baseFontSize;
    float minFontSize;
    int maxLength;
    int caret;
};

// True for an empty text and for a text of spaces only.
bool IsTextBlank(const Text* text);

} // namespace Zuvo
