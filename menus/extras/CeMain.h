#pragma once
// The extras menu, a full-screen page over the main menu (which it hides) with the entries of the
// extras, the start of the bonus chapter and an exit entry back to the menu. The bonus chapter,
// the mini-games and the videos stay locked until this player has won the main story once (the
// shared record in save slot 2 holds "IS_GAME_WIN_113" = 1).

#include "menus/extras/CeContentDlgBase.h"

#include <array>
#include <string>

namespace Zuvo {

class CeMain : public CeContentDlgBase {
public:
    static constexpr int kGui = 1;

    enum Entry { kBonusChapter, kWallpapers, kMusic, kSketches, kMiniGames, kVideos, kExit, kEntryCount };

    // An entry of the menu. A locked one is drawn faded, shows no hover look and answers a press
    // with a message box.
    class Btn : public AnimSprite, public ObjMouseListener {
    public:
        Btn(CeMain* menu, int gui, const std::u16string& offPicture, const std::u16string& onPicture, bool lockable,
            float x, float y, float width, float height);

        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        bool IsLocked() const { return locked_; }

    private:
        CeMain* menu_;
        std::u16string off_;
        std::u16string on_;
        bool locked_ = false;
    };

    explicit CeMain(ZuvoScene* owner);

    void OnClose() override;
    // The action of a pressed, unlocked entry.
    virtual void OnButton(Btn* button);

    Btn* GetButton(Entry entry) const { return buttons_[entry]; }
    Btn* GetExitButton() const { return buttons_[kExit]; }

private:
    std::array<Btn*, kEntryCount> buttons_{}; // owned by the scene
};

} // namespace Zuvo
