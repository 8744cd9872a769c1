#include "audio/SoundEffectList.h"

#include "app/DataFileError.h"
#include "app/Folders.h"
#include "app/KMiscTools.h"
#include "app/TextTools.h"
#include "audio/KSound.h"
#include "audio/MusicManager.h"
#include "audio/SoundHost.h"
#include "audio/SoundManager.h"
#include "platform/FileSystem.h"
#include "platform/PathResolver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Zuvo {
namespace {

// Lines are read through a buffer of this size; a longer line arrives in pieces.
constexpr int kLineBufferBytes = 512;
// Without an application there is no user setting to scale the ducking by.
constexpr int kMusicVolumeWithoutHost = 100;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineBlank(const std::string& line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return isBlank(c) || c == '\r' || c == '\n'; });
}

// The file's bytes; none when it cannot be read.
void readWholeFile(const char* path, std::string& text)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(platform::OpenFileForReading(path), &std::fclose);
    char chunk[4096];
    for (size_t got; file && (got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0;)
        text.append(chunk, got);
}

// A text line holds no control characters but its blanks and its end: one that does is a piece of
// something else (a binary file, a damaged one), whose "names" would each become an entry.
bool holdsControlBytes(const std::string& line)
{
    return std::any_of(line.begin(), line.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F;
    });
}

// A field is one letter and a decimal number; a field whose number does not parse keeps its default.
void readField(const std::string& field, SoundEffect& effect)
{
    if (field.size() < 2)
        return;
    const char* text = field.c_str() + 1;
    char* end = nullptr;
    const float value = std::strtof(text, &end);
    if (end == text || *end != '\0')
        return;
    switch (field[0]) {
    case 'V':
        effect.volume = value;
        break;
    case 'P':
        effect.pan = (value - 50.0f) * 2.0f;
        break;
    case 'M':
        effect.musicLevel = value;
        break;
    case 'T':
        effect.duckTime = value;
        break;
    default:
        break;
    }
}

// The sound file of an effect, before the sound manager tries its endings.
std::u16string soundPath(const std::string& name)
{
    return WidenString(SoundEffectList::kSoundFolder) + StringToLowerW(WidenString(name));
}

SoundManager* soundManager()
{
    SoundHost* host = GetSoundHost();
    return host ? host->GetSoundManager() : nullptr;
}

MusicManager* musicManager()
{
    SoundHost* host = GetSoundHost();
    return host ? host->GetMusicManager() : nullptr;
}

int userMusicVolume()
{
    SoundHost* host = GetSoundHost();
    return host ? host->GetMusicVolume() : kMusicVolumeWithoutHost;
}

// The operations that wait while the list is suspended or there is no sound device.
bool effectsActive()
{
    return !SoundEffectList::instance().suspended() && KSound::isAvailable() && soundManager();
}

SoundEffect* findEffect(const std::string& name)
{
    return SoundEffectList::instance().find(name);
}

// Ducks the music for the effect and loads the effect on first use (without a message); null when
// the effect is not listed or cannot be had.
SoundEffect* prepareEffect(const std::string& name)
{
    if (!effectsActive())
        return nullptr;
    SoundEffect* effect = findEffect(name);
    if (!effect)
        return nullptr;
    // Both ways of playing scale the ducking by the user's music volume and restore to it.
    MusicManager* music = musicManager();
    if (music && effect->musicLevel > 0 && effect->duckTime > 0) {
        const int userVolume = userMusicVolume();
        music->SetStreamVolume(music->GetCurrentStreamId(), userVolume * static_cast<int>(effect->musicLevel) / 100);
        music->SetVolumeRestore(userVolume, static_cast<int>(effect->duckTime * 100));
    }
    if (!effect->loaded)
        effect->loaded = SoundEffectList::instance().loadEffect(StringToUpper(name), *effect);
    if (!effect->loaded)
        return nullptr;
    soundManager()->SetSamplePanning(effect->sampleId, static_cast<int>(effect->pan));
    soundManager()->SetSampleVolume(effect->sampleId, static_cast<int>(effect->volume));
    return effect;
}

} // namespace

SoundEffectList& SoundEffectList::instance()
{
    static SoundEffectList list;
    return list;
}

void SoundEffectList::load(const char* path)
{
    // A list read anew numbers its sounds from the first id again: a game started once more in the
    // same process would otherwise run out of ids.
    effects_.clear();
    nextSampleId_ = 0;
    cursor_ = effects_.end();
    std::string text;
    readWholeFile(path, text);
    int line = 1;
    int lastRefused = 0;
    int refused = 0;
    int firstRefused = 0;
    // Lines come in pieces as a line buffer of kLineBufferBytes reads them; a zero byte is a byte of
    // its piece like any other.
    for (size_t at = 0; at < text.size();) {
        const size_t newline = text.find('\n', at);
        const size_t lineEnd = newline == std::string::npos ? text.size() : newline + 1;
        const size_t end = std::min(lineEnd, at + kLineBufferBytes - 1);
        const std::string piece = text.substr(at, end - at);
        at = end;
        if (!addLine(piece) && lastRefused != line) {
            lastRefused = line;
            if (refused++ == 0)
                firstRefused = line;
        }
        if (end == lineEnd)
            ++line;
    }
    cursor_ = effects_.begin();
    if (refused > 0)
        ReportDataFileError(path, StrFormat("%d lines hold control bytes, the first line %d: they are no sound entries and "
                                            "are left out",
                                            refused, firstRefused));
}

