#pragma once
// The extras' music page, a small player of eleven pieces of the game's music: a row plays its
// piece looped in place of any other; previous, next, stop and play step through them; the save
// button copies the selected piece's MP3 into the player's music folder. Closing the page brings
// the menu theme back unless it plays already.

#include "menus/extras/CeContentDlgBase.h"
#include "menus/extras/MusicTrackListener.h"

#include <vector>

namespace Zuvo {

class Text;

class CeMusic : public CeContentDlgBase, public MusicTrackListener {
public:
    static constexpr int kMenuTheme = 12;

    class MusicTrack : public AnimSprite, public ObjMouseListener {
    public:
        MusicTrack(ZuvoScene* owner, MusicTrackListener* listener, int gui, const std::u16string& textKey, int stream,
                   float x, float y);

        void SetSelected(bool select);
        bool IsSelected() const { return selected_; }
        int GetChannel() const { return stream_; }
        Text* GetText() const { return text_; }

        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;

    private:
        MusicTrackListener* listener_;
        int stream_;
        Text* text_ = nullptr; // owned by the scene
        bool selected_ = false;
    };

    // A player button: its own light picture, invisible until hovered.
    class MusicBtn : public AnimSprite, public ObjMouseListener {
    public:
        MusicBtn(CeMusic* page, int gui, const std::u16string& light, float x, float y, float width, float height);

        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnTimer(int timerId) override;

    private:
        CeMusic* page_;
    };

    class SaveTrackBtn : public AnimSprite, public ObjMouseListener {
    public:
        SaveTrackBtn(CeMusic* page, int gui);

        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;

    private:
        AnimSprite* base_ = nullptr;   // owned by the scene
        AnimSprite* raised_ = nullptr; // owned by the scene
        CeMusic* page_;
    };

    CeMusic(ZuvoScene* owner, int gui);

    void OnClose() override;
    virtual void OnButton(MusicBtn* button);
    void OnTrackClicked(BaseGameObj* track) override;

    void AddTrack(const std::u16string& textKey, int stream);
    // The first selected row; -1 when none is.
    int GetSelectedIndex() const;
    // Copies the selected row's file into the player's music folder and says whether it worked;
    // nothing without a selection.
    void SaveSelectedTrack();

    const std::vector<MusicTrack*>& GetTracks() const { return tracks_; }
    MusicBtn* GetPreviousButton() const { return previous_; }
    MusicBtn* GetNextButton() const { return next_; }
    MusicBtn* GetStopButton() const { return stop_; }
    MusicBtn* GetPlayButton() const { return play_; }
    SaveTrackBtn* GetSaveButton() const { return save_; }

private:
    void PressRow(int index);
    void FadeOutGameMusic(float speed);

    FPoint cursor_;
    std::vector<MusicTrack*> tracks_; // owned by the scene
    MusicBtn* previous_ = nullptr;     // owned by the scene
    MusicBtn* next_ = nullptr;         // owned by the scene
    MusicBtn* stop_ = nullptr;         // owned by the scene
    MusicBtn* play_ = nullptr;         // owned by the scene
    SaveTrackBtn* save_ = nullptr;     // owned by the scene
};

} // namespace Zuvo
