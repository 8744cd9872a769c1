// The options window: the sliders clamp and act on the application's volumes (the sound slider's
// click not stacked during a drag), the boxes on its window mode and cursor, the game mode reaches the
// current scene's hint button in hardcore mode only, and the close button closes on a release over it.

#include "app/ProfileVariables.h"
#include "app/UserAccounts.h"
#include "audio/SoundEffectList.h"
#include "audio/SoundHost.h"
#include "audio/SoundManager.h"
#include "hud/HardMode.h"
#include "hud/hints/HintPanelBtn.h"
#include "menus/dialogs/ButtonWithText.h"
#include "menus/dialogs/InfoDlg.h"
#include "menus/dialogs/SettingsListener.h"
#include "menus/dialogs/SettingsScene.h"
#include "objects/TextML.h"
#include "resources/ZuvoProperties.h"
#include "platform/Clock.h"
#include "tests/menus/MenuTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

using menutest::FindObject;
using Zuvo::SettingsScene;

class ClosingRecorder : public Zuvo::SettingsListener {
public:
    void OnSettingsClosed() override { ++closes; }
    int closes = 0;
};

// The sound effects' samples, counting how often one is started.
class CountingSounds : public Zuvo::SoundManager {
public:
    using SoundManager::PlaySample;
    void PlaySample(int id) override
    {
        ++plays;
        SoundManager::PlaySample(id);
    }
    int plays = 0;
};

// For its lifetime the effects play through the counting samples, the rest as the application has it;
// then the application is the host again, with the effects' list read anew for its own samples.
class CountingHost : public Zuvo::SoundHost {
public:
    explicit CountingHost(Zuvo::SoundHost& app) : app_(app)
    {
        Zuvo::SetSoundHost(this);
        Zuvo::LoadSfxList();
    }
    ~CountingHost() override
    {
        Zuvo::SetSoundHost(&app_);
        Zuvo::LoadSfxList();
    }
    Zuvo::MusicManager* GetMusicManager() const override { return app_.GetMusicManager(); }
    Zuvo::SoundManager* GetSoundManager() const override { return &sounds; }
    bool IsActive() const override { return app_.IsActive(); }
    bool IsFocusLost() const override { return app_.IsFocusLost(); }
    int GetMusicVolume() const override { return app_.GetMusicVolume(); }
    void OnMusicStreamEnded(int streamId) override { app_.OnMusicStreamEnded(streamId); }

    mutable CountingSounds sounds;

private:
    Zuvo::SoundHost& app_;
};

class SettingsSceneTest : public menutest::MenuFixture {
protected:
    SettingsSceneTest()
    {
        Zuvo::CurrentUserIndex = -1;
        EXPECT_TRUE(Zuvo::AddUser(u"Ann"));
        scene = AddScene();
    }
    ~SettingsSceneTest() override { Zuvo::CurrentUserIndex = -1; }

    SettingsScene* Open()
    {
        auto* window = new SettingsScene(scene, true, &recorder);
        app.steps(40);
        return window;
    }
    // Press on the knob, drag to the scene x, release there.
    void Drag(Zuvo::Sprite* knob, float toX)
    {
        const Zuvo::FPoint from = scene->SceneToScreen(knob->x, knob->y, true);
        const Zuvo::FPoint to = scene->SceneToScreen(toX, knob->y, true);
        scene->MouseDown(static_cast<int>(from.x), static_cast<int>(from.y), 0, 1);
        scene->MouseDrag(static_cast<int>(to.x), static_cast<int>(to.y));
        scene->MouseUp(static_cast<int>(to.x), static_cast<int>(to.y), 0, 1);
    }
    int Volume(int slider)
    {
        switch (slider) {
        case SettingsScene::kSoundSlider:
            return app.GetSoundVolume();
        case SettingsScene::kMusicSlider:
            return app.GetMusicVolume();
        default:
            return app.GetVoiceVolume();
        }
    }

    ClosingRecorder recorder;
    Zuvo::XmlScene* scene;
};

TEST_F(SettingsSceneTest, KnobsStartAtTheApplicationsVolumes)
{
    app.SetGlobalSoundVolume(40);
    app.SetGlobalMusicVolume(100);
    app.SetVoiceVolume(0);
    SettingsScene* window = Open();
    EXPECT_EQ(scene->GetGuiLayerCount(), SettingsScene::kGui);
    EXPECT_FLOAT_EQ(window->GetKnob(SettingsScene::kSoundSlider)->x, 518.0f + 241.0f * 0.4f);
    EXPECT_FLOAT_EQ(window->GetKnob(SettingsScene::kMusicSlider)->x, 759.0f);
    EXPECT_FLOAT_EQ(window->GetKnob(SettingsScene::kVoiceSlider)->x, 518.0f);
    // The bar shows whole pixels of its picture.
    EXPECT_NEAR(window->GetBar(SettingsScene::kSoundSlider)->cropU1, 0.4f, 0.01f);
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
}

