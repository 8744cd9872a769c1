#pragma once
// What the sound and music managers and the sound-effect list ask of the application: its
// managers, whether its window is active or has lost the focus, the user's music volume, and the
// notice that a music stream has ended. The application installs itself; until it does, the
// window counts as active, no notices go out and there are no managers.

namespace Zuvo {

class MusicManager;
class SoundManager;

class SoundHost {
public:
    virtual ~SoundHost() = default;
    virtual MusicManager* GetMusicManager() const = 0;
    virtual SoundManager* GetSoundManager() const = 0;
    // The window is in the foreground.
    virtual bool IsActive() const = 0;
    // Set from losing the window focus until it comes back; stream-end notices wait meanwhile.
    virtual bool IsFocusLost() const = 0;
    // The user's music volume 0..100.
    virtual int GetMusicVolume() const = 0;
    virtual void OnMusicStreamEnded(int streamId) = 0;
};

// Null uninstalls.
void SetSoundHost(SoundHost* host);
SoundHost* GetSoundHost();

} // namespace Zuvo
