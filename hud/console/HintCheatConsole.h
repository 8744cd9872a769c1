#pragma once
// A developer's command console over a running game scene: a one-line input, a history of the
// commands entered, a list of output lines above the input and a table of named commands, each a
// handler that takes the words of the command line and answers with lines. "help" is built in.
// The history and the output are kept for the whole run, so the console of a later scene shows
// them too. A concrete console gives the output lines their look and places the input line.

#include "objects/AnimSprite.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Zuvo {

class Text;

class HintCheatConsole : public AnimSprite {
public:
    // Handler results.
    static constexpr int kDone = 0;
    static constexpr int kUnknownCommand = 1;
    static constexpr int kWrongArguments = 2;
    // Engine key indices the console acts on (on release).
    static constexpr int kKeyUp = 1;
    static constexpr int kKeyDown = 2;
    static constexpr int kKeyEnter = 7;
    static constexpr int kKeyV = 46;
    // The key that types the grave accent: it closes the console and is never typed into it.
    static constexpr int kKeyClose = 88;
    static constexpr char16_t kGraveAccent = u'`';
    static constexpr char16_t kBackspace = 8;
    // Only the newest commands can be brought back.
    static constexpr int kReachableHistory = 10;
    static constexpr float kCloseSeconds = 0.2f;
    static constexpr float kInputBackAfter = 0.21f;

    // Words of the command line (the name first) in, lines out; asked with (name, "help") a handler
    // gives its help text.
    using Handler = std::function<int(const std::vector<std::u16string>& words, std::vector<std::u16string>& output)>;

    // Added on the GUI layer with an empty input line; closed until opened.
    HintCheatConsole(ZuvoScene* scene, int gui);

    bool IsConsoleOpen() const { return isOpen; }
    // Takes keys from now on; the concrete console brings the panel into view.
    void OpenConsole();
    // Printable characters (space included) are typed, backspace deletes, the rest is ignored.
    void OnConsoleChar(char16_t ch);
    // Enter runs the line, Control+V pastes, the arrows walk the history.
    void OnConsoleKey(int key);
    // The panel moves up out of the screen and the scene takes its input back.
    void CloseConsole();

    void AddCommand(const std::u16string& name, Handler handler);
    int ExecuteCommand(const std::vector<std::u16string>& words, std::vector<std::u16string>& output);
    // The runs of characters other than the space; other white space belongs to the words.
    static std::vector<std::u16string> SplitWords(const std::u16string& text);
    void AddConsoleLine(const std::u16string& line);
    // One text per output line, the oldest just above the input line and each later one above it.
    void RebuildConsoleLines();
    // The history entry chosen by the arrows into the input line; none empties it.
    void ShowHistoryEntry();

    // Every command line entered, newest first, and every output line, oldest first, for the run.
    static const std::vector<std::u16string>& GetHistory();
    static const std::vector<std::u16string>& GetOutput();
    // Forgets both, as at the start of the run.
    static void ClearSession();

    Text* GetInputLine() const { return inputLine; }
    const std::vector<Text*>& GetLineTexts() const { return lineTexts; }
    int GetHistoryIndex() const { return historyIndex; }

protected:
    // Gives an output text its font and look, right after it is made.
    virtual void StyleLine(Text* line) = 0;
    // Whether a Control key is held while a key is released.
    virtual bool IsControlHeld() const;

private:
    void Paste();
    void RunInputLine();

    bool isOpen = false;
    Text* inputLine;                // owned by the scene
    std::vector<Text*> lineTexts;   // owned by the scene
    int historyIndex = -1;
    std::map<std::u16string, Handler> commands;
};

} // namespace Zuvo