TEST_F(SettingsSceneTest, DraggedKnobsClampToTheirTrackAndSetTheVolumes)
{
    struct Case {
        int slider;
        float dragToX;
        float knobX;
        int volume;
    };
    const Case cases[] = {
        {SettingsScene::kSoundSlider, 300.0f, 518.0f, 0},   {SettingsScene::kSoundSlider, 900.0f, 759.0f, 100},
        {SettingsScene::kMusicSlider, 638.5f, 638.5f, 50},  {SettingsScene::kMusicSlider, 10.0f, 518.0f, 0},
        {SettingsScene::kVoiceSlider, 2000.0f, 759.0f, 100}, {SettingsScene::kVoiceSlider, 578.25f, 578.25f, 25},
    };
    SettingsScene* window = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slider) + " to " + std::to_string(c.dragToX));
        Zuvo::Sprite* knob = window->GetKnob(c.slider);
        Drag(knob, c.dragToX);
        EXPECT_NEAR(knob->x, c.knobX, 1.0f);
        EXPECT_NEAR(Volume(c.slider), c.volume, 1);
        EXPECT_NEAR(window->GetBar(c.slider)->cropU1, c.volume / 100.0f, 0.01f);
        EXPECT_EQ(window->GetDraggedSlider(), 0);
        EXPECT_EQ(knob->frame, 0);
    }
    // The voice volume is a setting of its own, kept for the settings file.
    int stored = -1;
    ASSERT_TRUE(app.ReadSettingInteger(u"VoiceVolume", &stored));
    EXPECT_EQ(stored, Volume(SettingsScene::kVoiceSlider));
}

// Every move of the sound knob clicks at the new volume, but a click still playing is not started
// again, so that a quick drag does not stack clicks; once it has ended the next move clicks anew.
TEST_F(SettingsSceneTest, DraggingTheSoundKnobDoesNotStackItsClicks)
{
    testsupport::ScopedEnv audio{"ZUVO_AUDIO", "null"};
    platform::SteppedClock clock{0};
    platform::ScopedClock installed{clock};
    app.CreateSoundManagers();
    CountingHost host{app};
    SettingsScene* window = Open();
    Zuvo::Sprite* knob = window->GetKnob(SettingsScene::kSoundSlider);
    const Zuvo::FPoint from = scene->SceneToScreen(knob->x, knob->y, true);
    scene->MouseDown(static_cast<int>(from.x), static_cast<int>(from.y), 0, 1);
    for (int step = 1; step <= 10; ++step)
        scene->MouseDrag(static_cast<int>(from.x) + 5 * step, static_cast<int>(from.y));
    EXPECT_EQ(host.sounds.plays, 1);
    ASSERT_TRUE(Zuvo::IsSfxPlaying("misc/click"));

    // The click lasts 0.15 s.
    clock.advance(300);
    ASSERT_FALSE(Zuvo::IsSfxPlaying("misc/click"));
    scene->MouseDrag(static_cast<int>(from.x) + 60, static_cast<int>(from.y));
    EXPECT_EQ(host.sounds.plays, 2);
    scene->MouseUp(static_cast<int>(from.x) + 60, static_cast<int>(from.y), 0, 1);
}

TEST_F(SettingsSceneTest, TheFullScreenBoxSwitchesTheWindowModeAndFollowsIt)
{
    app.setWindowedState(true, false);
    SettingsScene* window = Open();
    Zuvo::Sprite* box = window->GetFullScreenBox();
    EXPECT_EQ(box->frame, SettingsScene::kBoxClear);
    Click(scene, box);
    EXPECT_EQ(app.window().toggleRequests, (std::vector<bool>{true}));
    EXPECT_FALSE(app.IsWindowed());
    EXPECT_EQ(box->frame, SettingsScene::kBoxTicked);
    Click(scene, box);
    EXPECT_EQ(app.window().toggleRequests, (std::vector<bool>{true, false}));
    EXPECT_TRUE(app.IsWindowed());
    EXPECT_EQ(box->frame, SettingsScene::kBoxClear);

    // A switch made elsewhere (Alt+Enter) shows on the next frame.
    app.setWindowedState(false, false);
    app.steps(1);
    EXPECT_EQ(box->frame, SettingsScene::kBoxTicked);
}

TEST_F(SettingsSceneTest, AWindowThatCannotFitTheDesktopStaysFullScreenWithANotice)
{
    app.setWindowedState(false, true);
    SettingsScene* window = Open();
    Click(scene, window->GetFullScreenBox());
    EXPECT_TRUE(app.window().toggleRequests.empty());
    EXPECT_FALSE(app.IsWindowed());
    EXPECT_EQ(window->GetFullScreenBox()->frame, SettingsScene::kBoxTicked);
    app.steps(1);
    auto* notice = FindObject<Zuvo::InfoDlg>(*scene);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetBody()->GetText(), u"The game window does not fit your screen, so the game stays in full screen.");
    EXPECT_EQ(scene->GetGuiLayerCount(), 3);
    app.steps(30);
    Click(scene, notice->GetButton());
    app.steps(30);
    EXPECT_EQ(scene->GetGuiLayerCount(), SettingsScene::kGui);
}

