#pragma once
// The frame of a cut-scene replayed in the extras: black bars slide in from the top and bottom,
// the lines are typed letter by letter in the lower bar, and a click hurries a line (or, once
// ShowSkipText was called, skips the whole replay). The music stays ducked until the frame has
// closed. While it runs only its GUI layer takes input.

#include "hud/AnimSpriteExt_mount.h"
#include "hud/monologue/CreateObjectToVectorCallBack.h"
#include "hud/monologue/MonologLetters.h"
#include "locations/chapter1/MonologLine.h"
#include "objects/ObjMouseListener.h"
#include "objects/Text.h"

#include <string>
#include <vector>

namespace Zuvo {

class CeCutSceneMonologListener;

class CeCutSceneMonolog : public AnimSpriteExt_mount, public ObjMouseListener, public CreateObjectToVectorCallBack {
public:
    static constexpr int kId = 9;
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kLineGapSeconds = 0.3f;
    static constexpr float kTextBarHeight = 156.0f;
    static constexpr float kBareBarHeight = 104.0f;

    // One typed character of a line, as in the game's monologues.
    using Letter = MonologLetter;

    CeCutSceneMonolog(ZuvoScene* owner, int gui, const std::vector<MonologLine>& lines,
                      CeCutSceneMonologListener* listener);

    // The skip caption shows from the next line on, and any press skips the whole replay.
    void ShowSkipText();
    // Ends the replay at once: the letters fade, the bars slide out. Nothing once it is closing.
    void Skip();
    void GetCurrentLineText(std::u16string& key) const;

    void OnTimer(int timerId) override;
    void OnTimerEvent(int timerId, const std::string& name) override;
    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    // The letters of the lines.
    Text* CreateText(ZuvoScene* scene, const std::string& name) override;

    int GetCurrentLine() const { return current_; }
    float GetBottomBarHeight() const { return bottomHeight_; }
    AnimSprite* GetTopBar() const { return topBar_; }
    AnimSprite* GetBottomBar() const { return bottomBar_; }
    Text* GetSkipCaption() const { return skipCaption_; }
    const std::vector<Letter*>& GetLetters() const { return letters_.Get(); }

private:
    void StartLine();
    void ShowLineText(int line);
    void SendCue();
    void EndLine();
    void StartClosing();
    void Finish();

    bool started_ = false;
    bool beginSent_ = false;
    Text* skipCaption_ = nullptr; // owned by the scene
    CeCutSceneMonologListener* listener_;
    std::vector<MonologLine> lines_;
    int current_ = 0;
    int savedGuiCount_ = 0;
    bool lineClickable_ = false;
    bool lineRunning_ = false;
    Text* measure_ = nullptr;     // owned by the scene
    AnimSprite* topBar_ = nullptr;    // owned by the scene
    AnimSprite* bottomBar_ = nullptr; // owned by the scene
    bool cueSent_ = false;
    MonologLetters letters_;
    bool anyText_ = false;
    bool skipForced_ = false;
    bool closing_ = false;
    float bottomHeight_ = kBareBarHeight;
};

} // namespace Zuvo
