#pragma once
// Saves of a player as the real game's tests put them into its per-user folder and read them back
// from there, with the game's own reader; and the wait until the game's start has read them.

#include "platform/PathResolver.h"
#include "resources/Profile.h"
#include "tests/support/GameProcess.h"

#include <chrono>
#include <string>
#include <thread>

namespace playersaves {

inline constexpr auto kStartLimit = std::chrono::seconds(120);
// Logged once the start's checks of the players are done.
inline constexpr char kIntroMovie[] = "KVideo: Res/video/p1.ogv";

// A whole save of the player at the given point of the story; its checksum entry holds the value
// that passes whatever the data.
inline std::string Save(int chapter, const std::string& player = "Tess")
{
    return "<Profile>\n\t<Integer id=\"Chapter\" value=\"" + std::to_string(chapter) +
           "\" />\n\t<Integer id=\"zCRC32\" value=\"-1\" />\n\t<String id=\"UserName\" value=\"" + player +
           "\" />\n</Profile>\n";
}

// The chapter of the player's save at the path, read as the game reads it; -1 when it is no sound
// save of the player's.
inline int ChapterOf(const std::string& path, const std::u16string& player = u"Tess")
{
    Zuvo::Profile& profile = *Zuvo::Profile::GetInstance();
    const bool read = profile.ReadProfileFile(platform::WideFromPath(path)) && profile.ChecksumMatches() &&
                      profile.GetString(Zuvo::kUserNameKey, u"") == player;
    const int chapter = read ? profile.GetInt(u"Chapter", -2) : -1;
    profile.Clear();
    return chapter;
}

// Waits until the log holds the text, or the intro movie after the start's checks began: then it
// has come or never will.
inline void WaitForTheStart(const testsupport::GameProcess& game, const std::string& text)
{
    const auto end = std::chrono::steady_clock::now() + kStartLimit;
    for (std::string log = game.log(); log.find(text) == std::string::npos && log.find(kIntroMovie) == std::string::npos &&
                                       std::chrono::steady_clock::now() < end;
         log = game.log())
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

} // namespace playersaves
