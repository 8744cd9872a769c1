#pragma once
// The frame of every mini-game: a key scene reached from a parent location whose subclass builds and
// runs its own puzzle. The frame keeps the game's state in the profile ("GAME_STATE"), turns the
// hint button into the game's skip button while the puzzle is played, slides the panel with its
// rules button in and out, keeps the inventory out of play while the panel is up, plays the win
// sound and counts the games solved without skipping.
//
// A subclass sets state 1 when the puzzle is solved, overrides Skip to show the solved look and then
// calls this one, and restores its puzzle in OnSceneLoaded after calling this one.

#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"
#include "scene/KeySceneBase.h"

#include <string>
#include <vector>

namespace Zuvo {

class TextML;

class MiniGameSceneBase : public KeySceneBase {
public:
    // Game states.
    static constexpr int kPlaying = 0;
    static constexpr int kSolved = 1;
    static constexpr int kNotStarted = 2;
    static constexpr int kSkippedOpen = 3;
    static constexpr int kFinishedOpen = 4;
    // The achievement of the games solved without skipping, shown in the next scene.
    static constexpr int kSolvedAchievement = 6;

    // The info button on the panel that opens the rules dialog.
    class Button : public AnimSprite, public ObjMouseListener {
    public:
        explicit Button(MiniGameSceneBase* owner);
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        AnimSprite* GetHighlight() const { return highlight_; }
        AnimSprite* GetIcon() const { return icon_; }

    private:
        MiniGameSceneBase* owner_;
        AnimSprite* highlight_; // owned by the scene
        AnimSprite* icon_;      // owned by the scene
    };

    // The rules over a dark backdrop; it takes all input until it is clicked away.
    class Dialog : public AnimSprite, public ObjMouseListener {
    public:
        Dialog(MiniGameSceneBase* owner, const std::u16string& text);
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        TextML* GetText() const { return text_; }
        AnimSprite* GetBackdrop() const { return backdrop_; }

    private:
        MiniGameSceneBase* owner_;
        TextML* text_;        // owned by the scene
        AnimSprite* backdrop_; // owned by the scene
    };

    // The parent location is where the back zone leads. A keep-open game stays open with the
    // inventory usable once it is solved.
    MiniGameSceneBase(ZuvoAppBase* app, std::string parentLocation, bool keepOpen);
    ~MiniGameSceneBase() override;

    // The scene destroys the piece with itself even when it never went into render or was taken out
    // again: a game makes pieces before its description places them, and a description may lack one.
    void Adopt(BaseGameObj* piece);
    void OnObjectDeleted(BaseGameObj* object) override;

    int GetGameState() const { return gameState_; }
    // A game's state as the game itself takes it back from the profile (the global
    // "<game>_GAME_STATE"): not started while absent, played when it holds a value no game sets (a
    // damaged save), so that a location and its game agree on whether the way in is open.
    static int StoredState(const std::u16string& stateKey);
    // The same by the game's scene key: its state key is "<game>_GAME_STATE".
    static int StoredGameState(const std::u16string& game);
    static int KnownState(int stored);
    void SetGameState(int state);
    // Shows the solved game; subclasses show their solved look first.
    virtual void Skip();

    void OnSceneLoaded() override;
    bool OnHintButton(bool& handled, float point[2]) override;
    void OnTick(double gameClock) override;

    void ShowPanel();
    void UpdateHintButton();
    void RaiseHudButtons();
    void PlaceInfoButton();
    // Adds the object to the drawing layers; where the back zone lies among them, right below it, so
    // that the way back stays above an object that covers the play field.
    void AddBelowBackZone(BaseGameObj* object);

    AnimSprite* GetPanel() const { return panel_; }
    Button* GetInfoButton() const { return infoButton_; }
    TextML* GetRulesText() const { return rulesText_; }
    bool IsKeptOpen() const { return keepOpen_; }

protected:
    bool IsLocation() const override { return false; }

private:
    // Hint mode is wanted in state 4, and in state 1 of a keep-open game.
    bool WantsHintMode() const;
    void CreateHintButton(bool hintMode);
    void RetireHintButton();
    void SlidePanelAway();
    // The back zone over what covers the bottom of the screen: with the panel up, in the heads-up
    // layer above the panel, which takes the clicks it covers, and below the buttons on the panel;
    // else the last object of the drawing layers, over the play field, under the inventory strip.
    void PlaceBackZone();
    void StackZoneOverPanel();
    // The rules button and the heads-up buttons that stand over the panel.
    void RaiseButtonsOverPanel();
    void BringHudButtonsToFront();

    std::vector<BaseGameObj*> adopted_; // owned, while the scene's lists do not hold them
    int gameState_ = kNotStarted;
    AnimSprite* panel_ = nullptr; // owned by the scene
    bool panelShown_ = false;
    // The panel is up or sliding in, not away.
    bool panelUp_ = false;
    // The zone has gone into the heads-up layer with the panel up and is yet to be stacked over it.
    bool zoneToStack_ = false;
    bool keepOpen_;
    Button* infoButton_ = nullptr; // owned by the scene
    TextML* rulesText_ = nullptr;  // owned by the scene
};

} // namespace Zuvo
