#pragma once
// The torn page in the book behind the library's shelves. Eight pieces lie around the book; once the
// player gives the missing one, each can be dragged onto its place in the page. A piece stays only
// when it is dropped on its place and the pieces it lies on are already in; any other drop sends it
// back. The assembled page is torn out with a click, and a second click takes the decoder that lay
// under it. A reset button takes every piece out again.

#include "hud/windows/MgToolButtonListener.h"
#include "minigames/common/StartItemDropArea.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"
#include "scene/MiniGameSceneBase.h"

#include <string>
#include <vector>

namespace Zuvo {

class CH2_LibraryBook_MG : public MiniGameSceneBase, public MgToolButtonListener {
public:
    static constexpr const char* kSceneKey = "CH2-Library-BookMG";
    static constexpr const char* kParentKey = "CH2-Library";

    // Piece states.
    static constexpr int kLocked = 0;
    static constexpr int kFree = 1;
    static constexpr int kPlaced = 2;

    // Scene timers: the way back pressed, the board settled after a reset.
    enum Timer { kLeaveTimer = 0, kResetTimer = 1 };

    class Pazzle : public AnimSprite, public ObjMouseListener {
    public:
        // Piece timers: the drag copy back home, the drag copy snapped into the place.
        enum Timer { kHomeTimer = 0, kPlacedTimer = 1 };

        Pazzle(CH2_LibraryBook_MG* game, const std::string& id, const ObjectDescription& description);

        void OnTimer(int timerId) override;
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

        void SetState(int newState, float seconds);
        void SetPlace(AnimSprite* sprite);
        void AddPrerequisite(Pazzle* piece) { prerequisites.push_back(piece); }
        void UpdateAvailability();
        void MoveCopyTo(float copyX, float copyY) { dragCopy->SetPos(copyX, copyY); }
        void Drop();
        void Snap();

        AnimSprite* place = nullptr;    // owned by the scene
        AnimSprite* dragCopy;           // owned by the scene
        std::vector<Pazzle*> prerequisites;
        int number;
        int state = kLocked;

    private:
        bool DropsOnPlace() const;

        CH2_LibraryBook_MG* game_;
    };

    // An invisible cover over the whole screen that takes the mouse while a piece is dragged.
    class Dragger : public BaseGameObj, public ObjMouseListener {
    public:
        explicit Dragger(CH2_LibraryBook_MG* game);

        void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseDrag(BaseGameObj* object, float x, float y) override;

        void StartDrag(Pazzle* piece, float offsetX, float offsetY);
        void StopDrag();
        Pazzle* GetPiece() const { return piece_; }

    private:
        CH2_LibraryBook_MG* game_;
        Pazzle* piece_ = nullptr; // owned by the scene
        float offsetX_ = 0.0f;
        float offsetY_ = 0.0f;
    };

    class ApplyObj : public StartItemDropArea {
    public:
        explicit ApplyObj(CH2_LibraryBook_MG* game);

    protected:
        void OnStartItem() override;

    private:
        CH2_LibraryBook_MG* game_;
    };

    CH2_LibraryBook_MG(ZuvoAppBase* app, std::string parent);

    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void Skip() override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnVaoFinished(VertexAnimObj* object) override;

    void OnToolButtonClick(int buttonId, MgToolButton* button) override;
    void OnToolButtonEnter(int buttonId, MgToolButton* button) override;
    void OnToolButtonLeave(int buttonId, MgToolButton* button) override;

    // The first piece with the number, or null.
    Pazzle* FindPiece(int number) const;
    void UpdateBoard(float seconds);
    void CheckSolved();
    void ResetBoard();
    void FinishGame();
    void SaveState() const;
    void LoadState();

    // For the tests' eyes.
    const std::vector<Pazzle*>& GetPieces() const { return pieces_; }
    Dragger* GetDragger() const { return dragger_; }

private:
    void AssignPlaces();
    void LinkPrerequisites();
    void ShowTornPage(bool torn);
    bool PlacedBoth(int first, int second) const;

    std::vector<Pazzle*> pieces_; // owned by the scene
    Dragger* dragger_ = nullptr;  // owned by the scene
};

} // namespace Zuvo
