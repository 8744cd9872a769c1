#pragma once
// The captain's cabin's profile keys and the named values of its story, shared by its sources. Scene
// keys are stored under "CH1-CaptainRoom_" and the key.

#include "app/ProfileVariables.h"
#include "locations/chapter1/LocationSmell.h"

#include <algorithm>

namespace Zuvo::cabin {

// Scene key: how far the captain's story has come; it only ever grows.
inline constexpr char16_t kCapState[] = u"capState";
inline constexpr int kFirstVisit = 0;
inline constexpr int kLetterOffered = 1;
inline constexpr int kAwaitingAnswer = 2;
// From here on the smell hangs in the room.
inline constexpr int kSmellFree = 3;
inline constexpr int kAnswered = 4;

// The story's step as stored. It only ever grows: a value below the first visit (a damaged save) reads
// as the first visit, one past the answer as answered.
inline int CaptainStep()
{
    return std::clamp(GetSceneInt(kCapState, kFirstVisit), kFirstVisit, kAnswered);
}

// The smell the captain leaves once he has read the letter.
inline constexpr LocationSmell kCabinSmell{0, "CATHCER_CLICK_SMELL", "SMEELS_PALTICLE", "Smeels/CH1-CaptainRoom_Fly", 4.0f,
                                           129};

// Hint objectives.
inline constexpr int kFirstTalkObjective = 126;
inline constexpr int kNoteObjective = 127;
inline constexpr int kLetterObjective = 128;

// Items.
inline constexpr char16_t kNothing[] = u"NOTHING";
inline constexpr char16_t kLoveNote[] = u"CH1-LOVE-NOTE";
inline constexpr char16_t kLoveLetter[] = u"CH1-LOVE-LETTER";
inline constexpr char16_t kRibbon[] = u"CH1-RIBBON";

} // namespace Zuvo::cabin
