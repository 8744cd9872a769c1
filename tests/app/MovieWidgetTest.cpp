// The movie screen: a fixture movie played to its end with the callbacks in order, the 34 ms pacing
// of its drawing, its fades, the video rectangle, subtitle timing, fonts and wrapping.

#include "app/KMiscTools.h"
#include "app/MovieWidget.h"
#include "app/StringManager.h"
#include "app/ZuvoMovieWidget_Callbacks.h"
#include "audio/KSound.h"
#include "audio/KVideo.h"
#include "audio/ZuvoMovie.h"
#include "gfx/ZuvoFont.h"
#include "platform/Clock.h"
#include "platform/MessageBoxService.h"
#include "platform/PathResolver.h"
#include "resources/ResourceManager.h"
#include "tests/audio/MovieFixtures.h"
#include "tests/gfx/RecordingRenderer.h"
#include "tests/scene/SceneTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorkingFolder.h"
#include "tests/support/TestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

using scenetest::Journal;
using Zuvo::MovieWidget;
using Zuvo::SubtitleLine;
using Zuvo::ZuvoMovieWidget;

namespace {

constexpr uint32_t kStartMs = 100000;
const std::filesystem::path kTests = std::filesystem::path(testsupport::SourceDir()) / "tests/app";
const std::filesystem::path kBitmapFonts = kTests / "../gfx/data/fonts";

std::u16string MoviePath(const char* name)
{
    return platform::WideFromPath((kTests / "../audio/data/movies" / name).lexically_normal().string());
}

// The three subtitle fonts are the bitmap font of the drawing tests under three variants, so that
// each is an object of its own.
constexpr char kManifest[] = R"(<ResourceManifest>
  <Resources id="fonts">
    <SetDefaults path="res/fonts"/>
    <Font id="FONT_VANI20" path="pixel.xml" variant="twenty"/>
    <Font id="FONT_VANI24" path="pixel.xml" variant="twentyfour"/>
    <Font id="GRELLWICK_FONT14_2" path="pixel.xml" variant="fourteen"/>
    <SetDefaults path="res"/>
    <Image id="IMAGE_cut-scene-skip-button" path="sheet.png"/>
  </Resources>
</ResourceManifest>
)";

// The movie application: music starts are written to the journal; the string table is the test's.
class MovieApp : public scenetest::SceneApp {
public:
    explicit MovieApp(Journal& journal) : SceneApp(journal), journal_(journal) {}
    void PlayMusic(int stream, float fadeIn, bool loop, bool soundVolume) override
    {
        journal_.push_back("PlayMusic(" + std::to_string(stream) + "," + scenetest::Num(fadeIn) + "," +
                           (loop ? "loop" : "once") + "," + (soundVolume ? "sound" : "music") + ")");
    }
    void SetStrings(Zuvo::StringManager* strings) { stringManager_ = strings; }

private:
    Journal& journal_;
};

class Callbacks : public Zuvo::ZuvoMovieWidget_Callbacks {
public:
    explicit Callbacks(Journal& journal) : journal_(journal) {}
    void OnMovieFinished() override { journal_.push_back("OnMovieFinished"); }
    void OnMovieEnding() override { journal_.push_back("OnMovieEnding"); }

private:
    Journal& journal_;
};

// Also writes the texts drawn, with the font's id, and where.
class TextGraphics : public scenetest::RecordingGraphics {
public:
    TextGraphics(Journal& journal, std::map<Zuvo::ZuvoFont*, std::string>& fontIds)
        : RecordingGraphics(journal), journal_(journal), fontIds_(fontIds)
    {
    }
    void DrawString(const std::u16string& text, int x, int y) override
    {
        journal_.push_back("G.DrawString(" + fontIds_[font] + "," + std::to_string(x) + "," + std::to_string(y) + "," +
                           platform::PathFromWide(text) + ")");
    }

private:
    Journal& journal_;
    std::map<Zuvo::ZuvoFont*, std::string>& fontIds_;
};

