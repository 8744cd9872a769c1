#pragma once
// The trophy room: the 27 trophies of the achievements in a painted room. An earned trophy is
// drawn; an unearned one shows only while the pointer is over its place. Hovering shows the
// trophy's text in a tooltip (the hidden items' trophy also counts the lilies found in both
// stories). The room reads the shared record, save slot 2, and gives the game slot back on leaving.

#include "menus/achievements/AchievementTable.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"
#include "scene/XmlScene.h"

#include <array>
#include <string>
#include <vector>

namespace Zuvo {

class TextML;
class TolvarenApp;

class AchievementsScene : public XmlScene {
public:
    static constexpr int kLeaveTimer = 1;
    static constexpr int kLilyCount = 35;

    class AchieveObj : public BaseGameObj, public ObjMouseListener {
    public:
        // The three looks are "IMAGE_achieve_<image>_f", "..._<image>mouse_f" and "..._<image>mouse2_f".
        AchieveObj(AchievementsScene* owner, int id, int threshold, const std::u16string& textKey,
                   const std::u16string& image, float x, float y, float width, float height);

        // Fades the looks to the pair of earned and hovered over the seconds.
        void SetHover(bool hover, float seconds);
        bool IsEarned() const;
        int GetAchievementId() const { return id_; }
        int GetThreshold() const { return threshold_; }
        // 0 plain, 1 hover, 2 earned hover.
        AnimSprite* GetLook(int index) const { return looks_[static_cast<size_t>(index)]; }

        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;
        void OnTimer(int timerId) override;

    private:
        AchievementsScene* room_;
        int id_;
        int threshold_;
        std::u16string text_;
        bool tooltipShown_ = false;
        std::array<AnimSprite*, 3> looks_{}; // owned by the scene
    };

    class AchieveHint : public AnimSprite {
    public:
        explicit AchieveHint(ZuvoScene* owner);

        void Show(const std::u16string& text, float seconds, float x, float y);
        void Hide(float seconds);
        TextML* GetText() const { return text_; }

    private:
        void FadeAll(int alpha, float seconds);

        std::array<AnimSprite*, 4> edges_{};   // owned by the scene: top, bottom, left, right
        std::array<AnimSprite*, 4> corners_{}; // owned by the scene
        TextML* text_ = nullptr;               // owned by the scene
    };

    class ExitBtn : public AnimSprite, public ObjMouseListener {
    public:
        explicit ExitBtn(AchievementsScene* owner);

        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;
        void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    };

    explicit AchievementsScene(TolvarenApp* app);
    ~AchievementsScene() override;

    void OnTimer(int timerId) override;

    int GetLilyTotal() const { return lilyTotal_; }
    const std::vector<AchieveObj*>& GetTrophies() const { return trophies_; }
    AchieveHint* GetHint() const { return hint_; }
    ExitBtn* GetExitButton() const { return exit_; }

private:
    TolvarenApp* game_;
    int gameSlot_;
    int lilyTotal_ = 0;
    std::vector<AchieveObj*> trophies_; // owned by the scene
    AchieveHint* hint_ = nullptr;       // owned by the scene
    ExitBtn* exit_ = nullptr;           // owned by the scene
    std::vector<AchievementLevel> levels_;
};

} // namespace Zuvo
