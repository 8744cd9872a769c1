#pragma once
// The developer's layer of the application: string table, screen switching hooks and the screen-mode
// switch that tells every top-level widget about it.

#include "app/ZuvoAppBase.h"

#include <memory>

namespace Zuvo {

class StringManager;
class Widget;

class ZuvoApp : public ZuvoAppBase {
public:
    ZuvoApp();
    ~ZuvoApp() override;

    // Reads the resource manifest (empty: "Res/resdb/resources.xml"; a failure is shown in a box and
    // loading goes on), makes the string table, the particle emitters' batch and the sound-effect
    // list. Returns whether the manifest was read.
    virtual bool LoadResources(const std::u16string& manifestPath);

    // Called by a top-level screen whose closing flag is set; builds the next screen.
    virtual void SwitchScreen(Widget* oldScreen) {}
    bool IsWindowedMode() const;
    // Switches the window mode and then gives every top-level widget the logical screen size.
    void SetScreenMode(bool windowed) override;
    // Starts a music stream at the user's music volume, or at the effect volume; nothing without
    // sound. The fade-in speed counts volume units per fixed step (0: at once).
    virtual void PlayMusic(int streamId, float fadeInSpeed, bool loop, bool useSoundVolume);
    virtual void OnSplashFinished() {}
    // The string table; null before start-up has loaded it.
    StringManager* GetStringManager() const { return stringManager_; }

protected:
    std::u16string uiLanguage_;
    // Made by start-up; deleted with the application.
    StringManager* stringManager_ = nullptr;
    bool firstStep_ = true;
};

} // namespace Zuvo
