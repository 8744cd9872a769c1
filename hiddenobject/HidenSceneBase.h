#pragma once
// The base of every hidden-object scene: a painted picture full of findable objects, the list of
// twelve rows at the bottom of the screen, the hint button and the way back. It turns the required
// list its factory gave it into the rows (or restores the rows of a list already begun from the
// profile), finds the clicked objects, counts misclicks and locks the pointer for a while after too
// many, answers the hint button and hands the reward to the completion window at the end. The scene
// classes add their tools, containers and puzzles on top.

#include "objects/AnimSprite.h"
#include "objects/AnimSpriteExt.h"
#include "objects/ObjMouseListener.h"
#include "scene/DreamInteractiveObjListener.h"
#include "scene/HoGameScene.h"

#include <array>
#include <set>
#include <string>
#include <vector>

namespace Zuvo {

class HidenObj;
class HintPanelBtn;
class Text;

// The draggable tools of the scene classes report through the listener part.
class HidenSceneBase : public HoGameScene, public DreamInteractiveObjListener {
public:
    static constexpr int kRowCount = 12;
    // The scene timer that ends a misclick penalty.
    static constexpr int kPenaltyTimer = -100;
    // Misclicks since the last find or penalty that start a penalty in the non-casual modes.
    static constexpr int kMisclicksForPenalty = 8;
    static constexpr float kPenaltySeconds = 3.0f;

    // One row of the list: the title it shows and the ids of its objects still to find.
    struct objectsStrings_s {
        // The strike bar drawn through the row's text once the row is done.
        class Line : public AnimSpriteExt {
        public:
            Line(ZuvoScene* scene, Text* text, float x, float y);
            // At once: fully drawn; else wiped in from the left.
            void Show(bool atOnce);

        private:
            Text* text_;
        };

        HidenSceneBase* owner = nullptr;
        std::u16string title;
        Text* text = nullptr;
        Line* line = nullptr;
        std::set<std::string> ids;

        bool IsDone() const { return ids.empty(); }
        bool IsFilled() const { return !title.empty(); }
    };

    // The invisible catcher of presses that land on no findable object.
    class MissClickReCover : public BaseGameObj, public ObjMouseListener {
    public:
        explicit MissClickReCover(HidenSceneBase* scene);
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;

    private:
        HidenSceneBase* owner_;
    };

    // The cursor of a misclick penalty: it freezes the pointer and the scene's input until released.
    class BrockenCursor : public AnimSprite {
    public:
        explicit BrockenCursor(HidenSceneBase* scene);
        void Update(float clock) override;
        // Plays the closing animation (or waits a moment without custom cursors), then ends the
        // penalty.
        void Release();
        void OnTimer(int timerId) override;

    private:
        HidenSceneBase* owner_;
        AnimSprite* animation_ = nullptr; // owned by the scene
    };

    // Without custom cursors the system pointer is shaken about instead of held.
    class BrockenCursorNotCustomMove : public BaseGameObj {
    public:
        explicit BrockenCursorNotCustomMove(HidenSceneBase* scene);
        void Update(float clock) override;
        // The end of a leg starts the next.
        void OnMoveFinished() override;

    private:
        void StartLeg();

        HidenSceneBase* owner_;
    };

    // The listener of every listed object: a press finds it.
    class MyListener : public ObjMouseListener {
    public:
        explicit MyListener(HidenSceneBase* scene) : owner_(scene) {}
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;

    private:
        HidenSceneBase* owner_;
    };

    HidenSceneBase(ZuvoAppBase* app, std::string backScene);
    ~HidenSceneBase() override;

    void MouseMove(int mx, int my) override;
    void MouseDown(int mx, int my, int button, int clickCount) override;
    void OnTick(double gameClock) override;
    void OnTimer(int timerId) override;
    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    // A pick-up object's element: "PickUpObj" with its id, image, place, size, layer and the flags
    // set in the record; every other type is the game scene's.
    bool WriteObjectDescription(XMLWriter& writer, const std::string& type,
                                const ObjectDescription& description) const override;
    // Scene classes call it first from their own.
    void OnSceneLoaded() override;
    // After every find; the scene classes react to finds that change their picture.
    virtual void OnHiddenObjectFound(HidenObj* object) {}

