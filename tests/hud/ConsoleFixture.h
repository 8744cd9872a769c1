#pragma once
// A developer console of the tests' own on the play-interface test scene: its output lines in the
// test font, the input line in the middle of the panel, and a fresh history and output.

#include "hud/console/HintCheatConsole.h"
#include "objects/Text.h"
#include "tests/hud/HudFixture.h"

namespace hudtest {

class TestConsole : public Zuvo::HintCheatConsole {
public:
    TestConsole(Zuvo::ZuvoScene* scene) : HintCheatConsole(scene, 3)
    {
        Place(0, 640.0f, 192.0f, 1280.0f, 384.0f);
        GetInputLine()->SetFont(u"FONT_MINION24", 18.0f);
        GetInputLine()->Place(0, 640.0f, 360.0f, 1200.0f, 20.0f);
        OpenConsole();
    }

protected:
    void StyleLine(Zuvo::Text* line) override { line->SetFont(u"FONT_MINION24", 18.0f); }
};

class ConsoleFixture : public HudFixture {
protected:
    ConsoleFixture()
    {
        Zuvo::HintCheatConsole::ClearSession();
        console = new TestConsole(scene.get());
        scene->FlushQueues();
    }
    ~ConsoleFixture() override { Zuvo::HintCheatConsole::ClearSession(); }

    // Types the text and releases Enter.
    void Enter(const std::u16string& line)
    {
        for (char16_t ch : line)
            console->OnConsoleChar(ch);
        console->OnConsoleKey(Zuvo::HintCheatConsole::kKeyEnter);
    }
    std::u16string Input() const { return console->GetInputLine()->GetText(); }

    TestConsole* console;
};

} // namespace hudtest