class MovieWidgetTest : public ::testing::Test {
protected:
    static std::filesystem::path MakeFolder(const testsupport::TempDir& dir)
    {
        dir.write("res/scene.xml", kManifest);
        dir.write("res/strings.xml", "<Stringlist lang=\"en\"><Text id=\"A\">a</Text></Stringlist>");
        std::filesystem::create_directories(dir.path() / "res/fonts");
        for (const char* file : {"pixel.xml", "pixel_0.png", "pixel_1.png"})
            std::filesystem::create_symlink(kBitmapFonts / file, dir.path() / "res/fonts" / file);
        std::filesystem::create_symlink(scenetest::SceneDataFolder() / "res/sheet.png", dir.path() / "res/sheet.png");
        return dir.path();
    }

    void SetUp() override
    {
        KMiscTools::initialize();
        KSound::initDevice();
        ASSERT_TRUE(resources.LoadGroup(u"fonts"));
        for (const char* id : {"FONT_VANI20", "FONT_VANI24", "GRELLWICK_FONT14_2"})
            fontIds[resources.GetFont(platform::WideFromPath(id)).Get()] = id;
    }

    void TearDown() override
    {
        // A copy: each widget leaves the list as it goes.
        const std::vector<Zuvo::Widget*> children(app.manager().GetChildren().begin(),
                                                  app.manager().GetChildren().end());
        for (Zuvo::Widget* w : children)
            delete w;
        app.FlushDeferredDeletes();
        // The device's streaming thread must not outlive the test into the next one.
        KSound::releaseDevice();
    }

    void UseLanguage(const std::string& language)
    {
        const std::filesystem::path path =
            dir.write("strings.xml", "<Stringlist lang=\"" + language + "\"><Text id=\"A\">a</Text></Stringlist>");
        strings = std::make_unique<Zuvo::StringManager>(platform::WideFromPath(path.string()), u"");
        app.SetStrings(strings.get());
    }

    ZuvoMovieWidget* Make(const char* movie, const std::vector<SubtitleLine>* subtitles = nullptr, bool band = false,
                          int music = -1, float fadeInMs = 600.0f)
    {
        return new ZuvoMovieWidget(&app, MoviePath(movie), music, subtitles, &callbacks, fadeInMs, 600.0f, 1.0f, band,
                                   "NULL");
    }

    // One frame: the fixed step, the per-frame step, and the drawing (or only what it moves on, for
    // a frame that is not drawn) once the decoder has caught up.
    void Frame(ZuvoMovieWidget* widget, bool draw = true)
    {
        clock.advance(10);
        widget->Update();
        widget->UpdateF(1.0f);
        if (widget->IsClosed())
            return;
        ASSERT_TRUE(moviefixtures::waitFor([&] {
            KVideo* video = widget->GetMovie()->GetVideo();
            return video->getReadyFrameCount() > 0 || video->isEndOfData();
        }));
        if (draw)
            widget->Draw(&graphics);
        else
            widget->PrepareDraw();
    }

    // Lines of the drawing journal that begin with the prefix; the journal is cleared.
    std::vector<std::string> Drawn(const std::string& prefix)
    {
        std::vector<std::string> out;
        for (const std::string& line : drawn)
            if (line.rfind(prefix, 0) == 0)
                out.push_back(line);
        drawn.clear();
        return out;
    }

    std::vector<std::string> Blits()
    {
        std::vector<std::string> out;
        for (const std::string& line : renderer.journal)
            if (line.find("blitRotated") != std::string::npos)
                out.push_back(line);
        renderer.journal.clear();
        return out;
    }

    testsupport::TempDir dir;
    testsupport::WorkingFolder folder{MakeFolder(dir)};
    platform::SteppedClock clock{kStartMs};
    platform::ScopedClock scopedClock{clock};
    gfxtest::RecordingRenderer renderer;
    Journal journal;
    MovieApp app{journal};
    Callbacks callbacks{journal};
    Zuvo::ResourceManager& resources{*app.GetResourceManager()};
    std::unique_ptr<Zuvo::StringManager> strings;
    std::map<Zuvo::ZuvoFont*, std::string> fontIds;
    Journal drawn;
    TextGraphics graphics{drawn, fontIds};
};

