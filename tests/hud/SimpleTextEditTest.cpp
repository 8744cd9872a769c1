// The one-line text field: what it accepts, where its caret stands and how its font shrinks to the
// box; and the blank-name test of the name dialog.

#include "app/TextTools.h"
#include "hud/SimpleTextEdit.h"
#include "platform/MessageBoxService.h"
#include "tests/hud/HudFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using Zuvo::SimpleTextEdit;

constexpr float kBaseSize = 18.0f;
constexpr float kMinimumSize = 9.0f;

class SimpleTextEditTest : public hudtest::HudFixture {
protected:
    // The default width of 1000 leaves the font at full size unless a test narrows the box.
    // FitFont runs after the colour and size are set so that the caret takes both.
    SimpleTextEdit* MakeField(const std::u16string& initial, int maxLength = 12, float width = 1000.0f)
    {
        auto* field =
            new SimpleTextEdit(scene.get(), 2, u"FONT_MINION24", kBaseSize, kMinimumSize, maxLength, initial);
        field->SetColor(62, 42, 15, 255);
        field->SetPos(640.0f, 405.0f);
        field->SetSize(width, 60.0f);
        field->FitFont();
        return field;
    }
    // The text's width in the field's font at the size, measured by a text object of its own.
    float Width(const std::u16string& text, float size)
    {
        // A probe of its own keeps the field's font and text untouched while measuring.
        Zuvo::Text probe(scene.get());
        probe.SetFont(u"FONT_MINION24", size);
        probe.SetText(text);
        return probe.GetDrawnWidth();
    }
    // The caret stands right after the last character before the caret position.
    void ExpectCaretPlaced(const SimpleTextEdit& field)
    {
        // The text is centred on the field's x, so its right edge is x plus half its width. The
        // caret stands that far minus the text after it: for ABC with the caret at 1, that is the
        // width of BC.
        const float expected =
            field.x + Width(field.GetText(), field.sizeY) / 2.0f - Width(field.TextAfterCaret(), field.sizeY);
        EXPECT_NEAR(field.GetCursor()->x, expected, 0.01f) << "caret " << field.caret;
        EXPECT_FLOAT_EQ(field.GetCursor()->y, field.y);
    }
};

TEST_F(SimpleTextEditTest, EditsFollowTheCaret)
{
    struct Step {
        const char* what;
        std::function<void(SimpleTextEdit&)> act;
        std::u16string text;
        int caret;
    };
    // The steps run in order on one field that starts as AB, so each step's text and caret follow
    // from the previous ones. The code 8 acts as backspace, and kDelete also removes the character
    // before the caret. The caret glyph, tab, carriage return and a letter the font lacks are all
    // refused.
    const Step steps[] = {
        {"typed at the end", [](SimpleTextEdit& f) { f.OnKeyChar(u'C'); }, u"ABC", 3},
        {"caret left twice", [](SimpleTextEdit& f) { f.OnKeyDown(SimpleTextEdit::kKeyLeft); f.OnKeyDown(0); }, u"ABC", 1},
        {"typed in the middle", [](SimpleTextEdit& f) { f.OnKeyChar(u'X'); }, u"AXBC", 2},
        {"backspace before the caret", [](SimpleTextEdit& f) { f.OnKeyChar(SimpleTextEdit::kBackspace); }, u"ABC", 1},
        {"delete key deletes backwards too", [](SimpleTextEdit& f) { f.OnKeyChar(SimpleTextEdit::kDelete); }, u"BC", 0},
        {"backspace at the start does nothing", [](SimpleTextEdit& f) { f.OnKeyChar(8); }, u"BC", 0},
        {"caret left stops at the start", [](SimpleTextEdit& f) { f.OnKeyDown(0); }, u"BC", 0},
        {"the caret character is never typed", [](SimpleTextEdit& f) { f.OnKeyChar(u'|'); }, u"BC", 0},
        {"nor a character the font lacks", [](SimpleTextEdit& f) { f.OnKeyChar(u'\t'); f.OnKeyChar(u'\r'); f.OnKeyChar(u'z'); }, u"BC", 0},
        {"caret right stops at the end", [](SimpleTextEdit& f) { for (int i = 0; i < 5; ++i) f.OnKeyDown(SimpleTextEdit::kKeyRight); }, u"BC", 2},
        {"other keys do nothing", [](SimpleTextEdit& f) { f.OnKeyDown(1); f.OnKeyDown(2); }, u"BC", 2},
        {"backspace at the end removes the last", [](SimpleTextEdit& f) { f.OnKeyChar(8); }, u"B", 1},
    };
    SimpleTextEdit* field = MakeField(u"AB");
    EXPECT_EQ(field->caret, 2) << "the caret starts after the initial text";
    for (const Step& step : steps) {
        step.act(*field);
        EXPECT_EQ(field->GetText(), step.text) << step.what;
        EXPECT_EQ(field->caret, step.caret) << step.what;
        ExpectCaretPlaced(*field);
    }
}

