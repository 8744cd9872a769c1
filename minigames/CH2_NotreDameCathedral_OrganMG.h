#pragma once
// The organ of the cathedral: the player repeats melodies on eleven keys. The organ first plays a
// melody by itself, each note opening its pipe, showing its symbol and lighting a lamp; the player
// then presses the keys in the same order. A wrong key clears the attempt and the organ plays again.
// Three melodies of three, five and seven notes solve the game, and a cover opens on the letter L.
// The game starts once the note with the symbols and the missing organ key are both given. The note
// paper beside the organ opens a comic; the game is finished once the letter is taken and the note
// read. A skipped game stays open until then.

#include "hud/windows/MgToolButtonListener.h"
#include "minigames/common/StartItemDropArea.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"
#include "scene/MiniGameSceneBase.h"

#include <string>
#include <vector>

namespace Zuvo {

class CutSceneMonolog;
class MgToolButton;
class VertexAnimObj;

class CH2_NotreDameCathedral_OrganMG : public MiniGameSceneBase, public MgToolButtonListener {
public:
    static constexpr const char* kSceneKey = "CH2-NotreDameCathedral-OrganMG";
    static constexpr const char* kParentKey = "CH2-NotreDameCathedral";
    static constexpr int kNoteCount = 11;
    static constexpr int kLevelCount = 3;
    static constexpr int kLastLevel = kLevelCount - 1;

    // Scene timers: the game finished, the way back, a key evaluated, the cover opening.
    enum Timer { kFinishedTimer = 0, kLeaveTimer = 1, kKeyTimer = 2, kCoverTimer = 3 };

    // The invisible logic of the organ: the levels, the keys and the pipes, the attempt, and the
    // demonstration its timer steps through.
    class GameObj : public BaseGameObj {
    public:
        class OrganNote;

        struct OrganLevel {
            int index;
            std::string melody;
            GameObj* owner;
            AnimSprite* symbols = nullptr;  // owned by the scene
            std::vector<AnimSprite*> lamps; // owned by the scene

            // The lamps of the letters entered so far, warm where they match the melody.
            void ShowProgress(const std::string& entered, float seconds) const;
            void Hide(float seconds) const;
        };

        // A pipe: the sprite itself is the patch over the pipe, with a glow and a symbol of its own.
        class OrganNote : public AnimSprite {
        public:
            OrganNote(CH2_NotreDameCathedral_OrganMG* game, int index, char letter, std::string sound);

            void Play(float seconds, bool withSound);
            void OnTimer(int timerId) override;

            int GetIndex() const { return index_; }
            char GetLetter() const { return letter_; }
            AnimSprite* GetColour() const { return colour_; }
            AnimSprite* GetSymbol() const { return symbol_; }

        private:
            int index_;
            char letter_;
            AnimSprite* colour_; // owned by the scene
            AnimSprite* symbol_; // owned by the scene
            std::string sound_;
        };

        // One organ key, playing the pipe of its index.
        class OrganButton : public AnimSprite, public ObjMouseListener {
        public:
            OrganButton(CH2_NotreDameCathedral_OrganMG* game, GameObj* owner, int index);

            void SetNote(OrganNote* note) { note_ = note; }
            OrganNote* GetNote() const { return note_; }
            int GetIndex() const { return index_; }

            void OnTimer(int timerId) override;
            void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
            void OnMouseEnter(BaseGameObj* object) override;
            void OnMouseLeave(BaseGameObj* object) override;

        private:
            CH2_NotreDameCathedral_OrganMG* game_;
            int index_;
            OrganNote* note_ = nullptr; // owned by the scene
            GameObj* owner_;
        };

        explicit GameObj(CH2_NotreDameCathedral_OrganMG* game);

        void OnTimer(int timerId) override;

        void StartMelodyDemo(bool withSound, float delay);
        void AddPlayedNote(char letter);
        bool IsLevelComplete() const;
        void SetLevel(int level, float seconds);
        void NextLevel(float seconds);
        void ResetLevel(float seconds);
        void ShowSolved(float seconds);
        void DisableButtons();
        void SaveState() const;
        void LoadState();
        void InitLevels();

        OrganNote* FindNote(int index) const;
        OrganButton* FindButton(int index) const;
        const OrganLevel* FindLevel(int index) const;
        OrganNote* FindNoteOfLetter(char letter) const;

        int GetCurrentLevel() const { return currentLevel_; }
        const std::string& GetEntered() const { return entered_; }
        bool IsAttemptValid() const { return attemptValid_; }
        const OrganLevel& CurrentLevel() const { return levels_[static_cast<size_t>(currentLevel_)]; }

    private:
        CH2_NotreDameCathedral_OrganMG* game_;
        bool attemptValid_ = false;
        bool demoWithSound_ = false;
        int currentLevel_ = 0;
        std::string entered_;
        int demoPosition_ = 0;
        std::vector<OrganLevel> levels_;
        std::vector<OrganButton*> buttons_; // owned by the scene
        std::vector<OrganNote*> notes_;     // owned by the scene
    };

    // Takes the note and the organ key, in either order; the game starts once both are in.
    class ApplyObj : public StartItemDropArea {
    public:
        explicit ApplyObj(CH2_NotreDameCathedral_OrganMG* game);

    protected:
        bool IsStartItem(const std::u16string& held) const override;
        void OnStartItem() override;

    private:
        CH2_NotreDameCathedral_OrganMG* game_;
    };

    CH2_NotreDameCathedral_OrganMG(ZuvoAppBase* app, std::string parent);

    void OnTimer(int timerId) override;
    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void Skip() override;

    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnVaoFinished(VertexAnimObj* object) override;
    void OnMonologEnd(int id) override;
    void OnLineBegin(int id, int line) override;
    void OnLineEnd(int id, int line) override;

    void OnToolButtonClick(int buttonId, MgToolButton* button) override;
    void OnToolButtonEnter(int, MgToolButton*) override {}
    void OnToolButtonLeave(int, MgToolButton*) override {}

    bool IsSolved() const;
    void SaveState() const;
    void LoadState();

    // For the tests' eyes.
    GameObj* GetGameObj() const { return gameObj_; }
    MgToolButton* GetResetButton() const { return resetButton_; }
    VertexAnimObj* GetCover() const { return cover_; }
    VertexAnimObj* GetComicPage(int page) const { return comicPages_[static_cast<size_t>(page)]; }
    CutSceneMonolog* GetComic() const { return comic_; }

private:
    // The game is started once the note and the key are both in.
    bool BothItemsInserted() const;
    void OnKeyEvaluated();
    void StartWinSequence();
    void OpenCover();
    void LeaveForReplay();
    // Finished once the letter is taken and the note read, in either order.
    void FinishWhenDone();
    void DisableNoteCatcher();
    void EnableNoteCatcher();
    void ShowCoverFrame(bool last);
    void StartComic();
    void OnNoteRead();
    void SetLetterActive(bool active);
    void SetResetActive(bool active);
    void SetAlphaOf(const char* id, int alpha);

    CutSceneMonolog* comic_ = nullptr;      // owned by the scene, while it runs
    GameObj* gameObj_;                      // owned by the scene
    MgToolButton* resetButton_ = nullptr;   // owned by the scene
    VertexAnimObj* cover_ = nullptr;        // owned by the scene
    std::vector<VertexAnimObj*> comicPages_; // owned by the scene
    bool comicShown_ = false;
};

} // namespace Zuvo
