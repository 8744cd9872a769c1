#pragma once
// The in-game menu of the heads-up menu button: it pauses the game scene under a dark veil and offers
// Continue, Options, Help and Exit (after a question, back to the main menu). The two ways out of a
// running game live here too: to the main menu, and to the credits when a story has been won.

#include "menus/dialogs/ListenerBaseButton.h"
#include "menus/dialogs/SettingsListener.h"
#include "menus/dialogs/YesNoDlgListener.h"
#include "objects/AnimSprite.h"

#include <array>

namespace Zuvo {

class ButtonWithText;

class GamePauseMenu : public AnimSprite, public ListenerBaseButton, public SettingsListener, public YesNoDlgListener {
public:
    static constexpr int kGui = 1;
    static constexpr int kContinue = 0;
    static constexpr int kOptions = 1;
    static constexpr int kHelp = 2;
    static constexpr int kExit = 3;

    // Pauses the scene and takes its input into GUI layer 1.
    explicit GamePauseMenu(ZuvoScene* owner);

    void OnButton(BaseGameObj* object) override;
    // The options window closed: the menu shows again.
    void OnSettingsClosed() override;
    // The exit question: yes leaves for the main menu, no shows the menu again.
    void OnYesNoAnswered(int dialogId, bool yes) override;

    // Once: the menu fades out and goes, the scene gets its layers back and runs again.
    void Close();

    ButtonWithText* GetButton(int index) const { return buttons_[static_cast<size_t>(index)]; }
    Sprite* GetVeil() const { return veil_; }

private:
    int restoredGuiCount_;
    Sprite* veil_ = nullptr;                    // owned by the scene
    std::array<ButtonWithText*, 4> buttons_{}; // owned by the scene
};

// Every sound stopped and the scene left for the main menu under a fade; the tutorial forgets its
// open steps.
void ExitGameToMainMenu(ZuvoScene* scene);
// The same for the credits, with the music faded out.
void ExitGameToCredits(ZuvoScene* scene);

} // namespace Zuvo