// A field whose font's description is damaged is told once, naming the file, and takes the default
// font, in which the player can still type: a first player must be able to give a name.
TEST_F(SimpleTextEditTest, AFieldOnADamagedFontTakesTheDefaultFontAndStillTakesLetters)
{
    // The font file is cut off inside a tag, so parsing reaches the end of the file on its third
    // line.
    program.write("res/fonts/names.xml", "<DovuvFont size=\"24\">\n<FontTable>\n<Char code=\"A\"");
    program.write("res/names.xml", "<ResourceManifest><Resources id=\"names\">\n"
                                   "    <Font id=\"FONT_NAMES\" path=\"fonts/names.xml\"/>\n"
                                   "</Resources></ResourceManifest>\n");
    ASSERT_TRUE(app->GetResourceManager()->ParseResourcesFile(u"res/names.xml")); // under the prefix "res"
    // The recorded boxes are cleared so that only the box this field causes is compared.
    platform::MessageBoxService::clearRecorded();

    auto* field = new SimpleTextEdit(scene.get(), 2, u"FONT_NAMES", kBaseSize, kMinimumSize, 12, u"");
    field->SetSize(1000.0f, 60.0f);
    for (char16_t letter : std::u16string(u"TESS"))
        field->OnKeyChar(letter);
    EXPECT_EQ(field->GetText(), u"TESS");
    EXPECT_EQ(field->font, scene->GetDefaultFont());
    // Exactly one box names the damaged file and the line where parsing failed.
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Error: res/fonts/names.xml: line 3: Unexpected End of File"});
}

TEST_F(SimpleTextEditTest, TheLengthLimitCountsCharactersNotBytes)
{
    SimpleTextEdit* field = MakeField(u"", 12);
    for (int i = 0; i < 13; ++i)
        field->OnKeyChar(u'A');
    EXPECT_EQ(field->GetText(), u"AAAAAAAAAAAA") << "the thirteenth is ignored";
    // Backspace frees one place under the limit of 12, and the next letter takes it.
    field->OnKeyChar(8);
    field->OnKeyChar(u'B');
    EXPECT_EQ(field->GetText(), u"AAAAAAAAAAAB") << "deleting one makes room for one";
}

TEST_F(SimpleTextEditTest, TheFontShrinksInHalfStepsToFitAndStopsAtTheMinimum)
{
    const std::u16string text = u"ABCDEFGH";
    const float full = Width(text, kBaseSize);
    // The boxes range from wider than the text down to a fifth of it. Above the minimum, the size
    // must be the largest half step from 18 that fits; otherwise it must be exactly 9.
    for (float box : {full + 1.0f, full, full - 1.0f, full * 0.7f, full * 0.5f + 0.3f, full * 0.2f}) {
        SimpleTextEdit* field = MakeField(text, 12, box);
        const float size = field->sizeY;
        // Half steps are exact in binary floating point, so the remainder can be compared with 0
        // exactly.
        EXPECT_EQ(std::fmod(kBaseSize - size, 0.5f), 0.0f) << "half steps from the base size";
        EXPECT_FLOAT_EQ(field->GetCursor()->sizeY, size) << "the caret takes the field's size";
        if (size > kMinimumSize) {
            EXPECT_LE(Width(text, size), box) << box;
            if (size < kBaseSize) {
                EXPECT_GT(Width(text, size + 0.5f), box) << "the largest size that fits, " << box;
            }
        } else {
            EXPECT_FLOAT_EQ(size, kMinimumSize) << "no further than the minimum, even overflowing";
        }
        ExpectCaretPlaced(*field);
        field->Remove();
    }
    // A box exactly as wide as the text keeps the base size, because the fit allows equality.
    EXPECT_FLOAT_EQ(MakeField(text, 12, full)->sizeY, kBaseSize);
    EXPECT_LT(MakeField(text, 12, full - 1.0f)->sizeY, kBaseSize);
    // A minimum between two half steps ends up to half a step below it.
    auto* odd = new SimpleTextEdit(scene.get(), 2, u"FONT_MINION24", kBaseSize, 9.2f, 12, text);
    // With a minimum of 9.2 and a 1 px box, the steps go 18, 17.5 … 9.5, 9.0. The first step below
    // 9.2 ends the shrinking at 9.
    odd->SetSize(1.0f, 60.0f);
    odd->FitFont();
    EXPECT_FLOAT_EQ(odd->sizeY, 9.0f);
}

