#pragma once
// What the game's cut-scene monologue and the extras' replay frame share: the black bars that slide
// in and out, the skip caption, and the stepping through the lines: each line starts, is typed
// letter by letter, sends its cue and ends on its own time or at a press, with a short gap before
// the next; a skip ends it all at once. It takes the input (its GUI layer alone) while it runs and
// gives back the count it found. The two monologues add their own options and listeners on top.

#include "hud/AnimSpriteExt_mount.h"
#include "hud/monologue/CreateObjectToVectorCallBack.h"
#include "hud/monologue/MonologLetters.h"
#include "locations/chapter1/MonologLine.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"

#include <string>
#include <vector>

namespace Zuvo {

class MonologListener;

class MonologFrame : public AnimSpriteExt_mount, public ObjMouseListener, public CreateObjectToVectorCallBack {
public:
    using Letter = MonologLetter;

    static constexpr int kTypeTimer = 0;
    static constexpr int kNextLineTimer = 1;
    static constexpr int kLineEndTimer = 2;
    static constexpr int kCueTimer = 800;
    static constexpr int kEndTimer = 801;
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kLineGapSeconds = 0.3f;

    // From now on any press skips the whole monologue, and the skip caption shows at line starts.
    void ShowSkipText() { skipForced_ = true; }
    // Ends the monologue at once: the letters fade, the bars slide out. Nothing once it is closing.
    virtual void Skip();
    // While off, closing leaves the bars where they are (the bottom one still fades): for a scene that
    // is left as its monologue closes.
    void SetBarsSlide(bool slide) { barsSlide_ = slide; }

    void OnTimer(int timerId) override;
    void OnTimerEvent(int timerId, const std::string& name) override;
    // A press once a line has started: skips all when forced; on a clickable line reveals the
    // letters still to come or, when all are shown, ends the line (its cue first if not yet sent).
    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    // The letters of the lines.
    Text* CreateText(ZuvoScene* scene, const std::string& name) override;

    int GetId() const { return id_; }
    int GetCurrentLine() const { return static_cast<int>(current_); }
    bool IsClosing() const { return closing_; }
    float GetBottomBarHeight() const { return bottomBarHeight_; }
    const std::vector<Letter*>& GetLetters() const { return letters_.Get(); }
    Text* GetSkipCaption() const { return skipCaption_; }
    AnimSprite* GetTopBar() const { return topBar_; }
    AnimSprite* GetBottomBar() const { return bottomBar_; }

protected:
    static constexpr char16_t kFont[] = u"FONT_VANI24";

    // Takes the input layer and builds the frame over the whole screen, the measuring text (in the
    // font at the size, still to be placed), the bars out of sight and transparent, and the hidden
    // skip caption (still to be placed). The lines are typed with the layout.
    MonologFrame(ZuvoScene* owner, int gui, int id, std::vector<MonologLine> lines, MonologListener* listener,
                 float fontSize, float bottomBarHeight, const MonologLetters::Layout& layout);

    // The bars come to their places over the seconds, at once for a hundredth of a second or less.
    void SlideBarsIn(float seconds);
    // Gives the input layer back and removes the frame, its bars and its caption.
    void RemoveFrame();
    // The key of the current line; empty once no line is left.
    std::u16string CurrentLineKey() const;
    // Drops the current line and those after it: the monologue closes once the current one ends.
    void DropRemainingLines();
    bool IsLineRunning() const { return lineRunning_; }
    void MakeLineClickable() { clickable_ = true; }
    bool IsSkipForced() const { return skipForced_; }
    Text* GetMeasuringText() const { return measure_; }
    MonologListener* GetListener() const { return listener_; }
    template <class Call>
    void Tell(Call call)
    {
        if (listener_)
            call(*listener_);
    }

    // Right after a line's OnLineBegin.
    virtual void OnLineStarted(int line) {}
    // Whether the skip caption shows as a line starts.
    virtual bool ShowsSkipCaption() const { return skipForced_; }
    // When the line's letters start, from its start; negative: at once.
    virtual float TextDelay(const MonologLine& line) const { return line.textDelay; }
    // Right before a line's OnLineEnd; the flag tells whether it was the last.
    virtual void OnLineEnding(bool last) {}
    // Timer 801, 0.4 s after closing began: the frame goes (RemoveFrame) and its listener hears the end.
    virtual void OnClosed() = 0;

private:
    void StartLine();
    void TypeLine(size_t line);
    void SendCue();
    void EndLine();
    // The bars slide out, the caption hides; OnMonologClosing first.
    void Close();

    bool started_ = false;
    bool beginSent_ = false;
    Text* skipCaption_ = nullptr; // owned by the scene
    MonologListener* listener_;
    std::vector<MonologLine> lines_;
    size_t current_ = 0;
    int savedGuiLayerCount_ = 0;
    bool clickable_ = false;
    bool lineRunning_ = false;
    Text* measure_ = nullptr;         // owned by the scene
    AnimSprite* topBar_ = nullptr;    // owned by the scene
    AnimSprite* bottomBar_ = nullptr; // owned by the scene
    bool cueSent_ = false;
    int id_;
    MonologLetters letters_;
    MonologLetters::Layout layout_;
    bool skipForced_ = false;
    bool closing_ = false;
    bool barsSlide_ = true;
    float bottomBarHeight_;
};

} // namespace Zuvo
