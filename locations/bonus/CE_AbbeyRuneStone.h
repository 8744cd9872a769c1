#pragma once
// One rune stone of the door to Newton's tomb: an invisible hit area over the stone's picture in the
// door close-up, which moves the picture and the stone's symbol on the door of the nave with it. Two
// clicks on two stones swap them; a stone at home is locked until the close-up opens again.

#include "locations/bonus/CE_Abbey.h"
#include "objects/BaseGameObj.h"
#include "objects/ObjMouseListener.h"

namespace Zuvo {

class AnimSprite;

class CE_Abbey::GameObj : public BaseGameObj, public ObjMouseListener {
public:
    // Added to the abbey, which owns it; the stone lies where its picture lies.
    GameObj(CE_Abbey* scene, AnimSprite* stone, int index, int homeSlot, int slot, AnimSprite* symbol);

    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    void OnMouseEnter(BaseGameObj* object) override;
    void OnMouseLeave(BaseGameObj* object) override;
    void OnMoveFinished() override;

    // Puts the stone in slot k, its hit area and picture at place and its symbol at symbolPlace, over
    // the given seconds, or at once when they are not above 0.
    void MoveToSlot(int k, float seconds, FPoint place, FPoint symbolPlace);
    void LockIfHome();
    // Turns the stone's clicks on or off, whatever its slot.
    void SetTakesClicks(bool takes);
    void Save() const;
    void Load();

    int GetIndex() const { return index_; }
    int GetSlot() const { return slot_; }
    bool IsHome() const { return slot_ == homeSlot_; }
    FPoint GetPlace() const { return {x, y}; }
    FPoint GetSymbolPlace() const;
    AnimSprite* GetSymbol() const { return symbol_; }
    FPoint GetHomePlace() const { return {homeX_, homeY_}; }
    AnimSprite* GetStone() const { return stone_; }

private:
    void Pick(float width, float height, GameObj* selected);

    CE_Abbey* scene_;
    int index_;
    int homeSlot_;
    int slot_;
    AnimSprite* stone_;  // the close-up's picture
    AnimSprite* symbol_; // the nave's symbol; may be missing from a description
    int homeLayer_ = 0;
    float homeWidth_ = 0.0f;
    float homeHeight_ = 0.0f;
    float homeX_ = 0.0f;
    float homeY_ = 0.0f;
};

} // namespace Zuvo
