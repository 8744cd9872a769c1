#pragma once
// The game in the perfume maker's house of the craft quarter, in two stages inside one scene. First
// the letter board: three letter tiles from the inventory fill the gaps of a board of 5 x 8 letters,
// and levers roll whole rows and columns until the red middle row reads A L C H E M I A. Then the
// flask board (CH1_CraftQuarter_TolvarenHouse_MiniGameFlasks.h).

#include "minigames/common/StartItemDropArea.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"
#include "scene/MiniGameSceneBase.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Zuvo {

class CH1_CraftQuarter_TolvarenHouse_MiniGame : public MiniGameSceneBase {
public:
    static constexpr int kRows = 5;
    static constexpr int kColumns = 8;
    static constexpr int kResetLeverId = 15;

    // The three letters are given one by one, in any order; the third starts the game.
    class ApplyObj : public StartItemDropArea {
    public:
        explicit ApplyObj(CH1_CraftQuarter_TolvarenHouse_MiniGame* game);
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;

    protected:
        bool IsStartItem(const std::u16string& held) const override;
        void OnStartItem() override;

    private:
        CH1_CraftQuarter_TolvarenHouse_MiniGame* game_;
    };

    class Board;
    // The flask stage's pieces (CH1_CraftQuarter_TolvarenHouse_MiniGameFlasks.h).
    class Kolba;
    class Probirka;
    class SecondGameBg;
    class ResetSecondGameButton;

    // A line lever (ids 0 to 12) or the reset lever (15).
    class Button : public AnimSprite, public ObjMouseListener {
    public:
        Button(CH1_CraftQuarter_TolvarenHouse_MiniGame* game, Board* board, int id);
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;
        int GetLeverId() const { return id_; }

    private:
        void ShowResetPlate(bool pressed);

        CH1_CraftQuarter_TolvarenHouse_MiniGame* game_;
        Board* board_; // owned by the scene
        int id_;
    };

    // The letter cells and their levers; the board draws nothing itself and runs the rolls on its
    // own timers.
    class Board : public BaseGameObj {
    public:
        explicit Board(CH1_CraftQuarter_TolvarenHouse_MiniGame* game);

        void PressLever(Button* lever);
        void OnTimer(int timerId) override;
        bool IsSolved() const;
        void Save() const;
        void Restore();
        void ShowLetterM() { ShowAtRest(2, 4); }
        void ShowLetterL() { ShowAtRest(2, 1); }
        void ShowLetterE() { ShowAtRest(2, 5); }
        void RemoveAll();
        void ShowResetLabel(bool skip) const;
        // Fades levers and cells out and takes them out of play.
        void FadeOut();

        int GetValue(int row, int column) const { return values_[row][column]; }
        AnimSprite* GetCell(int row, int column) const { return cells_[row][column]; }
        const std::vector<Button*>& GetLevers() const { return levers_; }

    private:
        void RememberLineEnds(int leverId);
        void StartPhase(int phase);
        void RunStep(int timerId);
        void RollStep(int leverId, int cell);
        void RevealStep(int leverId, int cell);
        void SettleStep(int leverId, int cell);
        void CheckSolved();
        void ShowAtRest(int row, int column);
        void PlayLook(int row, int column, int entry);

        Button* pressedLever_ = nullptr; // owned by the scene
        int firstEnd_ = 0;
        int lastEnd_ = 0;
        CH1_CraftQuarter_TolvarenHouse_MiniGame* game_;
        std::vector<Button*> levers_;                                   // owned by the scene
        std::array<std::array<AnimSprite*, kColumns>, kRows> cells_{}; // owned by the scene
        std::array<std::array<int, kColumns>, kRows> values_{};
    };

    CH1_CraftQuarter_TolvarenHouse_MiniGame(ZuvoAppBase* app, std::string parentLocation);
    ~CH1_CraftQuarter_TolvarenHouse_MiniGame() override;

    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void Skip() override;

    void ResetBoard();
    void HideBoard();
    void LockInput();
    void UnlockInput();
    // Stage 1 is over: the solved picture, then the change of stage on the scene's timers.
    void FinishBoard();

    // The flask stage.
    void StartFlaskStage(float fadeSeconds);
    void BuildFlaskBoard(float fadeSeconds);
    void SaveFlaskBoard() const;
    void ResetFlaskStage();
    void CheckFlaskStageEnd();
    // The end steps, once each time the board comes to rest after a drop.
    void FlaskBoardAtRest();
    void DropThrown() { ++dropsInFlight_; }
    void DropLanded() { --dropsInFlight_; }
    int GetDropsInFlight() const { return dropsInFlight_; }

    Board* GetBoard() const { return board_; }
    const std::vector<std::unique_ptr<Kolba>>& GetFlasks() const { return flasks_; }
    Probirka* GetTube() const { return tube_.get(); }
    ResetSecondGameButton* GetFlaskResetButton() const { return flaskResetButton_.get(); }

private:
    void LoadBoardStage();
    void SkipFlaskStage();

    std::vector<std::unique_ptr<Kolba>> flasks_;
    std::unique_ptr<Probirka> tube_;
    SecondGameBg* gameBackground_ = nullptr; // owned by the scene
    std::unique_ptr<ResetSecondGameButton> flaskResetButton_;
    Board* board_ = nullptr; // owned by the scene
    int dropsInFlight_ = 0;
};

} // namespace Zuvo
