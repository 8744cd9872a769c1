#pragma once
// The sound-effect list: effects named like "misc/ho_found" (any case), read from
// "Res/resdb/sounds.ini" with their volume, pan and music ducking, each on a sound-manager sample
// id. The free functions below are how the game plays its effects.

#include <map>
#include <string>
#include <vector>

namespace Zuvo {

struct SoundEffect {
    float volume = 100.0f;
    // -100 (left) .. 100 (right), from the file's 0..100 with 50 the centre.
    float pan = 0.0f;
    // Percent of the user's music volume while the effect plays; -1 without ducking.
    float musicLevel = -1.0f;
    // Seconds until the music comes back; -1 without ducking.
    float duckTime = -1.0f;
    int sampleId = 0;
    bool loaded = false;
};

class SoundEffectList {
public:
    static constexpr const char* kListPath = "Res/resdb/sounds.ini";
    static constexpr const char* kSoundFolder = "Res/Sounds/Sfx/";
    static constexpr int kMaxSampleId = 1023;

    static SoundEffectList& instance();

    // Reads the list; a missing file leaves it empty. Lines that are no text (control bytes) are
    // left out and reported once, as a data error naming the file.
    void load(const char* path);
    // One line of the list into the table; blank lines are skipped, and so is, with a log line, a name
    // whose sound file would lie outside the program folder. False, with nothing added, for a line
    // that holds control bytes other than its blanks and its end.
    bool addLine(const std::string& line);
    // Upper-cased lookup; null when the name is not listed.
    SoundEffect* find(const std::string& name);
    std::map<std::string, SoundEffect>& effects() { return effects_; }

    // Loads the entry under the loading cursor; false once every entry has had its turn.
    bool loadNext();
    // Loads the effect's sound into its sample slot.
    bool loadEffect(const std::string& name, SoundEffect& effect) const;

    std::vector<std::string>& pausedEffects() { return paused_; }
    bool suspended() const { return suspended_; }
    void setSuspended(bool suspended) { suspended_ = suspended; }

private:
    std::map<std::string, SoundEffect> effects_;
    std::map<std::string, SoundEffect>::iterator cursor_ = effects_.end();
    // Ids follow the order of the lines read; never reset.
    int nextSampleId_ = 0;
    std::vector<std::string> paused_;
    bool suspended_ = false;
};

void LoadSfxList();
bool LoadNextSfx();
void PlaySfx(const std::string& name);
void LoopSfx(const std::string& name, float fadeInSpeed);
bool StopSfx(const std::string& name);
void FadeOutSfx(const std::string& name, float speed);
// Null stops every effect; otherwise every effect whose upper-case name is not in the list.
void StopAllSfxExcept(const std::vector<std::string>* names);
bool IsSfxPlaying(const std::string& name);
void ReleaseIdleSfx();
void PauseSfx(const std::string& name, bool pause);
void PauseAllSfx(bool pause);
// While set (a video replay), every effect operation but loading, releasing and pausing all waits.
void SetSfxSuspended(bool suspended);

} // namespace Zuvo
