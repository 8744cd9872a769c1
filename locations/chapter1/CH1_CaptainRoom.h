#pragma once
// The captain's cabin aboard the ship: the captain talks through two painted talking heads, brings
// out a love note, reads the love letter he is given, and leaves a smell in the room; beside him a
// notes close-up that gives a ribbon, and a picture. The room sways with the sea. Its look is
// rebuilt from its profile keys at every visit.

#include "scene/KeySceneBase.h"

#include <initializer_list>
#include <string>

namespace Zuvo {

class CharactersEmotionVoice;
class CutSceneMonolog;

class CH1_CaptainRoom : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH1-CaptainRoom";
    static constexpr const char* kNotesCloseUp = "CH1-CaptainRoom-NotesCU";
    static constexpr const char* kBackground = "CH1-CaptainRoom_background_f";
    static constexpr const char* kFrontHead = "CH1-CaptainRoom_head-front_f";
    static constexpr const char* kSideHead = "CH1-CaptainRoom_head-side_f";
    // The captain's talks: the first one (also the replay of its last line), and the letter read out.
    enum Talk { kFirstTalk = 0, kLetterTalk = 1 };

    CH1_CaptainRoom(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnTick(double gameClock) override;
    void OnSceneLoaded() override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;

    // ---- The captain's talks ----
    void OnMonologClosing(int id) override;
    void OnMonologEnd(int id) override;
    void OnLineBegin(int id, int line) override;
    void OnLineEnd(int id, int line) override;

    // ---- Story elements, each shown from its profile keys ----
    void ApplyCaptainState(float fadeTime);

    CutSceneMonolog* GetTalk() const { return talk_; }
    CharactersEmotionVoice* GetFrontVoice() const { return frontVoice_; }
    CharactersEmotionVoice* GetSideVoice() const { return sideVoice_; }

private:
    // The smell waits for the letter to be read; once caught it is gone for good.
    void ApplySmellState();
    // A talk of the lines, clicked through by the player.
    void StartTalk(int id, std::initializer_list<const char16_t*> lineKeys);
    // The speaker's head at its place, the other one off the screen.
    void PlaceHeads(bool frontSpeaks);
    void BringOutLetter();

    CutSceneMonolog* talk_ = nullptr;               // owned by the scene; it removes itself at its end
    CharactersEmotionVoice* frontVoice_ = nullptr; // owned by the scene
    CharactersEmotionVoice* sideVoice_ = nullptr;  // owned by the scene
    float frontHeadX_ = 0.0f;
    float frontHeadY_ = 0.0f;
    float sideHeadX_ = 0.0f;
    float sideHeadY_ = 0.0f;
};

} // namespace Zuvo