bool SoundEffectList::addLine(const std::string& rawLine)
{
    if (holdsControlBytes(rawLine))
        return false;
    if (isLineBlank(rawLine))
        return true;
    std::string line = StringToUpper(rawLine);
    line.erase(std::find_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }), line.end());

    size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < line.size() && isBlank(line[at]))
            ++at;
    };
    const auto takeWord = [&] {
        const size_t start = at;
        while (at < line.size() && !isBlank(line[at]))
            ++at;
        return line.substr(start, at - start);
    };
    skipBlanks();
    const std::string name = takeWord();
    if (!CheckPathInsideProgramFolder("Zuvo::LoadSfxList", soundPath(name)))
        return true;
    SoundEffect effect;
    for (skipBlanks(); at < line.size(); skipBlanks())
        readField(takeWord(), effect);

    // One box tells the list is too long; one per surplus line would bury the player in them.
    if (nextSampleId_ == kMaxSampleId + 1) {
        const std::string text = "too many sounds in sounds.ini file(max " + std::to_string(kMaxSampleId) + ")";
        KMiscTools::messageBox("error", text.c_str());
    }
    effect.sampleId = nextSampleId_++;
    effects_[name] = effect;
    return true;
}

SoundEffect* SoundEffectList::find(const std::string& name)
{
    const auto found = effects_.find(StringToUpper(name));
    return found == effects_.end() ? nullptr : &found->second;
}

bool SoundEffectList::loadEffect(const std::string& name, SoundEffect& effect) const
{
    SoundManager* sounds = soundManager();
    if (!sounds)
        return false;
    return sounds->LoadSample(effect.sampleId, soundPath(name), static_cast<int>(effect.volume));
}

bool SoundEffectList::loadNext()
{
    if (cursor_ == effects_.end())
        return false;
    const std::string& name = cursor_->first;
    SoundEffect& effect = cursor_->second;
    effect.loaded = loadEffect(name, effect);
    if (!effect.loaded)
        KMiscTools::messageBox("Error", ("Can't load " + name).c_str());
    ++cursor_;
    return true;
}

void LoadSfxList()
{
    if (SoundEffectList::instance().suspended() || !KSound::isAvailable())
        return;
    SoundEffectList::instance().load(SoundEffectList::kListPath);
}

bool LoadNextSfx()
{
    return SoundEffectList::instance().loadNext();
}

void PlaySfx(const std::string& name)
{
    if (const SoundEffect* effect = prepareEffect(name))
        soundManager()->PlaySample(effect->sampleId);
}

void LoopSfx(const std::string& name, float fadeInSpeed)
{
    if (const SoundEffect* effect = prepareEffect(name))
        soundManager()->LoopSample(effect->sampleId, fadeInSpeed);
}

bool StopSfx(const std::string& name)
{
    if (!effectsActive())
        return false;
    // An effect never loaded never played: there is no sample to stop.
    const SoundEffect* effect = findEffect(name);
    if (!effect || !effect->loaded)
        return false;
    const bool playing = soundManager()->IsSamplePlaying(effect->sampleId);
    soundManager()->StopSample(effect->sampleId);
    return playing;
}

void FadeOutSfx(const std::string& name, float speed)
{
    if (!effectsActive())
        return;
    if (const SoundEffect* effect = findEffect(name); effect && effect->loaded)
        soundManager()->FadeOutLoopingSample(effect->sampleId, speed);
}

void StopAllSfxExcept(const std::vector<std::string>* names)
{
    if (!effectsActive())
        return;
    SoundManager& sounds = *soundManager();
    if (!names) {
        sounds.StopAllSamples();
        return;
    }
    for (const auto& [name, effect] : SoundEffectList::instance().effects()) {
        if (effect.loaded && std::find(names->begin(), names->end(), name) == names->end())
            sounds.StopSample(effect.sampleId);
    }
}

bool IsSfxPlaying(const std::string& name)
{
    if (!effectsActive())
        return true;
    const SoundEffect* effect = findEffect(name);
    return effect && soundManager()->IsSamplePlaying(effect->sampleId);
}

void ReleaseIdleSfx()
{
    SoundManager* sounds = soundManager();
    if (!sounds)
        return;
    for (auto& [name, effect] : SoundEffectList::instance().effects()) {
        if (!effect.loaded || sounds->IsSamplePlaying(effect.sampleId))
            continue;
        sounds->ReleaseSample(effect.sampleId);
        effect.loaded = false;
    }
}

void PauseSfx(const std::string& name, bool pause)
{
    if (!effectsActive())
        return;
    if (const SoundEffect* effect = findEffect(name))
        soundManager()->PauseSample(effect->sampleId, pause);
}

void PauseAllSfx(bool pause)
{
    SoundManager* sounds = soundManager();
    if (!sounds)
        return;
    std::vector<std::string>& paused = SoundEffectList::instance().pausedEffects();
    if (!pause) {
        for (const std::string& name : paused)
            PauseSfx(name, false);
        return;
    }
    paused.clear();
    for (const auto& [name, effect] : SoundEffectList::instance().effects()) {
        if (!sounds->IsSamplePlaying(effect.sampleId))
            continue;
        paused.push_back(name);
        sounds->PauseSample(effect.sampleId, true);
    }
}

void SetSfxSuspended(bool suspended)
{
    SoundEffectList::instance().setSuspended(suspended);
}

} // namespace Zuvo
