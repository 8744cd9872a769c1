#pragma once
// The extras' page of mini-games: nine tiles, each replaying one mini-game of the story alone in
// save slot 3, which is emptied and given just the values that mini-game needs before each replay.
// The bonus chapter's tile stays locked until the bonus chapter was won (slot 1).

#include "menus/extras/CeContentDlgBase.h"
#include "menus/extras/GlowTile.h"

#include <array>

namespace Zuvo {

class CeMG : public CeContentDlgBase {
public:
    static constexpr int kTileCount = 9;
    static constexpr int kReplaySlot = 3;

    class MgBtn : public GlowTile {
    public:
        MgBtn(CeMG* page, int index, const std::u16string& picture, float x, float y, float width, float height);

        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        int GetIndex() const { return index_; }

    private:
        int index_;
        CeMG* page_;
    };

    CeMG(ZuvoScene* owner, int gui);

    // Slot 3 becomes current and is filled for the tile's mini-game, then the menu closes into the
    // game, which opens that mini-game. An index outside the tiles writes nothing.
    void StartMiniGame(int index);
    // Only the slot's values, without entering the game.
    static void PrepareReplaySlot(int index);

    MgBtn* GetTile(int index) const { return tiles_[static_cast<size_t>(index)]; }

private:
    std::array<MgBtn*, kTileCount> tiles_{}; // owned by the scene
};

} // namespace Zuvo
