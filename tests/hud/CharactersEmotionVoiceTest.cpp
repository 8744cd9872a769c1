// Talking characters: the timing and frame files read with their defaults, and the head they drive:
// events due together, a scripted or a random mouth, the mouth closed by a stop, frames outside the
// mouth pictures, missing files.

#include "hud/monologue/CharactersEmotionVoice.h"
#include "tests/hud/JournalFixture.h"

#include <gtest/gtest.h>

namespace {

using Zuvo::CharactersEmotionVoice;
using Zuvo::SpeakFrame;
using Zuvo::VoiceEvent;

// JournalFixture supplies the program files, the scene and the message boxes (Boxes) that these
// tests use.
class CharactersEmotionVoiceTest : public hudtest::JournalFixture {
protected:
    // A null text skips that file, so a test can leave a voice without its frame file. The paths
    // agree with VoiceTimingPath and VoiceFramesPath.
    void WriteVoice(const std::string& name, const char* timing, const char* frames) const
    {
        if (timing)
            program.write("Res/Sounds/Sfx/voices/" + name + ".xml", timing);
        if (frames)
            program.write("Res/Sounds/Sfx/voices/" + name + "_s.xml", frames);
    }
    // A head with three mouth pictures.
    CharactersEmotionVoice* MakeHead()
    {
        auto* character = new CharactersEmotionVoice(scene.get());
        character->AddToScene(0);
        character->swayChance = 0;
        character->browChance = 0;
        auto* head = Sprite(300, 300, 200, 200);
        // The head has to be set before AddMouthFrame; a mouth frame added earlier is ignored, as
        // the last test shows.
        character->head = head;
        for (int i = 0; i < 3; ++i) {
            // All three mouth pictures share one place; mouths keeps them so that OpenMouths can
            // count the visible ones.
            mouths.push_back(Sprite(300, 360, 40, 20));
            character->AddMouthFrame(mouths.back());
        }
        // Flushes the scene's queues so the sprites created above are in the scene before the
        // first Update.
        scene->FlushQueues();
        return character;
    }
    Zuvo::AnimSprite* Sprite(float x, float y, float w, float h)
    {
        auto* sprite = new Zuvo::AnimSprite(scene.get());
        sprite->AddToScene(0);
        sprite->SetImage(u"IMAGE_BOOK_BACK", 0);
        sprite->Place(0, x, y, w, h);
        return sprite;
    }
    // The tests count each step as 0.01 s. For example, a stop due at 0.5 s has not acted after 49
    // steps, and it has after 51.
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i) {
            scene->Update();
            scene->UpdateF(1.0f);
        }
    }
    // A mouth counts as open when its alpha is above zero, so a partly faded mouth still counts.
    int OpenMouths() const
    {
        int open = 0;
        for (const auto* mouth : mouths)
            open += mouth->color.alpha > 0;
        return open;
    }
    std::vector<Zuvo::AnimSprite*> mouths;
};

struct ReadCase {
    const char* name;
    const char* xml;
    std::vector<VoiceEvent> events;
    std::vector<SpeakFrame> frames;
};

