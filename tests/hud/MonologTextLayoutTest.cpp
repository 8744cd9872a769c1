// The monologue text layout and the row builder of mounted windows: word wrapping and the per-character
// layout measured through a template text, spaced measuring, rows centred on a window point, and the
// mounted hook on the third draw.

#include "hud/AnimSpriteExt_mount.h"
#include "hud/monologue/MonologTextLayout.h"
#include "hud/monologue/MountRow.h"
#include "objects/Text.h"
#include "tests/hud/HudFixture.h"

#include <gtest/gtest.h>

namespace {

class MonologTextLayoutTest : public hudtest::HudFixture {
protected:
    // The template text uses FONT_MINION24 at 20 and is the measuring text the layout works
    // through. charWidth is the drawn width of one A.
    MonologTextLayoutTest()
    {
        templateText = new Zuvo::Text(scene.get());
        templateText->SetFont(u"FONT_MINION24", 20.0f);
        scene->AddToRender(templateText, 4);
        charWidth = Width(u"A");
    }
    // Measuring overwrites the template's text, so a test that needs that text sets it again
    // afterwards.
    float Width(const std::u16string& text)
    {
        templateText->SetText(text);
        return templateText->GetDrawnWidth();
    }
    std::vector<std::u16string> Layout(const std::u16string& text, float limit, const std::u16string& language = u"en",
                                       bool perCharacter = false)
    {
        // Rows starts with a stale entry, so every expectation also proves the layout clears the
        // rows before filling them.
        std::vector<std::u16string> rows{u"stale"};
        Zuvo::LayoutMonologText(rows, templateText, text, language, limit, perCharacter, 0.0f);
        return rows;
    }

    Zuvo::Text* templateText;
    float charWidth;
};

TEST_F(MonologTextLayoutTest, WordWrapping)
{
    ASSERT_GT(charWidth, 0.0f);
    const float four = Width(u"AAAA");
    struct Case {
        const char16_t* text;
        float limit;
        std::vector<std::u16string> rows;
    };
    // A limit just over four A's puts one word of "AA AA AA" per row. A word longer than the limit
    // takes a row of its own and is never split. Empty text yields no rows at all.
    const Case cases[] = {
        {u"AA AA AA", four + 1.0f, {u"AA", u"AA", u"AA"}},
        {u"AAAAAAAA AA", four, {u"AAAAAAAA", u"AA"}}, // a long first word stands alone, no empty row
        {u"AAAAAAAAAAAAAAAA", four, {u"AAAAAAAAAAAAAAAA"}},
        {u"A  A", Width(u"A  A ") + 1.0f, {u"A  A"}}, // the inner spaces stay
        {u"", four, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Layout(c.text, c.limit), c.rows) << Zuvo::NarrowString(c.text);
    // After layout the template holds empty text, whatever was measured through it.
    EXPECT_EQ(templateText->GetText(), u"") << "the template is left empty";
}

TEST_F(MonologTextLayoutTest, PerCharacterLayoutKeepsFullStopsOffTheStartOfARow)
{
    const float three = 3 * charWidth;
    // With a limit of three A widths, per-character mode splits seven A's into 4 and 3, and the
    // last row ends with a space. A full stop joins the row before it, and a newline forces a
    // break.
    EXPECT_EQ(Layout(u"AAAAAAA", three, u"jp", true), (std::vector<std::u16string>{u"AAAA", u"AAA "}));
    // The full stop joins the full row before it.
    EXPECT_EQ(Layout(u"AAAA.AA", three, u"jp", true), (std::vector<std::u16string>{u"AAAA.", u"AA "}));
    EXPECT_EQ(Layout(u"AA\nAA", three, u"jp", true), (std::vector<std::u16string>{u"AA", u"AA "}));
}

TEST_F(MonologTextLayoutTest, SpacedWidthAddsTheSpacingBetweenCharacters)
{
    templateText->SetText(u"ABC");
    // Each character is measured alone. With a spacing of 3, the three characters of "ABC" have
    // two gaps, adding 6; a single character has none.
    const float sum = Width(u"A") + Width(u"B") + Width(u"C");
    templateText->SetText(u"ABC");
    EXPECT_FLOAT_EQ(Zuvo::MeasureSpacedWidth(templateText, 3.0f), sum + 6.0f);
    EXPECT_EQ(templateText->GetText(), u"ABC");
    templateText->SetText(u"A");
    EXPECT_FLOAT_EQ(Zuvo::MeasureSpacedWidth(templateText, 3.0f), Width(u"A"));
}

// The window counts its OnMounted calls so the test can see when, and how often, the hook runs.
class CountingWindow : public Zuvo::AnimSpriteExt_mount {
public:
    using AnimSpriteExt_mount::AnimSpriteExt_mount;
    void OnMounted() override { ++mounted; }
    int mounted = 0;
};

TEST_F(MonologTextLayoutTest, RowsAreCentredOnTheWindowPointAndTheWindowIsMountedOnItsThirdDraw)
{
    auto* window = new CountingWindow(scene.get());
    window->Place(0, 640.0f, 300.0f, 400.0f, 200.0f);
    scene->AddToRender(window, 4);
    std::vector<Zuvo::MountPart> parts(3);
    Zuvo::MakeTextPart(parts[0], u"A", u"FONT_MINION24", 20.0f, 0.5f, 30.0f, 0.0f, "");
    Zuvo::MakeTextPart(parts[1], u"BB", u"FONT_MINION24", 20.0f, 0.5f, 30.0f, 0.0f, "");
    Zuvo::MakeTextPart(parts[2], u"A", u"FONT_MINION24", 20.0f, 0.5f, 30.0f, 0.0f, "");
    // An empty row mounts nothing and measures 0.
    EXPECT_FLOAT_EQ(Zuvo::MountRow({}, window, 0.0f, 5.0f, nullptr), 0.0f);
    const float total = Zuvo::MountRow(parts, window, 0.0f, 5.0f, nullptr);
    ASSERT_EQ(window->children.size(), 3u);
    const Zuvo::BaseGameObj* first = window->children[0];
    const Zuvo::BaseGameObj* last = window->children[2];
    // Three parts with a gap of 5 between neighbours add 2 × 5 = 10 to the part widths. Part x
    // values are centres, so the row spans 640 ± total / 2.
    EXPECT_FLOAT_EQ(total, first->width + window->children[1]->width + last->width + 10.0f);
    EXPECT_NEAR(first->x - first->width / 2, 640.0f - total / 2, 0.01f);
    EXPECT_NEAR(last->x + last->width / 2, 640.0f + total / 2, 0.01f);
    EXPECT_NEAR(first->y, 350.0f, 0.01f);

    // A single character is centred on the point.
    auto* single = new CountingWindow(scene.get());
    single->Place(0, 200.0f, 200.0f, 100.0f, 100.0f);
    scene->AddToRender(single, 4);
    // A single part is centred on the window's point, x 200.
    Zuvo::MountRow({parts[0]}, single, 0.0f, 5.0f, nullptr);
    EXPECT_NEAR(single->children[0]->x, 200.0f, 0.01f);

    scene->FlushQueues();
    // Over five draws the hook runs exactly once, on the third; the fourth and fifth do not repeat
    // it.
    for (int draw = 1; draw <= 5; ++draw) {
        window->Draw(&graphics);
        EXPECT_EQ(window->mounted, draw >= 3 ? 1 : 0) << draw;
    }
}

} // namespace
