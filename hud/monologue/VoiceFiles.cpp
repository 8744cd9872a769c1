/*
 * Builds the paths of a voice's timing file and frame file from the voice name. It then reads the
 * matching elements of each file in a single XML pass into VoiceEvent or SpeakFrame records. The
 * speak-type and emotion words are turned into VoiceEvent's numbers.
 */
#include "hud/monologue/VoiceFiles.h"

#include "resources/XMLElement.h"
#include "resources/XMLParser.h"

#include <functional>

namespace Zuvo {
namespace {

constexpr char16_t kFolder[] = u"Res/Sounds/Sfx/voices/";

// The index into kNames equals the VoiceEvent constant, 0 through 5, with words matched as
// spelled. A missing attribute defaults to "NONE_SPEAK", giving 5, while an unknown word gives
// kStartSpeak.
int SpeakType(const std::u16string& text)
{
    static const std::u16string kNames[] = {u"START_SPEAK",      u"STOP_SPEAK",   u"EMOTION_AGGRESIVE",
                                            u"EMOTION_STANDART", u"FINISH_SPEAK", u"NONE_SPEAK"};
    for (int i = 0; i < static_cast<int>(std::size(kNames)); ++i)
        if (text == kNames[i])
            return i;
    return VoiceEvent::kStartSpeak;
}

// A missing emotion defaults to "NONE", so it ends up as kUnknownSpeed like any other unknown
// word.
int Speed(const std::u16string& text)
{
    if (text == u"SLOW")
        return VoiceEvent::kSlow;
    if (text == u"STANDART")
        return VoiceEvent::kStandard;
    if (text == u"TURBO")
        return VoiceEvent::kTurbo;
    return VoiceEvent::kUnknownSpeed;
}

// Calls back for every start tag of the name directly inside a top-level "Objects".
bool ReadObjects(const std::u16string& path, const std::u16string& tag,
                 const std::function<void(const XMLElement&)>& take)
{
    XMLParser parser;
    // False only when the file cannot be opened; once it is open, the result is true whatever the
    // parse finds.
    if (!parser.OpenFile(path))
        return false;
    XMLElement element;
    while (parser.NextElement(element))
        if (element.type == XMLElement::StartTag && element.section == u"Objects" && element.value == tag)
            take(element);
    return true;
}

} // namespace

// Each char is widened on its own, so "hero_01" becomes "Res/Sounds/Sfx/voices/hero_01.xml".
std::u16string VoiceTimingPath(const std::string& voiceName)
{
    return kFolder + std::u16string(voiceName.begin(), voiceName.end()) + u".xml";
}

std::u16string VoiceFramesPath(const std::string& voiceName)
{
    // The same name with "_s" before the extension, for example "hero_01_s.xml".
    return kFolder + std::u16string(voiceName.begin(), voiceName.end()) + u"_s.xml";
}

bool ReadVoiceEvents(const std::u16string& path, std::vector<VoiceEvent>& events)
{
    // Records are appended, so events keeps whatever it held before the call.
    return ReadObjects(path, u"Voice", [&](const XMLElement& element) {
        VoiceEvent event;
        event.stype = SpeakType(element.GetAttribute(u"stype", u"NONE_SPEAK"));
        // A missing time stays at -1.
        event.time = element.GetAttributeFloat(u"time", -1.0f);
        event.speed = Speed(element.GetAttribute(u"emotion", u"NONE"));
        events.push_back(event);
    });
}

bool ReadSpeakFrames(const std::u16string& path, std::vector<SpeakFrame>& frames)
{
    return ReadObjects(path, u"Object", [&](const XMLElement& element) {
        SpeakFrame frame;
        frame.speakTime = element.GetAttributeFloat(u"SpeakTime", -1.0f);
        frame.speakFrame = element.GetAttributeInt(u"SpeakFrame", -1);
        frame.speedSpeakTime = element.GetAttributeFloat(u"SpeedSpeakTime", -1.0f);
        frame.alphaParam = element.GetAttributeInt(u"AlphaParam", 0);
        frames.push_back(frame);
    });
}

} // namespace Zuvo
