#pragma once
// The kings game of the ceremony hall: seven king statues stand on seven pedestals in two rows,
// both rows mixed up. Two statues clicked swap places; two pedestals clicked swap places and carry
// their statues along. Every statue and every pedestal in its own slot solves the game and leads
// back to the hall.

#include "minigames/common/StartItemDropArea.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"
#include "scene/MiniGameSceneBase.h"

#include <string>
#include <vector>

namespace Zuvo {

class Chapter2_CeremonyHall_KingsMG : public MiniGameSceneBase {
public:
    static constexpr const char* kSceneKey = "CH2-CeremonyHall-KingsMG";
    static constexpr const char* kParentKey = "CH2-CeremonyHall";
    static constexpr int kSlotCount = 7;

    // Scene timers: the solved board after a skip, the new board after a reset, the way back, the
    // reset button taking the mouse again.
    enum Timer { kSkipTimer = 0, kResetTimer = 1, kLeaveTimer = 2, kResetReadyTimer = 3 };

    struct Slot {
        int index;
        float x;
        float y;
    };

    // A statue or a pedestal; id is the slot where it belongs.
    class Piece : public AnimSprite, public ObjMouseListener {
    public:
        Piece(Chapter2_CeremonyHall_KingsMG* game, const std::u16string& image, int pieceId, float x, float y,
              float width, float height, int restLayer);
        void OnMoveFinished() override;

        const int id;
        const int restLayer;
        bool selected = false;

    protected:
        Chapter2_CeremonyHall_KingsMG* game_;
    };

    class King : public Piece {
    public:
        King(Chapter2_CeremonyHall_KingsMG* game, int pieceId, float x, float y);
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    };

    class TypeKing : public Piece {
    public:
        TypeKing(Chapter2_CeremonyHall_KingsMG* game, int pieceId, float x, float y);
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    };

    class ResetButton : public AnimSprite, public ObjMouseListener {
    public:
        ResetButton(Chapter2_CeremonyHall_KingsMG* game, const ObjectDescription& description);
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

    private:
        Chapter2_CeremonyHall_KingsMG* game_;
    };

    class ApplyObj : public StartItemDropArea {
    public:
        explicit ApplyObj(Chapter2_CeremonyHall_KingsMG* game);

    protected:
        void OnStartItem() override;
        void OnEmptyHand() override;
        void OnOtherItem(const std::u16string& held) override;

    private:
        Chapter2_CeremonyHall_KingsMG* game_;
    };

    Chapter2_CeremonyHall_KingsMG(ZuvoAppBase* app, std::string parent);

    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void Skip() override;

    void BuildBoard(float fadeSeconds);
    void DealStartLayout();
    void SaveLayout() const;
    void RestoreLayout();
    void CheckSolved();
    bool IsSolved() const;

    // For the tests' eyes.
    King* GetKing(int slot) const { return kings[slot]; }
    TypeKing* GetTypeKing(int slot) const { return typeKings[slot]; }
    ResetButton* GetResetButton() const { return resetButton; }
    const std::vector<Slot>& GetUpperSlots() const { return upperSlots; }
    const std::vector<Slot>& GetLowerSlots() const { return lowerSlots; }
    // The pieces clicked in each row since its selection was last cleared; they outlive the scene.
    static int SelectedKingCount();
    static int SelectedTypeKingCount();

private:
    void HidePlaceholders();
    void FadeOutPieces();
    void FadePieces(int alpha, float seconds);
    void RemovePieces();
    void ShowResetButton(bool shown);

    // A click on a statue or a pedestal, and the swap of two slots it may start.
    void OnKingClicked(King* king);
    void OnTypeKingClicked(TypeKing* typeKing);
    void SwapKings(int first, int second);
    void SwapTypeKings(int first, int second);
    static void ClearSelection(const std::vector<Piece*>& row);
    std::vector<Piece*> KingRow() const { return {kings.begin(), kings.end()}; }
    std::vector<Piece*> TypeKingRow() const { return {typeKings.begin(), typeKings.end()}; }
    static bool FindSelectedPair(const std::vector<Piece*>& row, int& first, int& last);

    ResetButton* resetButton = nullptr;
    std::vector<King*> kings;
    std::vector<TypeKing*> typeKings;
    std::vector<Slot> upperSlots;
    std::vector<Slot> lowerSlots;
};

} // namespace Zuvo
