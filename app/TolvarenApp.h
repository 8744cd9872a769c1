#pragma once
// The game's application object: the logical screen size chosen from the desktop, the title, the
// game's state that other parts read (screen mode, wide screen, the first screens), and its side of
// sound and pointer: the music table, the voice volume, the music ducked while characters speak,
// the replay of music that ended, and the game's cursors.

#include "app/ZuvoApp.h"
#include "app/ZuvoMovieWidget_Callbacks.h"
#include "hud/hints/HintSystem.h"
#include "scene/SceneManagerHintRegistry.h"
#include "platform/DesktopSize.h"

#include <memory>
#include <string>

class MP_Device_WRAP;
class MP_Platform_ZUVO;

namespace Zuvo {

class MainMenuScene;
class SceneManager;
class SplashShowerWidget;
class VertexAnimationManager;

// The logical screen for a desktop size.
struct LogicalScreen {
    int width;
    int height;
    bool wide;

    friend bool operator==(const LogicalScreen&, const LogicalScreen&) = default;
};

class TolvarenApp : public ZuvoApp, public ZuvoMovieWidget_Callbacks {
public:
    // Screen modes of SwitchScreen.
    static constexpr int kModeCurrentScene = 0;
    static constexpr int kModeMainMenu = 1;
    static constexpr int kModeGame = 2;
    static constexpr int kModeCredits = 4;
    static constexpr int kModeAchievements = 5;

    // Told by the movie the main menu plays when a new game starts.
    class FirstZuvoMovieListener : public ZuvoMovieWidget_Callbacks {
    public:
        explicit FirstZuvoMovieListener(TolvarenApp* app) : app_(app) {}
        // The main menu closes (into the mode it chose) and the music fades out.
        void OnMovieFinished() override;
        void OnMovieEnding() override;

    private:
        TolvarenApp* app_;
    };

    static constexpr int kDefaultVoiceVolume = 50;

    // The logical screen follows the desktop of the first display.
    TolvarenApp();
    explicit TolvarenApp(platform::DesktopSize desktop);
    ~TolvarenApp() override;

    // Seeds the random generators, runs the framework's start-up, then loads the game's data: the
    // line-breaking characters, the user list, the music table, the strategy guide, the resources,
    // the inventory pictures and the vertex animations; the splash comes up last.
    bool Init() override;
    // Saves the profile, deletes every top-level widget and frees the resource groups.
    void OnShutdown() override;
    // The profile of the player and save slot in play.
    void SaveProgress() override;
    // The window lost the focus: a dimming overlay comes over the screen.
    void LostFocus() override;

    // The last logo has ended: a fade to black, then the intro.
    void OnSplashFinished() override;
    // The end of that fade: the splash goes, the scene manager is built, the menu music starts
    // and the intro movie comes up.
    static void StartIntro();
    // The splash goes and the scene manager is built, as a top-level widget without size.
    void BuildSceneManager();
    // The intro movie closed: the loading screen comes, faded in.
    void OnMovieFinished() override;
    // A movie began its ending: a fade to black over it.
    void OnMovieEnding() override;
    // Builds the next top-level screen by the screen mode and queues the old one for deletion.
    void SwitchScreen(Widget* oldScreen) override;

    // Every key press is consumed here, so widgets receive key releases and characters only.
    bool HandleDebugKey(int key) override;
    // Music that stops is started again, unless the intro plays or it is the speech stream.
    void OnMusicStreamEnded(int streamId) override;
    // The music fade runs after the framework's variable step.
    void UpdateF(float frame) override;

    static LogicalScreen ChooseLogicalScreen(int desktopWidth, int desktopHeight);

    // Loads the twelve music streams; without sound music is off and the result false.
    bool LoadMusicTable();
    bool IsMusicOff() const;
    // Kept in the settings (not saved at once) and applied to the speech stream when it plays.
    virtual void SetVoiceVolume(int volume);
    // 50 while the settings hold none.
    virtual int GetVoiceVolume() const;
    // Fades every playing music channel from the loudest of them to the target.
    void StartMusicFade(int targetVolume, float seconds);
    // With the frame time in units of 10 ms.
    void UpdateMusicFade(float frame);
    // Quiets the music while a monologue speaks: to 10 in the bonus chapter's save slot, else to 0,
    // never above the music volume.
    void DuckMusicForVoice();
    void RestoreMusicVolume();

    // Custom cursors off and the system arrow or hand shown.
    void UseArrowCursor();
    void UseHandCursor();
    // Pictures of the resource manager drawn in place of the arrow; the system arrow while the
    // picture does not exist. The walk picture is the one of the direction.
    void UseWalkCursor(int direction);
    void UseZoomCursor();
    void UseSmellCatcherCursor();
    void UseTalkCursor();
    // No cursor at all: the scene draws its own cursor sprite meanwhile.
    void HideSystemCursor();
    // In the settings, not saved at once.
    void SetCustomCursors(bool enable);
    // Read without a default: while the settings hold no value the store logs its warning and the
    // answer is false.
    bool GetCustomCursors() const;

    // Hands an extra (a music track, a wallpaper) to the player: the file goes into the documents
    // folder under the name, replacing one there. False when it could not be copied.
    bool CopyToDocumentsFolder(const std::u16string& sourcePath, const std::u16string& fileName);

    bool damagedProfileDeleted = false;
    SceneManager* sceneManager = nullptr; // built by the intro step
    VertexAnimationManager* vertexAnimationManager = nullptr; // owned; made by start-up
    MainMenuScene* mainMenu = nullptr; // not owned; stored by the main menu itself
    int screenMode = 0;
    bool fadeNextScreen = false;
    bool wideScreen = false;
    bool introPlaying = false;
    bool noCurrentUser = true;
    // Sound was not available at start-up: the main menu tells the player once.
    bool noSoundNoticePending = false;
    SplashShowerWidget* splashWidget = nullptr;
    FirstZuvoMovieListener introMovieListener{this};
    HintSystem hintSystem;
    // The scene manager's registry as the hint system reads it; handed over at start-up.
    SceneManagerHintRegistry hintSceneRegistry;

private:
    void UseSystemCursor(int kind);
    // Sizes the screen to the logical screen, puts it up and gives it the focus.
    void ShowScreen(Widget* screen);
    void UsePictureCursor(const std::u16string& pictureId);

    std::unique_ptr<MP_Device_WRAP> particleDevice_;
    std::unique_ptr<MP_Platform_ZUVO> particlePlatform_;
};

} // namespace Zuvo
