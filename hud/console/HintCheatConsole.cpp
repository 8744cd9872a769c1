/*
 * Implements the console's input editing, history walk, command dispatch and output display.
 * History and output live in function-local statics, so every console of the run shares them.
 * History is kept newest first by inserting at the front, and output is kept oldest first by
 * appending. Enter runs the line: its words go to the command table, and the handler's lines or an
 * error line follow the bracketed command. The whole output list is then rebuilt as scene texts
 * attached to the panel.
 */
#include "hud/console/HintCheatConsole.h"

#include "app/KInput.h"
#include "app/TextTools.h"
#include "objects/Text.h"
#include "scene/SceneScreen.h"
#include "scene/ZuvoScene.h"

#include <algorithm>
#include <cwctype>

namespace Zuvo {
namespace {

constexpr char16_t kHelpCommand[] = u"help";
constexpr char16_t kUnknownCommandLine[] = u"Unknown command";
constexpr char16_t kWrongArgumentsLine[] = u"Wrong arguments";
constexpr Color kLineInk{200, 200, 200, 255};
constexpr FPoint kClosedPoint{640.0f, -192.0f};
constexpr int kCloseEasing = 2;
constexpr FPoint kArrowHotSpot{28.0f, 29.0f};

std::vector<std::u16string>& History()
{
    // The static is built on first use and outlives every console.
    static std::vector<std::u16string> history;
    return history;
}

std::vector<std::u16string>& Output()
{
    static std::vector<std::u16string> output;
    return output;
}

bool IsPrintable(char16_t ch)
{
    // iswprint judges each UTF-16 unit alone, by the current C locale.
    return std::iswprint(static_cast<wint_t>(ch)) != 0;
}

} // namespace

HintCheatConsole::HintCheatConsole(ZuvoScene* scene, int gui) : AnimSprite(scene)
{
    AddToScene(gui);
    inputLine = new Text(scene);
    inputLine->AddToScene(gui);
}

void HintCheatConsole::OpenConsole()
{
    isOpen = true;
}

void HintCheatConsole::OnConsoleChar(char16_t ch)
{
    std::u16string text = inputLine->GetText();
    if (IsPrintable(ch)) {
        inputLine->SetText(text + ch);
    } else if (ch == kBackspace && !text.empty()) {
        text.pop_back();
        inputLine->SetText(text);
    }
}

bool HintCheatConsole::IsControlHeld() const
{
    return KInput::isKeyDown(K_KEY_CONTROL) || KInput::isKeyDown(K_KEY_CONTROL_2);
}

void HintCheatConsole::OnConsoleKey(int key)
{
    // The arrows reach at most the ten newest entries, and fewer while the history is shorter.
    const int reachable = std::min(static_cast<int>(History().size()), kReachableHistory);
    switch (key) {
    case kKeyEnter:
        RunInputLine();
        break;
    case kKeyV:
        if (IsControlHeld())
            Paste();
        break;
    case kKeyUp:
        // Up walks to older entries. With 3 entries the index runs -1 (empty line), 0, 1, 2, then
        // back to -1. Down runs the same cycle backwards.
        if (++historyIndex >= reachable)
            historyIndex = -1;
        ShowHistoryEntry();
        break;
    case kKeyDown:
        if (--historyIndex < -1)
            historyIndex = reachable - 1;
        ShowHistoryEntry();
        break;
    default:
        break;
    }
}

void HintCheatConsole::RunInputLine()
{
    const std::u16string line = inputLine->GetText();
    if (line.empty())
        return;
    // The line enters the history before it runs, so failing commands are kept too.
    History().insert(History().begin(), line);
    std::vector<std::u16string> output;
    const int result = ExecuteCommand(SplitWords(line), output);
    // An error code replaces whatever lines the handler wrote.
    if (result == kUnknownCommand)
        output = {kUnknownCommandLine};
    else if (result == kWrongArguments)
        output = {kWrongArgumentsLine};
    // Example: "give key" answering "ok" and "x" shows "[give key]    ok", then "x" on its own
    // line.
    std::u16string echo = u"[" + line + u"]    ";
    if (!output.empty())
        echo += output.front();
    AddConsoleLine(echo);
    for (size_t i = 1; i < output.size(); ++i)
        AddConsoleLine(output[i]);
    inputLine->SetText(u"");
}

void HintCheatConsole::Paste()
{
    // Only what could be typed is taken: line breaks and other control characters stay out.
    std::u16string text = inputLine->GetText();
    for (char16_t ch : ClipboardGetText(nullptr))
        if (IsPrintable(ch))
            text += ch;
    inputLine->SetText(text);
}

void HintCheatConsole::CloseConsole()
{
    MoveTo(kCloseEasing, kCloseSeconds, kClosedPoint.x, kClosedPoint.y);
    // The scene's GUI layer count drops to 0 after 0.21 s, just after the 0.2 s slide ends.
    scene->SetGuiLayerCountLater(0, kInputBackAfter);
    scene->ChangeCursor(kArrowCursor, kArrowHotSpot.x, kArrowHotSpot.y);
    isOpen = false;
}

void HintCheatConsole::AddCommand(const std::u16string& name, Handler handler)
{
    // A second command with the same name replaces the first.
    commands[name] = std::move(handler);
}

int HintCheatConsole::ExecuteCommand(const std::vector<std::u16string>& words, std::vector<std::u16string>& output)
{
    if (words.empty())
        return kUnknownCommand;
    // Help asks every command, in the map's key order, with (name, "help"). A blank line goes
    // before each command's text and one more at the end. The handlers' result codes are ignored.
    if (words.front() == kHelpCommand) {
        for (const auto& [name, handler] : commands) {
            output.emplace_back();
            std::vector<std::u16string> help;
            handler({name, kHelpCommand}, help);
            output.insert(output.end(), help.begin(), help.end());
        }
        output.emplace_back();
        return kDone;
    }
    const auto found = commands.find(words.front());
    if (found == commands.end())
        return kUnknownCommand;
    // The handler gets all the words, its own name first.
    return found->second(words, output);
}

std::vector<std::u16string> HintCheatConsole::SplitWords(const std::u16string& text)
{
    std::vector<std::u16string> words;
    size_t start = 0;
    // Example: "  a  b" gives "a" and "b"; a tab stays inside its word.
    while (start < text.size()) {
        const size_t wordStart = text.find_first_not_of(u' ', start);
        if (wordStart == std::u16string::npos)
            break;
        size_t wordEnd = text.find(u' ', wordStart);
        if (wordEnd == std::u16string::npos)
            wordEnd = text.size();
        words.push_back(text.substr(wordStart, wordEnd - wordStart));
        // The search resumes at the space that ended the word, and find_first_not_of skips the run
        // of spaces.
        start = wordEnd;
    }
    return words;
}

void HintCheatConsole::AddConsoleLine(const std::u16string& line)
{
    Output().push_back(line);
    RebuildConsoleLines();
}

void HintCheatConsole::RebuildConsoleLines()
{
    // Every line is removed and made again for each new line, so the work grows with the whole
    // output of the run.
    for (Text* text : lineTexts)
        text->Remove();
    lineTexts.clear();
    const float lineHeight = inputLine->height;
    float lineY = inputLine->y;
    for (const std::u16string& line : Output()) {
        // Lines go upwards from the input line. Example: input y 600 and height 20 put the oldest
        // line at 580 and the next at 560.
        lineY -= lineHeight;
        auto* text = new Text(scene);
        text->AddToScene(guiLayer);
        StyleLine(text);
        text->SetSize(inputLine->width, lineHeight);
        text->alignment = Text::kAlignLeft;
        text->SetColor(kLineInk);
        text->SetText(line);
        text->SetPos(inputLine->x, lineY);
        // Attached in panel-local coordinates, so the lines move with the panel when it slides.
        const FPoint at = WorldToLocal(inputLine->x, lineY);
        text->AttachToSnapped(this, at.x, at.y, false, true, false);
        lineTexts.push_back(text);
    }
}

void HintCheatConsole::ShowHistoryEntry()
{
    const std::vector<std::u16string>& history = History();
    // Index -1, or an index past a shorter history, empties the input line.
    if (historyIndex >= 0 && historyIndex < static_cast<int>(history.size()))
        inputLine->SetText(history[historyIndex]);
    else
        inputLine->SetText(u"");
}

const std::vector<std::u16string>& HintCheatConsole::GetHistory()
{
    return History();
}

const std::vector<std::u16string>& HintCheatConsole::GetOutput()
{
    return Output();
}

void HintCheatConsole::ClearSession()
{
    History().clear();
    Output().clear();
}

} // namespace Zuvo
