#pragma once
// What the journal's content table names, for the data that must go with it: every text key, every
// picture id and every replay's files.

#include <string>
#include <vector>

namespace Zuvo {

struct JournalContentNames {
    struct Replay {
        int note;
        std::string thumbnail;
        std::u16string video;
        std::u16string sound;
    };
    std::vector<int> notes;
    std::vector<std::string> textKeys;
    std::vector<std::string> pictures;
    std::vector<Replay> replays;
};

JournalContentNames ListJournalContent();

} // namespace Zuvo
