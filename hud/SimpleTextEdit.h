#pragma once
// A one-line text entry field: a text object that takes the characters typed in its scene (only
// those its font has, never "|", up to a maximum length), keeps a caret with a blinking caret mark,
// deletes before the caret with backspace and shrinks its font so that the text stays inside its box.

#include "objects/Text.h"

#include <string>

namespace Zuvo {

class SimpleTextEdit : public Text {
public:
    static constexpr char16_t kBackspace = 8;
    static constexpr char16_t kDelete = 127;
    static constexpr char16_t kCaretCharacter = u'|';
    // Engine key indices of the arrow keys the caret follows.
    static constexpr int kKeyLeft = 0;
    static constexpr int kKeyRight = 3;

    // The caret mark: a "|" in the field's font that is shown half of every second, and never while
    // its field is hidden (the name dialog hides the field under its notices).
    class Cursor : public Text {
    public:
        static constexpr float kBlinkSeconds = 0.5f;
        enum : int { kHideTimer = 0, kShowTimer = 1 };

        // Added to the scene on the GUI layer.
        Cursor(ZuvoScene* owner, int gui, const SimpleTextEdit* field);
        void OnTimer(int timerId) override;
        void PrepareDraw() override;
        void Draw(Graphics* g) override;

    private:
        const SimpleTextEdit* field_;
    };

    // Added to the scene on the GUI layer and registered for the scene's keys. The owner then places
    // and sizes the field and fits it again, since this first fit runs with the default size.
    SimpleTextEdit(ZuvoScene* owner, int gui, const std::u16string& fontId, float fontSize, float minFontSize,
                   int maxLength, const std::u16string& initialText);

    void OnKeyChar(char16_t ch) override;
    void OnKeyDown(int key) override;
    // The field's caret mark goes with it.
    void OnRemovedFromScene() override;

    // The largest size from the base size down, in steps of 0.5, at which the text fits the box; the
    // steps stop once the size is no longer above the minimum. Then the caret mark takes the field's
    // size and colour and moves to the caret.
    void FitFont();
    void InsertChar(char16_t ch);
    void DeleteBeforeCaret();
    void MoveCaretLeft();
    void MoveCaretRight();
    void ClampCaret();
    // Just after the last character before the caret, on the centred text.
    void PlaceCursor();
    std::u16string TextBeforeCaret() const;
    std::u16string TextAfterCaret() const;
    Cursor* GetCursor() const { return cursor; }

    Cursor* cursor = nullptr; // owned by the scene
    float baseFontSize;
    float minFontSize;
    int maxLength;
    int caret;
};

// True for an empty text and for a text of spaces only; other white space counts as content.
bool IsTextBlank(const Text* text);

} // namespace Zuvo