TEST_F(SettingsSceneTest, TheCursorBoxSwitchesBetweenTheScenesCursorAndTheSystemArrow)
{
    SettingsScene* window = Open();
    Zuvo::Sprite* box = window->GetCursorBox();
    EXPECT_EQ(box->frame, SettingsScene::kBoxClear);
    Click(scene, box);
    EXPECT_TRUE(app.GetCustomCursors());
    EXPECT_TRUE(scene->customCursorVisible);
    EXPECT_EQ(scene->GetCursorId(), u"ANIM_CURSOR_ARROW");
    EXPECT_EQ(app.GetCursor(), Zuvo::ZuvoAppBase::kCursorNone);
    EXPECT_EQ(box->frame, SettingsScene::kBoxTicked);
    Click(scene, box);
    EXPECT_FALSE(app.GetCustomCursors());
    EXPECT_FALSE(scene->customCursorVisible);
    EXPECT_EQ(app.GetCursor(), Zuvo::ZuvoAppBase::kCursorArrow);
    EXPECT_EQ(box->frame, SettingsScene::kBoxClear);
}

TEST_F(SettingsSceneTest, HardcoreEmptiesTheScenesHintButtonAndOtherModesLeaveIt)
{
    struct Case {
        int modeBox;
        bool withButton;
        float fillAfter;
    };
    for (const Case& c : {Case{Zuvo::kHardcoreMode, true, 0.0f}, Case{Zuvo::kAdvancedMode, true, 200.0f},
                          Case{Zuvo::kHardcoreMode, false, 200.0f}}) {
        SCOPED_TRACE(std::to_string(c.modeBox) + (c.withButton ? " with" : " without"));
        Zuvo::SetHardMode(Zuvo::kCasualMode);
        Zuvo::SetGlobalInt(u"HINT_PANEL_BTN_STATE", 1);
        Zuvo::SetGlobalFloat(u"HINT_PANEL_BTN_FILL", 200.0f);
        if (c.withButton)
            new Zuvo::HintPanelBtn(scene, u"", true, nullptr);
        SettingsScene* window = Open();
        Click(scene, window->GetModeButton());
        app.steps(30);
        auto* dialog = FindObject<Zuvo::HardMode>(*scene);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(scene->GetGuiLayerCount(), Zuvo::HardMode::kGui);
        Click(scene, dialog->GetModeBox(c.modeBox));
        EXPECT_EQ(Zuvo::GetHardMode(), c.modeBox);
        Click(scene, dialog->GetCloseButton());
        app.steps(40);
        EXPECT_EQ(FindObject<Zuvo::HardMode>(*scene), nullptr);
        EXPECT_EQ(scene->GetGuiLayerCount(), SettingsScene::kGui);
        EXPECT_FLOAT_EQ(Zuvo::GetGlobalFloat(u"HINT_PANEL_BTN_FILL", -1.0f), c.fillAfter);
        EXPECT_EQ(Zuvo::GetGlobalInt(u"HINT_PANEL_BTN_STATE", -1), c.fillAfter == 0.0f ? 0 : 1);
        window->Close();
        app.steps(50);
        for (Zuvo::HintPanelBtn* button : menutest::ObjectsOf<Zuvo::HintPanelBtn>(*scene))
            button->Remove();
        app.steps(1);
    }
}

TEST_F(SettingsSceneTest, TheCloseButtonClosesOnAReleaseOverItOnly)
{
    scene->SetGuiLayerCount(1);
    SettingsScene* window = Open();
    Zuvo::ButtonWithText* close = window->GetCloseButton();
    // Pressed, then the pointer slides off before the release; then a release over it without a press.
    const Zuvo::FPoint at = scene->SceneToScreen(close->x, close->y, true);
    Hover(scene, close);
    scene->MouseDown(static_cast<int>(at.x), static_cast<int>(at.y), 0, 1);
    MoveTo(scene, close->x, close->y - 200.0f, true);
    scene->MouseUp(static_cast<int>(at.x), static_cast<int>(at.y) - 200, 0, 1);
    Hover(scene, close);
    scene->MouseUp(static_cast<int>(at.x), static_cast<int>(at.y), 0, 1);
    EXPECT_FALSE(window->IsClosing());

    Click(scene, close);
    EXPECT_TRUE(window->IsClosing());
    EXPECT_EQ(recorder.closes, 1);
    app.steps(30);
    EXPECT_EQ(scene->GetGuiLayerCount(), SettingsScene::kGui);
    app.steps(20);
    // Back to the count found at opening; the window, its knobs, the catcher and the veil are gone.
    EXPECT_EQ(scene->GetGuiLayerCount(), 1);
    EXPECT_TRUE(scene->GetGuiLayer(SettingsScene::kGui).empty());
}

} // namespace
