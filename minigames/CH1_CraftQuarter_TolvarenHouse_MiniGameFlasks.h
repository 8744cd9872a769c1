#pragma once
// The flask stage of the perfume maker's house game: 30 flask places in 6 columns and 5 rows, a test
// tube of three drops, the invisible background that carries a taken drop with the pointer, and the
// stage's reset button. A flask that takes its fourth drop bursts and throws a drop to the nearest
// intact flask in each direction; the stage is won when no flask is left intact.
//
// The flasks, the tube and the reset button belong to the game and only answer the pointer for the
// pictures they keep in the scene; the pictures, the flying drops and the background belong to the
// scene.

#include "minigames/CH1_CraftQuarter_TolvarenHouse_MiniGame.h"

namespace Zuvo {

class CH1_CraftQuarter_TolvarenHouse_MiniGame::Kolba : public ObjMouseListener {
public:
    static constexpr int kCount = 30;
    static constexpr int kColumns = 6;
    static constexpr int kBurst = 5;

    // A drop thrown by a burst flask towards one of its neighbours.
    class Drop : public AnimSprite {
    public:
        Drop(CH1_CraftQuarter_TolvarenHouse_MiniGame* game, Kolba* source, const Kolba* target);
        void OnMoveFinished() override;

    private:
        CH1_CraftQuarter_TolvarenHouse_MiniGame* game_;
        Kolba* source_;
    };

    Kolba(CH1_CraftQuarter_TolvarenHouse_MiniGame* game, int index, int level);

    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    void OnMouseEnter(BaseGameObj* object) override;
    void OnMouseLeave(BaseGameObj* object) override;

    // One drop enters: true when the flask was intact (the drop was taken) and the board came to rest
    // with it.
    bool AddDrop();
    void FindNeighbours();
    void FadeIn(float seconds);
    // Shows the flask burst without its drops, as a skip does.
    void ShowBurst();
    void RemoveFromScene();

    bool IsIntact() const { return level_ >= 1 && level_ < kBurst; }
    int GetLevel() const { return level_; }
    AnimSprite* GetSprite() const { return sprite_; }
    const std::array<Kolba*, 4>& GetNeighbours() const { return neighbours_; }

private:
    void Burst();
    void StartBurstEffect();

    CH1_CraftQuarter_TolvarenHouse_MiniGame* game_;
    // Up, down, left, right, as last found.
    std::array<Kolba*, 4> neighbours_{};
    int level_;
    AnimSprite* sprite_; // owned by the scene
    int index_;
    bool burst_ = false;
};

class CH1_CraftQuarter_TolvarenHouse_MiniGame::Probirka : public ObjMouseListener {
public:
    static constexpr int kFull = 3;

    explicit Probirka(CH1_CraftQuarter_TolvarenHouse_MiniGame* game);

    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;

    void TakeDrop(float x, float y);
    void UseDrop();
    void SetCount(int count);
    void MoveDrop(float x, float y);
    void ShowHeldDrop(bool hide);
    void FadeIn(float seconds);
    void RemoveFromScene();

    // The drops left, a drop in the hand included.
    int GetCount() const { return count_; }
    bool IsHolding() const { return holding_; }
    AnimSprite* GetFront() const { return front_; }
    AnimSprite* GetHeldDrop() const { return heldDrop_; }
    AnimSprite* GetLiquid(int level) const { return liquid_[level]; }

private:
    int count_ = kFull;
    AnimSprite* front_;    // owned by the scene, like the five below
    AnimSprite* back_;
    // Bottom, middle, top: shown while the count is above 0, 1, 2.
    std::array<AnimSprite*, 3> liquid_{};
    AnimSprite* heldDrop_;
    bool holding_ = false;
};

// Carries a taken drop with the pointer; takes no press from the flasks beneath it.
class CH1_CraftQuarter_TolvarenHouse_MiniGame::SecondGameBg : public BaseGameObj, public ObjMouseListener {
public:
    explicit SecondGameBg(CH1_CraftQuarter_TolvarenHouse_MiniGame* game);
    void OnMouseMove(BaseGameObj* object, float x, float y) override;
    void OnMouseDrag(BaseGameObj* object, float x, float y) override;
    void OnMouseEnter(BaseGameObj* object) override;
    void OnMouseLeave(BaseGameObj* object) override;

private:
    CH1_CraftQuarter_TolvarenHouse_MiniGame* game_;
};

class CH1_CraftQuarter_TolvarenHouse_MiniGame::ResetSecondGameButton : public ObjMouseListener {
public:
    explicit ResetSecondGameButton(CH1_CraftQuarter_TolvarenHouse_MiniGame* game);
    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    void OnMouseEnter(BaseGameObj* object) override;
    void OnMouseLeave(BaseGameObj* object) override;

    AnimSprite* GetPlate() const { return plate_; }

private:
    void Light(bool on);

    CH1_CraftQuarter_TolvarenHouse_MiniGame* game_;
    bool pressed_ = false;
    AnimSprite* plate_; // owned by the scene, like the three below
    AnimSprite* label_;
    AnimSprite* light_;
    AnimSprite* pressedLabel_;
};

} // namespace Zuvo