TEST_F(MovieWidgetTest, PlaysTheMovieToItsEndThenEndsAndClosesAfterTheWaitAndTheFadeOut)
{
    // Frames that are not drawn play the movie just as drawn ones do.
    for (const bool draw : {true, false}) {
        SCOPED_TRACE(draw ? "drawn" : "not drawn");
        journal.clear();
        ZuvoMovieWidget* widget = Make("silent.ogv", nullptr, false, 3);
        EXPECT_EQ(app.manager().GetChildren().back(), widget);
        EXPECT_EQ(app.manager().GetFocus(), widget);
        EXPECT_EQ(widget->GetRect(), (Zuvo::Rect{0, 0, 1024, 768}));
        EXPECT_THAT(journal, testing::ElementsAre("PlayMusic(3,0.3,once,music)"));
        journal.clear();

        int frames = 0;
        int finishedAt = -1;
        int endingAt = -1;
        while (!widget->IsClosed() && frames < 1000) {
            Frame(widget, draw);
            ++frames;
            if (finishedAt < 0 && !widget->IsClosed() && widget->GetMovie()->IsFinished())
                finishedAt = frames;
            if (endingAt < 0 && !journal.empty())
                endingAt = frames;
        }
        ASSERT_TRUE(widget->IsClosed());
        EXPECT_THAT(journal, testing::ElementsAre("OnMovieEnding", "OnMovieFinished"));
        // Ten frames at 25 a second, each drawing 34 ms apart: the movie ends in about 12 frames.
        EXPECT_GE(finishedAt, 10);
        EXPECT_LE(finishedAt, 14);
        // The last frame waits a second of fixed steps (counted in float hundredths, which reach 1.0 a
        // step late), and the fade-out 600 ms more.
        EXPECT_EQ(endingAt - finishedAt, 101);
        EXPECT_EQ(frames - endingAt, 61);
        EXPECT_EQ(widget->GetMovie(), nullptr);
        // Out of the tree at once, deleted at the end of the frame.
        const auto& children = app.manager().GetChildren();
        EXPECT_EQ(std::find(children.begin(), children.end(), widget), children.end());
        drawn.clear();
        widget->Draw(&graphics);
        EXPECT_TRUE(drawn.empty());
        app.FlushDeferredDeletes();
    }
}

