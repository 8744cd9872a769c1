#pragma once
// The pairs game at Newton's statue in the bonus chapter's memorial: forty cards lie face down in
// ten columns and four rows, twenty pictures twice each. Two turned cards of one picture stay face
// up; two of different pictures turn back after half a second. All forty matched, two stone covers
// close over the grid, the grid goes, the covers and two stone parts slide apart and the game
// leaves for the memorial. The reset button turns every card face down again. There is no start
// item: the game starts on the first entry.

#include "objects/ObjMouseListener.h"
#include "scene/MiniGameSceneBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Zuvo {

class AnimSprite;

class CE_Memorial_NewtonMG : public MiniGameSceneBase {
public:
    // One field of the grid: its card, a sprite of the scene, answers the pointer while face down.
    class GameField : public ObjMouseListener {
    public:
        GameField(CE_Memorial_NewtonMG* scene, int index, int picture, float x, float y, int state);

        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

        // Face up; a silent turn (the skip's) shows the picture and changes nothing else.
        void Turn(bool silent);
        // Face down again, taking the pointer.
        void Close();

        int index;
        int picture;
        int state;
        AnimSprite* card; // owned by the scene

    private:
        CE_Memorial_NewtonMG* scene_;
    };

    // The stone button under the grid: while held its pictures vanish; released over it, every card
    // turns face down.
    class ResetButton : public ObjMouseListener {
    public:
        explicit ResetButton(CE_Memorial_NewtonMG* scene);

        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseLeave(BaseGameObj* object) override;

        void Hide();
        bool IsPressed() const { return pressed_; }

        AnimSprite* base; // owned by the scene
        AnimSprite* text; // owned by the scene

    private:
        void ShowPictures(bool shown);

        CE_Memorial_NewtonMG* scene_;
        bool pressed_ = false;
    };

    CE_Memorial_NewtonMG(ZuvoAppBase* app, std::string parentLocation);

    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void Skip() override;

    void BuildFields();
    void SaveFields() const;
    bool AreAllMatched() const;

    // A card turned face up: the first of a pair waits, the second is compared with it.
    void OnFieldTurned(GameField& field);
    // The reset button released: every card face down.
    void CloseAllFields();

    // The player's input is held while cards turn back and through the win.
    void HoldInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }

    const std::vector<std::unique_ptr<GameField>>& GetFields() const { return fields_; }
    ResetButton* GetResetButton() const { return resetButton_.get(); }
    bool IsOneFieldOpened() const { return oneFieldOpened_; }

private:
    void CloseWaitingFields();
    void CloseCoversOverGrid();
    void RemoveGridAndOpen();
    void MoveElement(const char* id, float speed, float x, float y);
    void FadeElement(const char* id);

    // In index order. The holders stay with the scene to its end: the cards, scene objects, name
    // them as their listeners even once taken out of render.
    std::vector<std::unique_ptr<GameField>> fields_;
    std::unique_ptr<ResetButton> resetButton_;
    bool oneFieldOpened_ = false;
};

} // namespace Zuvo
