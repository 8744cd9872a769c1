#pragma once
// A developer's overlay for checking the hint system inside a running scene: a panel listing the
// objectives with their ids, scenes and keys under the last hint given, and a pulsing cross with
// the objective's id where each listed hint would point. Abstract: a concrete viewer supplies the
// objectives, the last hint, the look of the texts and the way towards other scenes. The game
// itself builds none.

#include "gfx/FPoint.h"
#include "hud/hints/HintObjInfo.h"
#include "objects/AnimSprite.h"
#include "objects/Text.h"

#include <string>
#include <vector>

namespace Zuvo {

class HintCheatViewBase : public AnimSprite {
public:
    static constexpr FPoint kPanelCorner = {128.0f, 0.0f};
    static constexpr float kLineX = 148.0f;
    static constexpr float kFirstLineY = 20.0f;
    static constexpr float kLineHeight = 20.0f;
    static constexpr FPoint kOffScreen = {-5000.0f, 0.0f};

    explicit HintCheatViewBase(ZuvoScene* scene);

    // Rebuilds the panel and every hint tag.
    void Refresh();
    void SetOpenCloseUpId(const std::u16string& closeUpId);
    // The record's point in the current view: its scene point with no close-up open, else its point
    // for the open close-up when it has one.
    bool GetHintPoint(const HintObjInfo& info, FPoint* point) const;

    class HintCursor;

    // Every live hint tag, in creation order.
    static const std::vector<HintCursor*>& GetLiveHintTags();
    // The pulse phase, in seconds, that the next hint tag starts from; every tag raises it by 4, so
    // that tags made together pulse out of step.
    static float GetNextLabelPhase();
    const std::vector<Text*>& GetLabels() const { return labels; }

protected:
    // Id -1 when there is none.
    virtual void GetLastHint(HintObjInfo& last) = 0;
    virtual void GetHints(std::vector<HintObjInfo>& hints) = 0;
    // Font and look of every text the viewer makes, called right after it is made.
    virtual void StyleLabel(Text* label) = 0;
    // Where, in the current scene, the way towards that scene begins.
    virtual FPoint GetPointTowards(const std::u16string& scene) = 0;

    void ClearLabels();
    Text* AddLabel(const std::u16string& line, float lineX, float lineY);
    // Stable by scene name, ordinal.
    static void SortHintsByScene(std::vector<HintObjInfo>& hints);
    void PutCurrentSceneFirst(std::vector<HintObjInfo>& hints) const;
    void AddHintTag(const HintObjInfo& info);
    static void LayOutHintTags();

    std::u16string currentScene;
    std::u16string openCloseUpId;
    std::vector<Text*> labels; // owned by the scene

    friend class HintCursor;
};

// The id of an objective beside the cross at its point; it pulses, and takes its cross with it.
class HintCheatViewBase::HintCursor : public Text {
public:
    HintCursor(ZuvoScene* scene, HintCheatViewBase* viewer, const std::u16string& label, bool otherScene,
               float tagX, float tagY);
    ~HintCursor() override;
    HintCursor(const HintCursor&) = delete;
    HintCursor& operator=(const HintCursor&) = delete;
    void UpdateEffects(float frame) override;
    // Takes its cross along and leaves the live tags at once, so that the next layout skips it.
    void Remove() override;

    class Cursor : public BaseGameObj {
    public:
        Cursor(ZuvoScene* scene, float crossX, float crossY);
        void UpdateEffects(float frame) override;
        void Draw(Graphics* g) override;

    private:
        float phase = 0.0f;
    };

    Cursor* GetCross() const { return cross; }

private:
    friend class HintCheatViewBase;

    float phase;
    Cursor* cross; // owned by the scene
    // Where the layout puts the tag around its cross.
    float angle = 0.0f;
    float distance = 0.0f;
};

} // namespace Zuvo