// A movie with nothing to play is told once, naming the file and what is wrong with it, and ends as
// a movie that played does, so that the screens after it come: garbage, a file cut inside its
// headers (the decoder gives up on it, which once left the screen waiting for an end for good), and
// no file at all.
TEST_F(MovieWidgetTest, AMovieWithNothingToPlayIsToldAndEndsAsAPlayedOneDoes)
{
    const std::string silent = testsupport::ReadFile(platform::PathFromWide(MoviePath("silent.ogv")));
    const struct {
        const char* name;
        std::string contents;
        const char* problem;
    } rows[] = {
        {"garbage.ogv", std::string(4096, '\x5A'), "holds neither a video nor a sound stream"},
        {"cut.ogv", silent.substr(0, 200), "end of file while searching for codec headers, ERROR"},
        {"missing.ogv", "", "cannot be read"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        journal.clear();
        platform::MessageBoxService::clearRecorded();
        const std::string path = dir.str() + "/" + row.name;
        if (!row.contents.empty())
            dir.write(row.name, row.contents);
        ZuvoMovieWidget* widget =
            new ZuvoMovieWidget(&app, platform::WideFromPath(path), -1, nullptr, &callbacks, 600.0f, 600.0f, 1.0f, false, "NULL");
        // (The test's program folder lacks the default font, which every screen tells of.)
        std::vector<std::string> told;
        for (const platform::RecordedMessageBox& box : platform::MessageBoxService::recorded())
            if (box.text.find(row.name) != std::string::npos)
                told.push_back(box.caption + ": " + box.text);
        EXPECT_EQ(told, std::vector<std::string>{"Error: " + path + ": " + row.problem});
        for (int frame = 0; frame < 300 && !widget->IsClosed(); ++frame) {
            clock.advance(10);
            widget->Update();
            widget->UpdateF(1.0f);
            if (!widget->IsClosed())
                widget->PrepareDraw();
        }
        EXPECT_TRUE(widget->IsClosed());
        EXPECT_THAT(journal, testing::ElementsAre("OnMovieEnding", "OnMovieFinished"));
        app.FlushDeferredDeletes();
    }
}

TEST_F(MovieWidgetTest, DrawingWaitsUntil34MillisecondsHavePassedSinceTheLastDrawing)
{
    ZuvoMovieWidget* widget = Make("silent.ogv");
    const uint32_t built = clock.milliseconds();
    widget->Draw(&graphics);
    EXPECT_EQ(clock.milliseconds(), built + 34);
    widget->Draw(&graphics);
    EXPECT_EQ(clock.milliseconds(), built + 68);
    clock.advance(20);
    widget->Draw(&graphics);
    EXPECT_EQ(clock.milliseconds(), built + 102);
    // A late drawing does not wait; the player's update pauses one millisecond of its own.
    clock.advance(50);
    widget->Draw(&graphics);
    EXPECT_EQ(clock.milliseconds(), built + 153);
}

TEST_F(MovieWidgetTest, FadesInOverBlackAndOutWhenTheEndingBegins)
{
    ZuvoMovieWidget* widget = Make("silent.ogv");
    std::vector<std::string> black;
    std::vector<std::string> blits;
    auto frame = [&] {
        Frame(widget);
        std::vector<std::string> fills = Drawn("G.SetColor(0,0,0,");
        black.push_back(fills.empty() ? "" : fills.front());
        std::vector<std::string> b = Blits();
        blits.push_back(b.empty() ? "" : b.back().substr(b.back().find("alpha")));
    };
    for (int i = 0; i < 70; ++i)
        frame();
    // The black's alpha and the video's follow the elapsed time of the drawn frame: 10 ms after the
    // start, half-way, and after the fade-in.
    EXPECT_EQ(black[0], "G.SetColor(0,0,0,4)");
    EXPECT_EQ(blits[5], "alpha 0.1 angle 0 flip 0 0");
    EXPECT_EQ(black[29], "G.SetColor(0,0,0,127)");
    EXPECT_EQ(black[69], "G.SetColor(0,0,0,255)");

    widget->BeginClose();
    black.clear();
    blits.clear();
    for (int i = 0; i < 30; ++i)
        frame();
    EXPECT_EQ(black[29], "G.SetColor(0,0,0,127)");
    EXPECT_TRUE(std::is_sorted(black.begin(), black.end(), [](const std::string& a, const std::string& b) {
        return std::stoi(a.substr(17)) > std::stoi(b.substr(17));
    }));
    // The fade-out passes its time in the 61st step; the next fixed step closes.
    for (int i = 0; i < 32 && !widget->IsClosed(); ++i)
        frame();
    EXPECT_TRUE(widget->IsClosed());
    // BeginClose alone is not the ending: the callbacks hear of the close only.
    EXPECT_THAT(journal, testing::ElementsAre("OnMovieFinished"));
}

TEST_F(MovieWidgetTest, AnEndingDuringTheFadeInJumpsToFullOpacityAndFadesOutOverTheWholeFadeOut)
{
    ZuvoMovieWidget* widget = Make("silent.ogv");
    for (int i = 0; i < 20; ++i)
        Frame(widget);
    drawn.clear();
    widget->BeginClose();
    widget->BeginClose();
    Frame(widget);
    EXPECT_THAT(Drawn("G.SetColor(0,0,0,"), testing::ElementsAre("G.SetColor(0,0,0,250)"));
    int frames = 1;
    while (!widget->IsClosed() && frames < 100) {
        Frame(widget);
        ++frames;
    }
    EXPECT_EQ(frames, 62);
    EXPECT_THAT(journal, testing::ElementsAre("OnMovieFinished"));
}

struct RectCase {
    const char* movie;
    int width, height;
    ZuvoMovieWidget::VideoRect rect;
};

TEST_F(MovieWidgetTest, TheVideoKeepsItsAspectRatioInsideTheWidgetOrFillsItInFullFrame)
{
    // silent.ogv is 64 x 48, offset.ogv's picture 48 x 32.
    const RectCase cases[] = {
        {"silent.ogv", 1280, 720, {160, 1120, 0, 720}},
        {"silent.ogv", 1024, 768, {0, 1024, 0, 768}},
        {"offset.ogv", 1024, 768, {0, 1024, 43, 725}},
        {"offset.ogv", 800, 600, {0, 800, 33, 567}},
    };
    for (const RectCase& c : cases) {
        app.SetSize(c.width, c.height);
        ZuvoMovieWidget* widget = Make(c.movie);
        Frame(widget);
        EXPECT_EQ(widget->GetVideoRect(), c.rect) << c.movie << " " << c.width;
        const std::vector<std::string> blits = Blits();
        ASSERT_EQ(blits.size(), 1u) << c.movie;
        const int vw = widget->GetMovie()->GetWidth();
        const int vh = widget->GetMovie()->GetHeight();
        EXPECT_THAT(blits[0], testing::HasSubstr("blitRotated 0,0 " + std::to_string(vw) + "," + std::to_string(vh) +
                                                 " -> " + std::to_string(c.rect.left) + "," +
                                                 std::to_string(c.rect.top) + " " + std::to_string(c.rect.right) + "," +
                                                 std::to_string(c.rect.bottom)));
        widget->SetFullFrame();
        Frame(widget);
        EXPECT_THAT(Blits(), testing::ElementsAre(testing::HasSubstr(
                                 " -> 0,0 " + std::to_string(c.width) + "," + std::to_string(c.height))));
        app.manager().RemoveWidget(widget);
        delete widget;
    }
}

TEST_F(MovieWidgetTest, ASubtitleFadesInAndOutOverItsTimeAndTheNextLineFollowsTheFrameAfter)
{
    const std::vector<SubtitleLine> lines = {{5, true, 200.0f, 8000.0f, u"First"}, {-1, false, 8000.0f, 9000.0f, u"Second"}};
    ZuvoMovieWidget* widget = Make("silent.ogv", &lines, true, -1, 0.0f);
    // Fixed steps would play the movie to its end; only the elapsed time matters here.
    auto at = [&](float ms, bool dirty = false) {
        widget->UpdateF(ms / 10.0f);
        if (!dirty)
            drawn.clear();
        widget->Draw(&graphics);
        std::vector<std::string> out;
        for (const std::string& line : drawn)
            if (line.rfind("G.SetColor(255", 0) == 0 || line.rfind("G.DrawString", 0) == 0 ||
                line.rfind("G.FillRect(0,677", 0) == 0)
                out.push_back(line);
        drawn.clear();
        return out;
    };
    // The band under the subtitles is drawn whether or not a line shows.
    EXPECT_THAT(at(100), testing::ElementsAre("G.FillRect(0,677,1024,400)"));
    EXPECT_TRUE(journal.empty());
    const std::vector<std::string> half = at(200); // 300 ms
    ASSERT_EQ(half.size(), 3u);
    EXPECT_EQ(half[1], "G.SetColor(255,255,255,127)");
    EXPECT_THAT(half[2], testing::StartsWith("G.DrawString(FONT_VANI24,"));
    EXPECT_THAT(half[2], testing::EndsWith(",677,First)"));
    // The voice starts once, with the effect volume, even though the caller marked the line shown.
    EXPECT_THAT(journal, testing::ElementsAre("PlayMusic(5,0,once,sound)"));
    EXPECT_THAT(at(100), testing::Contains("G.SetColor(255,255,255,255)")); // 400 ms
    EXPECT_THAT(at(7400), testing::Contains("G.SetColor(255,255,255,255)")); // 7800 ms
    EXPECT_THAT(at(100), testing::Contains("G.SetColor(255,255,255,127)")); // 7900 ms
    EXPECT_EQ(journal.size(), 1u);
    // 8000.5 ms: the first line is over; nothing this frame, the second line from the next.
    EXPECT_THAT(at(100.5f), testing::ElementsAre("G.FillRect(0,677,1024,400)"));
    EXPECT_THAT(at(150), testing::Contains(testing::EndsWith(",677,Second)")));
}

TEST_F(MovieWidgetTest, FramesThatAreNotDrawnStartTheSubtitlesVoicesAndMoveOnToTheNextLine)
{
    const std::vector<SubtitleLine> lines = {{5, false, 200.0f, 8000.0f, u"First"},
                                             {6, false, 8000.0f, 9000.0f, u"Second"}};
    ZuvoMovieWidget* widget = Make("silent.ogv", &lines, true, -1, 0.0f);
    const auto at = [&](float ms) {
        widget->UpdateF(ms / 10.0f);
        widget->PrepareDraw();
    };
    at(300);
    EXPECT_THAT(journal, testing::ElementsAre("PlayMusic(5,0,once,sound)"));
    at(7700.5f); // the first line is over
    at(150);
    EXPECT_THAT(journal, testing::ElementsAre("PlayMusic(5,0,once,sound)", "PlayMusic(6,0,once,sound)"));
    EXPECT_THAT(Drawn("G."), testing::IsEmpty());
}

TEST_F(MovieWidgetTest, WordsWrapBetweenWordsAndAWordWiderThanTheLineStandsAlone)
{
    app.SetSize(800, 600);
    Zuvo::ZuvoFont* font = resources.GetFont(u"FONT_VANI20").Get();
    const int maxWidth = 800 - 2 * 20 - 1;
    std::u16string longWord(1, u'W');
    while (font->StringWidth(longWord) <= maxWidth)
        longWord += u'W';
    std::u16string sentence;
    for (int i = 0; font->StringWidth(sentence) < 3 * maxWidth; ++i)
        sentence += (i ? u" WORD" : u"WORD") + std::u16string(static_cast<size_t>(i % 4 + 1), u'M');
    const std::vector<SubtitleLine> lines = {{-1, false, 0.0f, 5000.0f, longWord + u" tail"},
                                             {-1, false, 5000.0f, 9000.0f, sentence}};
    ZuvoMovieWidget* widget = Make("silent.ogv", &lines, false, -1, 0.0f);

    auto strings = [&](float ms) {
        widget->UpdateF(ms / 10.0f);
        drawn.clear();
        widget->Draw(&graphics);
        std::vector<std::string> out = Drawn("G.DrawString");
        return out;
    };
    const int top = static_cast<int>(529.0f / 600.0f * 600.0f);
    const int step = font->GetHeight();
    std::vector<std::string> first = strings(1000);
    const std::string wordText = platform::PathFromWide(longWord);
    EXPECT_THAT(first, testing::ElementsAre("G.DrawString(FONT_VANI20,400," + std::to_string(top) + ",)",
                                            testing::EndsWith("," + std::to_string(top + step) + "," + wordText + ")"),
                                            testing::EndsWith("," + std::to_string(top + 2 * step) + ",tail)")));

    strings(4000.5f); // the first line's end
    std::vector<std::string> second = strings(100);
    ASSERT_GE(second.size(), 2u) << testing::PrintToString(second);
    std::string joined;
    for (size_t i = 0; i < second.size(); ++i) {
        const std::string& call = second[i];
        const size_t textStart = call.find(',', call.find(',', call.find(',') + 1) + 1) + 1;
        const std::string text = call.substr(textStart, call.size() - textStart - 1);
        EXPECT_LE(font->StringWidth(platform::WideFromPath(text)), maxWidth) << text;
        EXPECT_NE(text.front(), ' ');
        EXPECT_NE(text.back(), ' ');
        const int x = std::stoi(call.substr(call.find(',') + 1));
        EXPECT_EQ(x, 400 - font->StringWidth(platform::WideFromPath(text)) / 2);
        joined += (i ? " " : "") + text;
    }
    EXPECT_EQ(joined, platform::PathFromWide(sentence));
}

TEST_F(MovieWidgetTest, KoreanSubtitlesTakeTheirFontTopAndGapAndBreakBetweenCharactersButNotAtAFullStop)
{
    UseLanguage("ko-kr");
    Zuvo::ZuvoFont* font = resources.GetFont(u"FONT_VANI24").Get();
    const int maxWidth = 1024 - 2 * static_cast<int>(1024 * 0.0375f) - 1;
    std::u16string text;
    while (font->StringWidth(text) <= maxWidth + 20)
        text += u"AB";
    const size_t stop = text.size() - 6;
    text[stop] = u'.';
    const std::vector<SubtitleLine> lines = {{-1, false, 0.0f, 5000.0f, text + u"\nnext"}};
    ZuvoMovieWidget* widget = Make("silent.ogv", &lines, false, -1, 0.0f);
    widget->UpdateF(100.0f);
    widget->Draw(&graphics);
    const std::vector<std::string> calls = Drawn("G.DrawString");
    const int top = static_cast<int>(534.0f / 600.0f * 768.0f);
    const int step = font->GetHeight() + 6; // 768 / 120
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_THAT(calls[0], testing::StartsWith("G.DrawString(FONT_VANI24,"));
    EXPECT_THAT(calls[0], testing::HasSubstr("," + std::to_string(top) + ","));
    EXPECT_THAT(calls[1], testing::HasSubstr("," + std::to_string(top + step) + ","));
    // The last line keeps one of the two spaces the wrapping appends.
    EXPECT_THAT(calls[2], testing::EndsWith("," + std::to_string(top + 2 * step) + ",next )"));
    // The first line stops only once wider than the maximum, and neither line starts or ends next to the
    // full stop.
    const std::string first = calls[0].substr(calls[0].find(std::to_string(top) + ",") + std::to_string(top).size() + 1);
    const std::string firstText = first.substr(0, first.size() - 1);
    EXPECT_GT(font->StringWidth(platform::WideFromPath(firstText)), maxWidth);
    EXPECT_NE(firstText.back(), '.');
    EXPECT_EQ(font->GetKerning(), 3);
}

TEST_F(MovieWidgetTest, SmallScreensTakeTheSmallerFonts)
{
    struct Case {
        const char* language;
        int width;
        const char* font;
        int kerning;
    };
    const Case cases[] = {{"en", 800, "FONT_VANI20", 1},   {"en", 801, "FONT_VANI24", 1},
                          {"jap", 800, "FONT_VANI24", 3},  {"ko-kr", 800, "GRELLWICK_FONT14_2", 2},
                          {"zh-chs", 800, "GRELLWICK_FONT14_2", 4}, {"zh-chs", 1024, "FONT_VANI24", 3}};
    const std::vector<SubtitleLine> lines = {{-1, false, 0.0f, 5000.0f, u"Hi"}};
    for (const Case& c : cases) {
        UseLanguage(c.language);
        app.SetSize(c.width, 600);
        ZuvoMovieWidget* widget = Make("silent.ogv", &lines, false, -1, 0.0f);
        widget->UpdateF(100.0f);
        drawn.clear();
        widget->Draw(&graphics);
        EXPECT_THAT(Drawn("G.DrawString"), testing::ElementsAre(testing::StartsWith(std::string("G.DrawString(") + c.font + ",")))
            << c.language << " " << c.width;
        EXPECT_EQ(resources.GetFont(platform::WideFromPath(c.font))->GetKerning(), c.kerning) << c.language;
        app.manager().RemoveWidget(widget);
        delete widget;
    }
}

TEST_F(MovieWidgetTest, TheMoviePausesAndResumesWithTheApplication)
{
    ZuvoMovieWidget* widget = Make("silent.ogv");
    widget->OnAppDeactivated();
    EXPECT_TRUE(widget->GetMovie()->GetVideo()->isPaused());
    widget->OnAppActivated();
    EXPECT_FALSE(widget->GetMovie()->GetVideo()->isPaused());
}

TEST_F(MovieWidgetTest, TheGameScreenShowsTheArrowCursorAndPlaysThroughTheApplication)
{
    MovieWidget* widget = new MovieWidget(MoviePath("silent.ogv"), -1, nullptr, nullptr, 600.0f,
                                          600.0f, 1.0f, false);
    EXPECT_TRUE(widget->customCursorVisible);
    EXPECT_EQ(widget->GetCursorId(), u"ANIM_CURSOR_ARROW");
    EXPECT_EQ(widget->GetApplication(), &app);
    EXPECT_TRUE(journal.empty());
    // Without callbacks the screen still closes.
    widget->BeginClose();
    for (int i = 0; i < 62 && !widget->IsClosed(); ++i)
        Frame(widget);
    EXPECT_TRUE(widget->IsClosed());
}

} // namespace

