#pragma once
// The island door's three locks, each a match-stick puzzle on one grid of 24 matches that outline
// 3 x 3 squares: level by level the player takes matches away (and may put them back) until the
// figure the level asks for remains. A solved level opens its lock and lays every match back; after
// the third the door stands open. A shot of the gun first knocks away the gate before the grid.

#include "hud/windows/MgToolButtonListener.h"
#include "minigames/common/StartItemDropArea.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"
#include "scene/MiniGameSceneBase.h"

#include <array>
#include <string>
#include <vector>

namespace Zuvo {

class CH3_IslandDoor_MG : public MiniGameSceneBase, public MgToolButtonListener {
public:
    static constexpr const char* kSceneKey = "CH3-Island-DoorMG";
    static constexpr const char* kParentKey = "CH3-Island";
    // Grid points per side; they enclose (kGridSide - 1)^2 unit squares.
    static constexpr int kGridSide = 4;
    static constexpr int kLevelCount = 3;
    // Matches a level lets the player take away.
    static constexpr std::array<int, kLevelCount> kRemovalLimits = {6, 5, 8};
    static constexpr int kResetButton = 0;

    enum Timer { kLeaveTimer = 0 };

    // One match stick; a release takes it away or puts it back.
    class Match : public AnimSprite, public ObjMouseListener {
    public:
        enum Timer { kToggleTimer = 0 };

        Match(CH3_IslandDoor_MG* game, const std::string& id, const ObjectDescription& description);

        void SetRemoved(bool isRemoved, float seconds);
        void Save() const;
        void Load();

        void OnTimer(int timerId) override;
        void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

        // 10 x row + column.
        int index = 0;
        bool horizontal = false;
        bool removed = false;

    private:
        CH3_IslandDoor_MG* game_;
    };

    // A point of the grid and the matches that meet there; null where the grid ends.
    struct MatchNode {
        int id = 0; // 10 x column + row, both 1-based
        Match* up = nullptr;
        Match* right = nullptr;
        Match* down = nullptr;
        Match* left = nullptr;
    };

    // Takes the gun; its shot knocks the gate away.
    class ApplyObj : public StartItemDropArea {
    public:
        explicit ApplyObj(CH3_IslandDoor_MG* game);

    protected:
        void OnStartItem() override;
        void OnEmptyHand() override;

    private:
        CH3_IslandDoor_MG* game_;
    };

    CH3_IslandDoor_MG(ZuvoAppBase* app, std::string parent);

    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void Skip() override;

    void OnVaoFinished(VertexAnimObj* object) override;
    void OnVaoMarkerEnter(VertexAnimObj* object, VertexAnimObj::Marker* marker, int markerId, int frame) override;

    void OnToolButtonClick(int buttonId, MgToolButton* button) override;
    void OnToolButtonEnter(int buttonId, MgToolButton* button) override;
    void OnToolButtonLeave(int buttonId, MgToolButton* button) override;

    // The first match of the index and direction, or null.
    Match* FindMatch(int matchIndex, bool isHorizontal) const;
    // The node of the id; the first node when none has it.
    const MatchNode& FindNode(int id) const;
    int CountRemoved() const;
    bool IsSquareComplete(const MatchNode& topLeft, const MatchNode& bottomRight) const;
    // Complete squares of the side length (1..kGridSide - 1).
    int CountSquares(int size) const;
    bool IsLevelSolved() const;
    // True when the level just left was the last.
    bool AdvanceLevel();
    static int GetLevel();
    void ResetMatches();

    const std::vector<Match*>& GetMatches() const { return matches_; }
    const std::vector<MatchNode>& GetNodes() const { return nodes_; }

private:
    void BuildNodes();
    void RestoreLevel();
    void UpdateTitle();
    void UpdateLocks(float seconds);
    // A match's toggle has ended: its flag is saved and the level tested.
    void OnMatchToggled(Match& match);
    // A match the player may not take away while the level's limit is reached.
    bool IsRemovalBlocked(const Match& match) const;
    void Win();
    void HoldInput() { SetGuiLayerCount(1); }
    // Once the door is open the input stays held until the scene is left.
    void ReleaseInputLater(float seconds);
    void KnockGateAway();

    std::vector<Match*> matches_; // owned by the scene
    std::vector<MatchNode> nodes_;
};

} // namespace Zuvo