    bool OnHintButton(bool& found, float point[2]) override;

    // The container flag of a findable object of that id; every row is recoloured.
    void SetObjectInContainer(const std::string& id, bool inContainer);
    // A find as if the object had been clicked; only a listed findable object with its mouse on.
    void FindObjectNow(BaseGameObj* object);
    // A second hint effect from the hint button to the scene point.
    void FlyHintTo(float x, float y);
    const std::string& GetHintTargetId() const { return hintTargetId_; }
    // The end of the list: the reward goes to the completion window.
    void Complete();
    // Whether the list of the hidden-object scene of that key was completed, as the profile keeps it.
    static bool IsCompleted(const std::u16string& scene);

    void RefreshRow(int row);
    void RefreshAllRows();

    // The lists the factory fills before the scene loads; the required list's first entry is the
    // reward.
    void SetRequiredList(std::vector<std::string> ids) { requiredList_ = std::move(ids); }
    void SetHideList(std::vector<std::string> ids) { hideList_ = std::move(ids); }
    const std::vector<std::string>& GetRequiredList() const { return requiredList_; }
    const std::vector<std::string>& GetHideList() const { return hideList_; }

    const objectsStrings_s& GetRow(int row) const { return rows_[row]; }
    // The listed objects still to find, in pointer order.
    const std::set<BaseGameObj*>& GetActiveObjects() const { return activeObjects_; }
    int GetMisclickCount() const { return misclickCount_; }
    int GetPenalty() const { return penalty_; }
    bool IsPenaltyCursorActive() const { return penaltyCursorActive_; }
    bool IsLoading() const { return loading_; }
    HintPanelBtn* GetHintButton() const { return hintButton_; }
    // The list's generation counter: odd while a list is live.
    static int GetGeneration();
    // Whether the scene of the key holds a list begun and not completed, as it keeps the list in the
    // profile: one drawn (a live generation) whose completion is not recorded.
    static bool IsListLeftUnfinished(const std::u16string& scene);

    // The profile key of an object's find state and of its row.
    static std::u16string ObjectKey(const std::string& id);
    static std::u16string PositionKey(const std::string& id);

protected:
    // Called by the find effect: completion first, then the object counts as found.
    friend class HidenObj;
    void OnFoundEffectStarted(HidenObj* object);
    void OnFoundEffectEnded(HidenObj* object);

private:
    // A press on a listed object.
    void FindListedObject(BaseGameObj* object);
    // Makes the object and its companion disappear at once.
    void HideAtLoad(BaseGameObj* object);
    void ApplyHideList();
    void BuildRows();
    // The generation kept, unless no object of the scene agrees with it (a damaged save, which would
    // restore a list that never completes, or start one over objects listed before): then the newest
    // generation the objects were listed or found in, none when they never were. Kept in the profile.
    int RestoreGeneration();
    void GenerateList();
    void RestoreList();
    // Lists the object (all members of its group for a number) in the row for the generation.
    void ListInRow(const std::string& id, int row, int generation);
    // Whether the object may be listed now: a findable kind, not a catcher, never listed, not active.
    bool IsEligible(const std::string& id) const;
    // The scene's objects ordered by id, as the list generation walks them.
    std::vector<std::pair<std::string, BaseGameObj*>> ObjectsById() const;
    bool IsCatcher(const std::string& id) const;
    void StartPenalty();

    std::string hintTargetId_;
    bool loading_ = false;
    bool misclickPending_ = false;
    BrockenCursor* brokenCursor_ = nullptr; // owned by the scene
    bool penaltyCursorActive_ = false;
    int penalty_ = 0;
    std::vector<std::string> requiredList_;
    std::vector<std::string> hideList_;
    int misclickCount_ = 0;
    std::array<objectsStrings_s, kRowCount> rows_{};
    MyListener foundListener_{this};
    std::set<BaseGameObj*> activeObjects_;
    HintPanelBtn* hintButton_ = nullptr; // owned by the scene
};

} // namespace Zuvo