TEST_F(SimpleTextEditTest, TheCaretTakesTheFieldsColourAtEachFitAndBlinks)
{
    // The caret is a text holding "|", 2 wide and as tall as the field. Its colour is copied from
    // the field at the fit.
    SimpleTextEdit* field = MakeField(u"AB");
    SimpleTextEdit::Cursor* cursor = field->GetCursor();
    EXPECT_EQ(cursor->GetText(), u"|");
    EXPECT_EQ(cursor->color, (Zuvo::Color{62, 42, 15, 255}));
    EXPECT_FLOAT_EQ(cursor->height, 60.0f);
    EXPECT_FLOAT_EQ(cursor->width, 2.0f);
    // SetColor alone leaves the caret as it was; typing refits, and that passes the new colour on.
    field->SetColor(10, 20, 30, 40);
    EXPECT_EQ(cursor->color, (Zuvo::Color{62, 42, 15, 255})) << "only a fit passes the colour on";
    field->OnKeyChar(u'C');
    EXPECT_EQ(cursor->color, (Zuvo::Color{10, 20, 30, 40}));

    // The name dialog makes its GUI layer active.
    scene->SetGuiLayerCount(2);
    // The blink runs only once the field's GUI layer is active.
    scene->FlushQueues();
    EXPECT_TRUE(cursor->visible);
    // The caret hides after 0.5 s. A key at 0.51 s does not reset the timer, so it is still hidden
    // at 0.81 s and shows again by 1.03 s.
    Run(0.51f);
    EXPECT_FALSE(cursor->visible);
    field->OnKeyChar(u'D');
    Run(0.3f);
    EXPECT_FALSE(cursor->visible) << "typing does not restart the blink";
    Run(0.22f);
    EXPECT_TRUE(cursor->visible);
}

TEST_F(SimpleTextEditTest, TheFieldTakesTheScenesCharactersAndItsRemovalTakesTheCaret)
{
    SimpleTextEdit* field = MakeField(u"");
    scene->FlushQueues();
    // After the flush the scene routes typed characters to the field.
    scene->KeyChar(u'A');
    EXPECT_EQ(field->GetText(), u"A");
    SimpleTextEdit::Cursor* cursor = field->GetCursor();
    // Removing the field marks its caret removed at once.
    field->Remove();
    EXPECT_TRUE(cursor->removed);
    scene->FlushQueues();
    // There is no expectation here: the character is delivered after the field has left the scene.
    scene->KeyChar(u'B'); // nobody listens any more
}

TEST_F(SimpleTextEditTest, OnlySpacesAreBlank)
{
    // Only the ASCII space counts as blank. Empty text is blank, while a tab or a no-break space
    // is not.
    const std::pair<std::u16string, bool> cases[] = {
        {u"", true}, {u" ", true}, {u"   ", true}, {u" A ", false}, {u"\t", false}, {u" \u00A0", false},
    };
    for (const auto& [text, blank] : cases) {
        Zuvo::Text probe(scene.get());
        probe.SetText(text);
        EXPECT_EQ(Zuvo::IsTextBlank(&probe), blank) << Zuvo::NarrowString(text);
    }
}

} // namespace