TEST_F(CharactersEmotionVoiceTest, TheFilesAreReadWithTheirDefaults)
{
    // From the first case, stype maps to START_SPEAK 0, STOP 1, EMOTION_AGGRESIVE 2,
    // EMOTION_STANDART 3, FINISH 4 and NONE 5. Emotion maps to SLOW 0, STANDART 1, TURBO 2 and
    // NONE 3. Without attributes, a Voice reads as stype 5, time -1 and emotion 3, but the unknown
    // stype SHOUT reads as 0. Without attributes, a frame entry reads as -1, -1, -1 and alpha 0.
    const ReadCase cases[] = {
        {"every kind and speed",
         "<Objects><Voice stype=\"START_SPEAK\" time=\"0.5\" emotion=\"SLOW\"/>"
         "<Voice stype=\"STOP_SPEAK\" time=\"1\" emotion=\"STANDART\"/>"
         "<Voice stype=\"EMOTION_AGGRESIVE\" time=\"1.5\" emotion=\"TURBO\"/>"
         "<Voice stype=\"EMOTION_STANDART\" time=\"2\" emotion=\"NONE\"/>"
         "<Voice stype=\"FINISH_SPEAK\" time=\"2.5\"/><Voice stype=\"NONE_SPEAK\" time=\"3\"/></Objects>",
         {{0, 0.5f, 0}, {1, 1, 1}, {2, 1.5f, 2}, {3, 2, 3}, {4, 2.5f, 3}, {5, 3, 3}},
         {}},
        {"absent attributes and unknown texts",
         "<Objects><Voice/><Voice stype=\"SHOUT\" emotion=\"ANGRY\"/></Objects>",
         {{5, -1, 3}, {0, -1, 3}},
         {}},
        {"only direct children of a top-level Objects",
         "<Objects><Group><Voice stype=\"STOP_SPEAK\"/><Object SpeakFrame=\"1\"/></Group>"
         "<Voice stype=\"START_SPEAK\" time=\"0\"/></Objects><Other><Voice/></Other>",
         {{0, 0, 3}},
         {}},
        {"frame entries",
         "<Objects><Object SpeakTime=\"0.25\" SpeakFrame=\"2\" SpeedSpeakTime=\"0.1\" AlphaParam=\"200\"/>"
         "<Object/></Objects>",
         {},
         {{0.25f, 2, 0.1f, 200}, {-1, -1, -1, 0}}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        program.write("voice.xml", c.xml);
        std::vector<VoiceEvent> events;
        std::vector<SpeakFrame> frames;
        // Both readers parse the same file: one takes only Voice children and the other only
        // Object children, so each case's other list comes back empty.
        EXPECT_TRUE(Zuvo::ReadVoiceEvents(u"voice.xml", events));
        EXPECT_TRUE(Zuvo::ReadSpeakFrames(u"voice.xml", frames));
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(frames, c.frames);
    }
    std::vector<VoiceEvent> none;
    // A missing file makes the reader return false.
    EXPECT_FALSE(Zuvo::ReadVoiceEvents(u"missing.xml", none));
    EXPECT_EQ(Zuvo::VoiceTimingPath("capitan_1"), u"Res/Sounds/Sfx/voices/capitan_1.xml");
    EXPECT_EQ(Zuvo::VoiceFramesPath("capitan_1"), u"Res/Sounds/Sfx/voices/capitan_1_s.xml");
}

TEST_F(CharactersEmotionVoiceTest, EventsDueTogetherActOnePerStepInFileOrder)
{
    // All three events fall due at time 0. Their emotions give three distinct mouth pauses: TURBO
    // 0.01, SLOW 0.15 and STANDART 0.05.
    WriteVoice("together",
               "<Objects><Voice stype=\"START_SPEAK\" time=\"0\" emotion=\"TURBO\"/>"
               "<Voice stype=\"EMOTION_STANDART\" time=\"0\" emotion=\"SLOW\"/>"
               "<Voice stype=\"STOP_SPEAK\" time=\"0\" emotion=\"STANDART\"/></Objects>",
               nullptr);
    CharactersEmotionVoice* character = MakeHead();
    character->Start("together");
    Steps(1);
    // The index advances by one per step, in file order, even though all three events are due
    // together.
    EXPECT_EQ(character->GetEventIndex(), 1);
    EXPECT_TRUE(character->IsTalking());
    EXPECT_FLOAT_EQ(character->GetMouthPause(), 0.01f);
    Steps(1);
    EXPECT_EQ(character->GetEventIndex(), 2);
    EXPECT_TRUE(character->IsTalking()) << "an emotion changes only the speed";
    EXPECT_FLOAT_EQ(character->GetMouthPause(), 0.15f);
    Steps(1);
    EXPECT_EQ(character->GetEventIndex(), 3);
    EXPECT_FALSE(character->IsTalking());
    EXPECT_FLOAT_EQ(character->GetMouthPause(), 0.05f);
}

TEST_F(CharactersEmotionVoiceTest, WithoutAFrameFileTheMouthOpensAtRandomUntilHidden)
{
    WriteVoice("random", "<Objects><Voice stype=\"START_SPEAK\" time=\"0\"/></Objects>", nullptr);
    CharactersEmotionVoice* character = MakeHead();
    character->Start("random");
    // Without a frame file, the mouth pictures are picked at random while talking.
    EXPECT_FALSE(character->FramesLoaded());
    Steps(30);
    EXPECT_EQ(OpenMouths(), 1) << "one mouth picture at a time";
    int changes = 0;
    int last = character->GetMouthCursor();
    for (int i = 0; i < 200; ++i) {
        Steps(1);
        changes += character->GetMouthCursor() != last;
        last = character->GetMouthCursor();
    }
    EXPECT_GT(changes, 3) << "the mouth keeps moving";
    // Hiding the mouth frames closes every mouth within 30 steps and stops the character.
    character->HideMouthFrames();
    Steps(30);
    EXPECT_EQ(OpenMouths(), 0);
    EXPECT_FALSE(character->IsRunning());
}

// Each stop kind closes the moving mouth in the fade time of the event before it and keeps it shut
// while the events run on.
TEST_F(CharactersEmotionVoiceTest, AStopEventClosesTheMouth)
{
    // One name per stop kind, so every loop writes and starts its own timing file.
    for (const char* stop : {"STOP_SPEAK", "FINISH_SPEAK", "NONE_SPEAK"}) {
        SCOPED_TRACE(stop);
        const std::string name = std::string("stop_") + stop;
        WriteVoice(name,
                   ("<Objects><Voice stype=\"START_SPEAK\" time=\"0\" emotion=\"STANDART\"/>"
                    "<Voice stype=\"" + std::string(stop) + "\" time=\"0.5\" emotion=\"SLOW\"/>"
                    "<Voice stype=\"EMOTION_STANDART\" time=\"0.8\"/></Objects>")
                       .c_str(),
                   nullptr);
        // Every run builds a new head with new mouth pictures, so the previous run's pictures must
        // not be counted.
        mouths.clear();
        CharactersEmotionVoice* character = MakeHead();
        character->Start(name);
        // 49 steps is 0.49 s, just before the stop that is due at 0.5 s.
        Steps(49);
        ASSERT_TRUE(character->IsTalking());
        ASSERT_GT(OpenMouths(), 0) << "talking until the stop";
        Steps(2);
        EXPECT_FALSE(character->IsTalking());
        // The standard speed's fade is at most 0.1 s.
        Steps(11);
        EXPECT_EQ(OpenMouths(), 0);
        // 60 more steps pass the EMOTION_STANDART event at 0.8 s; the mouth still does not reopen.
        Steps(60);
        EXPECT_EQ(OpenMouths(), 0) << "an emotion after the stop leaves the mouth shut";
        EXPECT_TRUE(character->IsRunning());
    }
}

TEST_F(CharactersEmotionVoiceTest, TheFrameScriptRunsWhileTalkingAndSkipsPicturesThatDoNotExist)
{
    // Only pictures 0 to 2 exist, so the entries for frame 7 and frame -1 fall outside them; the
    // entry at 0.15 s shows picture 2 at alpha 180.
    const char* frames = "<Objects><Object SpeakTime=\"0.05\" SpeakFrame=\"7\" SpeedSpeakTime=\"0\" AlphaParam=\"255\"/>"
                         "<Object SpeakTime=\"0.1\" SpeakFrame=\"-1\" SpeedSpeakTime=\"0\" AlphaParam=\"255\"/>"
                         "<Object SpeakTime=\"0.15\" SpeakFrame=\"2\" SpeedSpeakTime=\"0\" AlphaParam=\"180\"/>"
                         "</Objects>";
    WriteVoice("scripted", "<Objects><Voice stype=\"START_SPEAK\" time=\"0\"/></Objects>", frames);
    WriteVoice("silent", "<Objects><Voice stype=\"EMOTION_STANDART\" time=\"0\"/></Objects>", frames);

    CharactersEmotionVoice* character = MakeHead();
    // The silent voice has a frame file but no START_SPEAK, so its script never runs; the same
    // head then starts the scripted voice.
    character->Start("silent");
    Steps(40);
    EXPECT_EQ(OpenMouths(), 0) << "a frame script without a start event never moves the mouth";

    character->Start("scripted");
    EXPECT_TRUE(character->FramesLoaded());
    // After 12 steps, at 0.12 s, the entries at 0.05 s and 0.1 s are due, and neither opens a
    // mouth. The cursor stands at 2.
    Steps(12);
    EXPECT_EQ(OpenMouths(), 0) << "entries for pictures that do not exist touch nothing";
    EXPECT_EQ(character->GetMouthCursor(), 2);
    // After 18 steps, at 0.18 s, the 0.15 s entry has acted.
    Steps(6);
    EXPECT_EQ(mouths[2]->color.alpha, 180);
    EXPECT_EQ(OpenMouths(), 1);
}

TEST_F(CharactersEmotionVoiceTest, AMissingTimingFileIsReportedAndLeavesTheHeadSilent)
{
    CharactersEmotionVoice* character = MakeHead();
    character->Start("nobody");
    // The missing timing file is reported in exactly one message box.
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Err: Can't open scene xml"});
    Steps(50);
    EXPECT_FALSE(character->IsTalking());
    EXPECT_EQ(OpenMouths(), 0);
}

TEST_F(CharactersEmotionVoiceTest, PartsWaitForTheHeadAndTurnWithIt)
{
    auto* character = new CharactersEmotionVoice(scene.get());
    character->AddToScene(0);
    // This mouth frame is added before any head exists, so it keeps no parent and keeps its alpha.
    auto* early = Sprite(10, 10, 5, 5);
    character->AddMouthFrame(early);
    EXPECT_EQ(early->parent, nullptr) << "ignored before the head is set";
    EXPECT_EQ(early->color.alpha, 255);
    auto* head = Sprite(300, 300, 200, 200);
    character->head = head;
    auto* eyes = Sprite(300, 250, 80, 20);
    // Once the head is set, the closed eyes are parented to it, turn with it and start hidden.
    // relY -0.5 matches the eyes' 50-unit rise over half the head's height of 200.
    character->SetClosedEyes(eyes);
    EXPECT_EQ(eyes->parent, head);
    EXPECT_FLOAT_EQ(eyes->relY, -0.5f);
    EXPECT_TRUE(eyes->inheritRotation);
    EXPECT_EQ(eyes->color.alpha, 0);
}

} // namespace
