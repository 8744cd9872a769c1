// A talking character's timing and frame files, "Res/Sounds/Sfx/voices/<voice>.xml" and "<voice>_s.xml".
#include "hud/monologue/VoiceFiles.h"
#include "tests/fuzz/FuzzFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzFile file("xml");
    file.write(data, size);
    std::vector<Zuvo::VoiceEvent> events;
    Zuvo::ReadVoiceEvents(file.widePath(), events);
    std::vector<Zuvo::SpeakFrame> frames;
    Zuvo::ReadSpeakFrames(file.widePath(), frames);
    return 0;
}