namespace {

TEST_F(MovieWidgetTest, ASingleLeftClickOnTheSkipButtonEndsTheMovieOnceFromFullOpacity)
{
    ZuvoMovieWidget* widget = Make("silent.ogv");
    // Before the reference space is set presses go nowhere.
    Frame(widget);
    widget->MouseDownCount(956, 26, 1);
    EXPECT_FALSE(widget->IsEnding());

    widget->SetReferenceSpace(false);
    ASSERT_NE(widget->GetSkipButton(), nullptr);
    EXPECT_EQ(widget->GetSkipButton()->x, 1084.0f);
    EXPECT_EQ(widget->GetSkipButton()->y, 26.0f);
    EXPECT_EQ(widget->GetSkipButton()->guiLayer, Zuvo::ZuvoScene::kHudLayer);
    for (int i = 0; i < 19; ++i)
        Frame(widget);
    // The HUD spans 128 to 1152 around its centre 640, so the button's centre is at pixel 956.
    widget->MouseDownCount(956, 26, -1); // right button
    widget->MouseDownCount(956, 26, 2);  // double click
    widget->MouseDownCount(700, 26, 1);  // beside the button
    EXPECT_FALSE(widget->IsEnding());
    widget->MouseDownCount(956, 26, 1);
    EXPECT_TRUE(widget->IsEnding());
    EXPECT_THAT(journal, testing::ElementsAre("OnMovieEnding"));
    drawn.clear();
    Frame(widget);
    // 200 ms into a 600 ms fade-in the picture jumps to full opacity and fades out from there.
    EXPECT_THAT(Drawn("G.SetColor(0,0,0,"), testing::ElementsAre("G.SetColor(0,0,0,250)"));
    widget->MouseDownCount(956, 26, 1);
    int frames = 1;
    while (!widget->IsClosed() && frames < 100) {
        Frame(widget);
        ++frames;
    }
    EXPECT_EQ(frames, 62);
    EXPECT_THAT(journal, testing::ElementsAre("OnMovieEnding", "OnMovieFinished"));
}

TEST_F(MovieWidgetTest, AWideReferenceSpacePutsTheSkipButtonAtTheRightOfTheWiderHud)
{
    app.SetSize(1280, 768);
    ZuvoMovieWidget* widget = Make("silent.ogv");
    widget->SetReferenceSpace(true);
    EXPECT_EQ(widget->GetSkipButton()->x, 1212.0f);
    EXPECT_EQ(widget->GetCamera(false).referenceWidth, 1280.0f);
    EXPECT_EQ(widget->GetCamera(true).centreX, 640.0f);
    Frame(widget);
    widget->MouseDownCount(1212, 26, 1);
    EXPECT_THAT(journal, testing::ElementsAre("OnMovieEnding"));
}

} // namespace
