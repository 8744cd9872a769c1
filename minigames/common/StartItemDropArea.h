#pragma once
// The invisible area over a mini-game's play field while the game waits for its start item: it takes
// the clicks from the pieces beneath it, shows the work cursor, and answers the item in the hand.
// Each game declares its own `ApplyObj` on this frame and says what the right item does; the area
// removes itself once the game has started.

#include "objects/BaseGameObj.h"
#include "objects/ObjMouseListener.h"

#include <string>

namespace Zuvo {

class MiniGameSceneBase;

class StartItemDropArea : public BaseGameObj, public ObjMouseListener {
public:
    // The id it answers to, for tests that click it.
    static constexpr const char* kId = "MG_DROP_AREA";

    // The key of the item that starts the game and the text for a press with an empty hand.
    StartItemDropArea(MiniGameSceneBase* game, std::u16string startItem, std::u16string emptyHandKey);

    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    void OnMouseEnter(BaseGameObj* object) override;
    void OnMouseLeave(BaseGameObj* object) override;

protected:
    // The game's steps for its start item, run inside the click.
    virtual void OnStartItem() = 0;
    virtual bool IsStartItem(const std::u16string& held) const { return held == startItem_; }
    // The empty-hand text, in casual mode its own.
    virtual void OnEmptyHand();
    // Any other item stays in the hand.
    virtual void OnOtherItem(const std::u16string& held);

    // What most games do with their start item: the insertion sound, the game's first hint
    // objective, the item used up, the game started and this area gone.
    void StartGame(const std::string& sound, int hintObjective);

    MiniGameSceneBase* Game() const { return game_; }

private:
    MiniGameSceneBase* game_; // owns this area
    std::u16string startItem_;
    std::u16string emptyHandKey_;
};

} // namespace Zuvo
