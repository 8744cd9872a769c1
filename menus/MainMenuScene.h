#pragma once
// The main menu, built in code: play (with the game-mode choice and the story video on the first
// play of a save slot, and a question before a won story is replayed), change or create the player,
// options, credits, the trophy room, the extras and the strategy guide, quit. It also shows the
// start-up notices (the collector's-edition unlocks, a damaged profile set aside, no sound), one per
// menu, and pop-ups of achievements earned.

#include "hud/HardModeListener.h"
#include "menus/HoverPictureButton.h"
#include "menus/dialogs/ProfileWindowListener.h"
#include "menus/dialogs/UserNameDlgListener.h"
#include "menus/dialogs/YesNoDlgListener.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"
#include "scene/XmlScene.h"

namespace Zuvo {

class Text;
class TextML;
class TolvarenApp;

class MainMenuScene : public XmlScene,
                      public ProfileWindowListener,
                      public YesNoDlgListener,
                      public UserNameDlgListener,
                      public HardModeListener {
public:
    // Scene timers.
    static constexpr int kStartGameTimer = 0;
    static constexpr int kFirstPlayerTimer = 1;
    static constexpr int kParkTimer = 2;
    // Dialogs.
    static constexpr int kExitQuestion = 0;
    static constexpr int kReplayQuestion = 1;

    // A menu entry of text on the painted menu: the label grows under the pointer; a press takes
    // the menu's input for 0.3 s and then acts. The entry is named by its label's key.
    class TextBtn : public BaseGameObj, public ObjMouseListener {
    public:
        TextBtn(MainMenuScene* owner, const std::u16string& labelKey, float x, float y, float width, float height,
                float rotation);

        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;
        // Timer 0: the press resolves.
        void OnTimer(int timerId) override;

        Text* GetLabel() const { return label_; }

    protected:
        // What a press shows until it resolves, and what goes when it has.
        virtual void ShowPressed() {}
        virtual void ShowResolved() {}

        MainMenuScene* owner_;
        Text* label_ = nullptr; // owned by the scene
        float normalSize_ = 50.0f;
        float hoverSize_ = 55.0f;
    };

    // An entry whose hover and pressed looks are pictures of their own over the painted menu.
    class ImageBtn : public TextBtn {
    public:
        ImageBtn(MainMenuScene* owner, const std::u16string& labelKey, const std::u16string& hoverPicture,
                 const std::u16string& pressedPicture, float x, float y, float width, float height, float rotation);

        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

        Sprite* GetHoverPicture() const { return hover_; }
        Sprite* GetPressedPicture() const { return pressed_; }

    protected:
        void ShowPressed() override;
        void ShowResolved() override;

    private:
        Sprite* hover_ = nullptr;   // owned by the scene
        Sprite* pressed_ = nullptr; // owned by the scene
    };

    // The trophy room's entry: its lit picture fades in under the pointer.
    class AchievementsBtn : public TextBtn {
    public:
        AchievementsBtn(MainMenuScene* owner, const std::u16string& labelKey, float x, float y, float width,
                        float height);

        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

        Sprite* GetActivePicture() const { return active_; }

    protected:
        void ShowPressed() override;
        void ShowResolved() override;

    private:
        Sprite* inactive_ = nullptr; // owned by the scene
        Sprite* active_ = nullptr;   // owned by the scene
    };

    // The extras' entry: a fade to black, then the extras menu over the menu.
    class ExtraBtn : public HoverPictureButton {
    public:
        explicit ExtraBtn(MainMenuScene* owner);

        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnTimer(int timerId) override;

    private:
        MainMenuScene* owner_;
        Text* label_ = nullptr; // owned by the scene
    };

    // The strategy guide's entry: the book opens at once.
    class StrategicGuideBtn : public HoverPictureButton {
    public:
        explicit StrategicGuideBtn(MainMenuScene* owner);

        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;

    private:
        MainMenuScene* owner_;
    };

    // Becomes the application's main menu.
    explicit MainMenuScene(TolvarenApp* app);
    ~MainMenuScene() override;

    // A menu entry's press has resolved (the extras menu also starts the bonus chapter with Play).
    virtual void OnButton(BaseGameObj* button);
    void OnTimer(int timerId) override;

    void OnProfileChanged() override;
    void OnNewPlayerName(const std::u16string& name) override;
    void OnYesNoClosed(int dialogId, bool yes) override;
    void OnHardModeChosen() override;

    TextBtn* GetOptionsButton() const { return options_; }
    TextBtn* GetCreditsButton() const { return credits_; }
    ImageBtn* GetExitButton() const { return exit_; }
    ImageBtn* GetChangePlayerButton() const { return changePlayer_; }
    ImageBtn* GetPlayButton() const { return play_; }
    AchievementsBtn* GetAchievementsButton() const { return achievements_; }
    ExtraBtn* GetExtraButton() const { return extra_; }
    StrategicGuideBtn* GetGuideButton() const { return guide_; }
    Text* GetPlayerName() const { return playerName_; }
    bool IsNoticeShown() const { return noticeShown_; }

private:
    void BuildPictures();
    void BuildButtons();
    void BuildPlayerName();
    void ShowCollectorNotices();
    // Closes the menu under a fade into the screen of the mode.
    void LeaveTo(int screenMode);
    void PlayFirstVideo();

    TolvarenApp* game_;
    TextBtn* options_ = nullptr;                // owned by the scene
    TextBtn* credits_ = nullptr;                // owned by the scene
    ImageBtn* exit_ = nullptr;                  // owned by the scene
    ImageBtn* changePlayer_ = nullptr;          // owned by the scene
    ImageBtn* play_ = nullptr;                  // owned by the scene
    AchievementsBtn* achievements_ = nullptr;   // owned by the scene
    ExtraBtn* extra_ = nullptr;                 // owned by the scene
    StrategicGuideBtn* guide_ = nullptr;        // owned by the scene
    Text* playerName_ = nullptr;                // owned by the scene
    bool noticeShown_ = false;
};

} // namespace Zuvo
