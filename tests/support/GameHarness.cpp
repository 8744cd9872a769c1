#include "tests/support/GameHarness.h"

#include "app/CrtRandom.h"
#include "app/KWindowEvent.h"
#include "app/ProfileVariables.h"
#include "app/Random.h"
#include "app/TextTools.h"
#include "app/TolvarenApp.h"
#include "app/WidgetManager.h"
#include "audio/KSound.h"
#include "audio/KVideo.h"
#include "gfx/Graphics.h"
#include "gfx/KImage.h"
#include "menus/AchievementsScene.h"
#include "menus/CreditsScene.h"
#include "menus/MainMenuScene.h"
#include "objects/AnimSprite.h"
#include "objects/Text.h"
#include "platform/AtomicFile.h"
#include "platform/MessageBoxService.h"
#include "platform/PathResolver.h"
#include "render/KWindow.h"
#include "render/gl/KWindowGL.h"
#include "resources/Profile.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/HoGameScene.h"
#include "scene/XmlScene.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/WindowCapture.h"
#include "tests/support/XTestInput.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <sstream>
#include <thread>

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;

// How long X input may take to come through, in wall time.
constexpr auto kInputTimeout = std::chrono::seconds(10);
// How long the movies' decoding threads may take to fill their buffers before a frame, in wall time.
constexpr auto kMovieDecodingTimeout = std::chrono::seconds(10);
// Frames a scene change may take, and the fade-in after it.
constexpr int kMostChangeFrames = 300;
constexpr int kMostFadeInFrames = 50;
// The loading screen's bar fills in three seconds; the menu then fades in within one.
constexpr double kLoadingSeconds = 3.5;
constexpr double kMenuFadeInSeconds = 1.0;
// A press this close to the last one is moved by kPressNudge pixels so that it stays a single press.
constexpr int kPairDistance = 6;
constexpr int kPressNudge = 12;
constexpr int kDragSteps = 8;
// Game time of the rest between a drag's press and its first move: two fixed steps.
constexpr uint32_t kPressRestMs = 20;
constexpr char16_t kPlayerName[] = u"Walkthrough";
// Drawn frames after the window system resized the window: the window takes the new size, and the
// frames are presented into it.
constexpr int kResizedFrames = 5;

struct InputRecord {
    int kind;
    int x;
    int y;
};

bool IsInputKind(int kind)
{
    return kind == K_EVENT_MOUSEMOVE || kind == K_EVENT_MOUSEDOWN || kind == K_EVENT_MOUSEUP ||
           kind == K_EVENT_DBLCLICK || kind == K_EVENT_KEYDOWN || kind == K_EVENT_KEYUP || kind == K_EVENT_UNICHAR;
}

} // namespace

// The game application as the harness runs it: its program folder given, the crash handling left to
// the test process, no minimum frame time and no pacing to the display (frames without game time are
// run while input comes in), the mouse events that reach it noted, and a picture of a presented frame
// saved on request.
class HarnessApp : public Zuvo::TolvarenApp {
public:
    explicit HarnessApp(std::u16string programFolder) : programFolder_(std::move(programFolder))
    {
        frameRateLimit_ = 0;
        paceToDisplay_ = false;
    }

    // The screen switch builds the next game scene and lets the one it replaces go.
    void SwitchScreen(Zuvo::Widget* oldScreen) override
    {
        if (onScreenSwitch)
            onScreenSwitch();
        TolvarenApp::SwitchScreen(oldScreen);
        if (onScreenSwitch)
            onScreenSwitch();
    }

    void HandleWindowEvent(KWindowEvent* event) override
    {
        if (event && IsInputKind(event->type))
            input.push_back({event->type, event->mouseX, event->mouseY});
        TolvarenApp::HandleWindowEvent(event);
    }

    // A picture asked for is taken after the present, of what the window shows (through the X
    // server): the frame the player sees, by whatever way the drawing took to put it there.
    void Present() override
    {
        TolvarenApp::Present();
        if (!screenshotPath.empty()) {
            screenshotSaved = SaveShownFrame(screenshotPath);
            screenshotPath.clear();
        }
    }

    // The screen drawn into the back buffer, not shown, cut to the rectangle as far as the drawing
    // keeps to the screen context's clip; then the rectangle's pixels. Empty while the frame is
    // drawn into an image first (buffered render), whose pixels reach the window only when shown.
    std::vector<uint32_t> DrawnPixels(const Zuvo::Rect& rect, bool withCursorPicture)
    {
        auto* window = dynamic_cast<KWindowGL*>(window_.get());
        if (!window || !DrawScreen(rect))
            return {};
        if (withCursorPicture)
            DrawCursorPicture();
        std::vector<uint32_t> pixels(static_cast<size_t>(rect.width) * static_cast<size_t>(rect.height));
        if (!window->readDisplayPixels(rect.x, rect.y, rect.width, rect.height, false, pixels.data()))
            return {};
        return pixels;
    }

    // Every widget drawn into the back buffer through the clip, without game time; false while the
    // frame is drawn into an image first (buffered render).
    bool DrawScreen(const Zuvo::Rect& clip)
    {
        if (!dynamic_cast<KWindowGL*>(window_.get()) || bufferedRenderOn_ || !screenGraphics_)
            return false;
        // Only dirty widgets are drawn, and a drawing clears the marks: every widget is drawn here, and
        // the next frame draws every widget again over what this one left in the back buffer.
        GetWidgetManager()->MarkAllDirty();
        screenGraphics_->PushState();
        screenGraphics_->SetClip(clip);
        Draw(screenGraphics_);
        Zuvo::Graphics::EndCurrentTarget();
        screenGraphics_->PopState();
        GetWidgetManager()->MarkAllDirty();
        return true;
    }

    std::deque<InputRecord> input;
    std::function<void()> onScreenSwitch;
    // The game window's id on the display, for the pictures of what it shows.
    std::string windowId;
    std::string screenshotPath;
    bool screenshotSaved = false;

protected:
    std::u16string ProgramFolder() const override { return programFolder_; }
    void InstallCrashHandling() override {}

private:
    bool SaveShownFrame(const std::string& path) const
    {
        const WindowPixels shown = CaptureWindow(windowId);
        uint32_t* pixels = shown.pixels.empty() ? nullptr : KImage::allocatePixels(shown.width, shown.height);
        if (!pixels)
            return false;
        std::copy(shown.pixels.begin(), shown.pixels.end(), pixels);
        KImage image;
        image.setPixels(shown.width, shown.height, false, pixels);
        unsigned char* encoded = nullptr;
        size_t size = 0;
        if (!KImage::encode(K_IMAGE_PNG, &encoded, &size, image))
            return false;
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(encoded), static_cast<std::streamsize>(size));
        std::free(encoded);
        file.close();
        return static_cast<bool>(file);
    }

    std::u16string programFolder_;
};

GameHarness::GameHarness(const std::string& programFolder, unsigned seed, StartAt start,
                         const std::string& userFolderFrom)
{
    if (!userFolderFrom.empty()) {
        std::error_code failure;
        std::filesystem::copy(userFolderFrom, user_.folder(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                              failure);
        if (failure) {
            startError_ = "the per-user folder " + userFolderFrom + " could not be copied: " + failure.message();
            return;
        }
    }
    UsePrivateDisplay();
    setenv("ZUVO_AUDIO", "null", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    runtimeEnv_ = std::make_unique<ScopedEnv>("XDG_RUNTIME_DIR", runtime_.str());
    platform::MessageBoxService::setHeadless(true);
    platform::MessageBoxService::clearRecorded();

    app_ = std::make_unique<HarnessApp>(platform::WideFromPath(programFolder));
    app_->onScreenSwitch = [this] { NoteCurrentScene(); };
    if (!app_->Init()) {
        startError_ = "the game did not start on " + programFolder + "\n" + MessageBoxes();
        return;
    }
    // Start-up seeds from the time of day; a walkthrough draws the same numbers every run.
    Zuvo::SeedRandom(seed);
    Zuvo::CrtSrand(seed);
    if (start == StartAt::Scenes)
        Zuvo::Profile::GetInstance()->CreateUser(0, kPlayerName);

    window_ = FindGameWindow();
    if (window_.empty() || !RunXdotool("windowfocus --sync " + window_)) {
        startError_ = "the game's window cannot be found or focused";
        return;
    }
    app_->windowId = window_;
    input_ = std::make_unique<XTestInput>(window_);
    if (!input_->Error().empty()) {
        startError_ = "no input can be sent to the game's window: " + input_->Error();
        return;
    }
    std::string error;
    app_->BuildSceneManager();
    app_->PreLoop();
    // The clock's first readings only set its base (see ZuvoAppBase::GetTime).
    for (int i = 0; i < 3; ++i)
        UndrawnFrame(kFrameMs);
    if (start == StartAt::MainMenu && !ReachMainMenu(error))
        startError_ = "the main menu did not come up: " + error;
    if (start == StartAt::LoadingScreen)
        ReachLoadingScreen();
}

GameHarness::~GameHarness()
{
    DisarmKill();
    // A killed game's objects still need their orderly release; its shut-down comes only now, when
    // nothing looks at its per-user folder any more.
    if (app_ && startError_.empty() && (!ended_ || killed_))
        app_->Shutdown();
    app_.reset();
    std::error_code ignored;
    std::filesystem::current_path(previousFolder_, ignored);
}

void GameHarness::ReachLoadingScreen()
{
    // The intro has ended: the loading screen loads the menu's pictures while its bar fills.
    app_->OnMovieFinished();
    Advance(kLoadingSeconds);
}

bool GameHarness::ReachMainMenu(std::string& error)
{
    // A click anywhere on the loading screen leaves for the menu, which fades in.
    ReachLoadingScreen();
    if (!ClickAt(app_->GetWidth() / 2, app_->GetHeight() / 2, kLeftMouseButton, 1, error))
        return false;
    for (int frame = 0; frame < kMostChangeFrames && CurrentScreenName() != "main-menu"; ++frame)
        UndrawnFrame(kWaitFrameMs);
    if (CurrentScreenName() != "main-menu") {
        error = "the screen is \"" + CurrentScreenName() + "\"";
        return false;
    }
    Advance(kMenuFadeInSeconds);
    return true;
}

// ---- Scenes ----

void GameHarness::RegisterScene(const std::string& key, Zuvo::SceneFactory factory)
{
    if (app_->sceneManager)
        app_->sceneManager->Register({key, factory, 0, ""});
}

Zuvo::HoGameScene* GameHarness::CurrentScene() const
{
    return app_ && !ended_ && app_->sceneManager ? app_->sceneManager->GetCurrentScene() : nullptr;
}

std::string GameHarness::CurrentSceneKey() const
{
    const Zuvo::HoGameScene* scene = CurrentScene();
    return scene ? scene->GetSceneName() : std::string();
}

Zuvo::ZuvoScene* GameHarness::CurrentScreen() const
{
    if (!app_ || ended_ || !app_->GetWidgetManager())
        return nullptr;
    const std::list<Zuvo::Widget*>& screens = app_->GetWidgetManager()->GetChildren();
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen)
        if (auto* scene = dynamic_cast<Zuvo::ZuvoScene*>(*screen))
            return scene;
    return nullptr;
}

std::string GameHarness::CurrentScreenName() const
{
    const Zuvo::ZuvoScene* screen = CurrentScreen();
    if (dynamic_cast<const Zuvo::MainMenuScene*>(screen))
        return "main-menu";
    if (dynamic_cast<const Zuvo::CreditsScene*>(screen))
        return "credits";
    if (dynamic_cast<const Zuvo::AchievementsScene*>(screen))
        return "trophies";
    if (dynamic_cast<const Zuvo::HoGameScene*>(screen))
        return "game";
    return "none";
}

double GameHarness::ChangeScene(const std::string& key, std::string& error)
{
    return AwaitSceneChange(key, FrameKind::Drawn, error);
}

double GameHarness::AwaitSceneChange(const std::string& key, FrameKind frames, std::string& error)
{
    Zuvo::HoGameScene* before = CurrentScene();
    const Clock::time_point start = Clock::now();
    scriptChange_ = key;
    Zuvo::GoToScene(key, 0.0f);
    for (int frame = 0; frame < kMostChangeFrames; ++frame) {
        RunFrame(kFrameMs, frames);
        Zuvo::HoGameScene* scene = CurrentScene();
        // A scene in the widget tree was run, and drawn when frames are, in the frame that added it.
        const auto& screens = app_->GetWidgetManager()->GetChildren();
        if (scene && scene != before && std::find(screens.begin(), screens.end(), scene) != screens.end()) {
            scriptChange_.clear();
            if (scene->GetSceneName() != key) {
                error = "the scene manager built \"" + scene->GetSceneName() + "\" for \"" + key + "\"";
                return -1.0;
            }
            return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
    }
    scriptChange_.clear();
    error = "no scene \"" + key + "\" came up within " + std::to_string(kMostChangeFrames) + " frames";
    return -1.0;
}

bool GameHarness::GoToScene(const std::string& key, std::string& error)
{
    if (AwaitSceneChange(key, FrameKind::Undrawn, error) < 0.0)
        return false;
    // The fade is asked for anew each frame: a scene may replace its fade sprite, or hand over to
    // another scene, while it fades in.
    const Zuvo::HoGameScene* scene = CurrentScene();
    for (int frame = 0; frame < kMostFadeInFrames && CurrentScene() == scene && scene->GetFadeSprite()->color.alpha > 0;
         ++frame)
        UndrawnFrame(kWaitFrameMs);
    // Every scene a walkthrough visits is drawn once it has faded in.
    Frame(0);
    return true;
}

// ---- Objects and input ----

Zuvo::BaseGameObj* GameHarness::FindTopmost(const std::function<bool(const Zuvo::BaseGameObj&)>& accepts) const
{
    const Zuvo::ZuvoScene* screen = CurrentScreen();
    if (!screen)
        return nullptr;
    Zuvo::BaseGameObj* top = nullptr;
    const auto consider = [&](const std::list<Zuvo::BaseGameObj*>& objects) {
        for (Zuvo::BaseGameObj* object : objects)
            if (!object->removed && accepts(*object) && (!top || screen->IsAbove(object, top)))
                top = object;
    };
    for (int gui = 1; gui <= Zuvo::ZuvoScene::kGuiLayerCount; ++gui)
        consider(screen->GetGuiLayer(gui));
    consider(screen->GetSceneObjects());
    return top;
}

Zuvo::BaseGameObj* GameHarness::FindObject(const std::string& id) const
{
    // An open close-up lies over the scene and may give one of its objects an id that the scene gives
    // one below it (a way on in both): the id names the one on top, which the player sees.
    const std::u16string wide = Zuvo::WidenString(id);
    if (Zuvo::BaseGameObj* top = FindTopmost([&](const Zuvo::BaseGameObj& object) { return object.id == wide; }))
        return top;
    // A described object out of render.
    const auto* described = dynamic_cast<const Zuvo::XmlScene*>(CurrentScreen());
    return described ? described->FindObject(id) : nullptr;
}

Zuvo::BaseGameObj* GameHarness::FindShown(const std::string& reference) const
{
    const auto shown = [](const Zuvo::BaseGameObj& object) { return object.visible && object.color.alpha > 0; };
    const auto after = [&](const std::string& prefix) {
        return reference.rfind(prefix, 0) == 0 ? Zuvo::WidenString(reference.substr(prefix.size())) : std::u16string();
    };
    if (const std::u16string words = after("text:"); !words.empty())
        return FindTopmost([&](const Zuvo::BaseGameObj& object) {
            const auto* text = dynamic_cast<const Zuvo::Text*>(&object);
            return text && shown(object) && text->GetText() == words;
        });
    if (const std::u16string image = after("image:"); !image.empty())
        return FindTopmost([&](const Zuvo::BaseGameObj& object) {
            const auto* sprite = dynamic_cast<const Zuvo::Sprite*>(&object);
            return sprite && shown(object) && sprite->GetImageId() == image;
        });
    return FindObject(reference);
}

namespace {

// A click on a close-up's veil is a click beside its content, where a player clicks to close it: the
// middle of the widest free band to the left, to the right or above (the strip lies below).
Zuvo::FPoint BesideCloseUpContent(const Zuvo::CloseUpLoaderBase& closeUp)
{
    const Zuvo::CloseUpLoaderBase::ContentRect& content = closeUp.GetContentRect();
    const float right = closeUp.x + closeUp.halfWidth;
    const float leftBand = content.left - (closeUp.x - closeUp.halfWidth);
    const float rightBand = right - (content.left + content.width);
    const float topBand = content.top - (closeUp.y - closeUp.halfHeight);
    if (content.width <= 0.0f || content.height <= 0.0f)
        return {closeUp.x, closeUp.y};
    if (topBand > leftBand && topBand > rightBand)
        return {closeUp.x, content.top - topBand / 2.0f};
    const float middle = content.top + content.height / 2.0f;
    if (leftBand >= rightBand)
        return {content.left - leftBand / 2.0f, middle};
    return {right - rightBand / 2.0f, middle};
}

} // namespace

bool GameHarness::ScreenPointOf(const Zuvo::BaseGameObj* object, int& x, int& y, std::string& error) const
{
    // Where the object's centre is drawn (an object turned about a pivot has moved it); an object
    // that reaches past the screen's edge (the back zone below the bottom) is aimed at in the middle
    // of the part a player can point at.
    if (const auto* closeUp = dynamic_cast<const Zuvo::CloseUpLoaderBase*>(object)) {
        const Zuvo::FPoint beside = BesideCloseUpContent(*closeUp);
        const Zuvo::FPoint screen = object->scene->SceneToScreen(beside.x, beside.y, object->IsGui());
        x = static_cast<int>(std::lround(screen.x));
        y = static_cast<int>(std::lround(screen.y));
        return true;
    }
    const Zuvo::FPoint world = object->LocalToWorld(0.0f, 0.0f);
    const Zuvo::FPoint centre = object->scene->SceneToScreen(world.x, world.y, object->IsGui());
    const Zuvo::FPoint low = object->scene->SceneToScreen(object->x - object->halfWidth, object->y - object->halfHeight,
                                                         object->IsGui());
    const Zuvo::FPoint high = object->scene->SceneToScreen(object->x + object->halfWidth, object->y + object->halfHeight,
                                                          object->IsGui());
    const auto visibleMiddle = [](float centre, float a, float b, float limit) {
        const float lowest = std::min(a, b);
        const float highest = std::max(a, b);
        const float from = std::max(lowest, 0.0f);
        const float to = std::min(highest, limit);
        if (from >= to || (lowest >= 0.0f && highest <= limit))
            return centre;
        return (from + to) / 2.0f;
    };
    x = static_cast<int>(std::lround(visibleMiddle(centre.x, low.x, high.x, static_cast<float>(app_->GetWidth()))));
    y = static_cast<int>(std::lround(visibleMiddle(centre.y, low.y, high.y, static_cast<float>(app_->GetHeight()))));
    if (x >= 0 && y >= 0 && x < app_->GetWidth() && y < app_->GetHeight())
        return true;
    error = "its centre lies at (" + std::to_string(x) + ", " + std::to_string(y) + "), off the " +
            std::to_string(app_->GetWidth()) + " x " + std::to_string(app_->GetHeight()) + " screen";
    return false;
}

bool GameHarness::Sent(bool taken, const std::string& what, std::string& error)
{
    if (!taken)
        error = "the X server did not take the " + what;
    return taken;
}

bool GameHarness::AwaitInput(int kind, int x, int y, std::string& error)
{
    const Clock::time_point deadline = Clock::now() + kInputTimeout;
    // A press may arrive as the second of a double click.
    const auto matches = [&](const InputRecord& r) {
        if (kind == K_EVENT_MOUSEMOVE)
            return r.kind == kind && r.x == x && r.y == y;
        return r.kind == kind || (kind == K_EVENT_MOUSEDOWN && r.kind == K_EVENT_DBLCLICK);
    };
    for (;;) {
        auto& input = app_->input;
        const auto arrived = std::find_if(input.begin(), input.end(), matches);
        if (arrived != input.end()) {
            const int arrivedKind = arrived->kind;
            input.erase(input.begin(), std::next(arrived));
            UndrawnFrame(0);
            if (arrivedKind == kind)
                return true;
            error = "a single press at (" + std::to_string(x) + ", " + std::to_string(y) +
                    ") arrived as the second press of a double click";
            return false;
        }
        if (Clock::now() > deadline)
            break;
        app_->GetWindow()->processMessages();
        // The X server's events come through a socket: a short pause instead of a busy loop.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::ostringstream found;
    for (const InputRecord& r : app_->input)
        found << " kind " << r.kind << " at (" << r.x << ", " << r.y << ")";
    error = "the window got no input event of kind " + std::to_string(kind) + " at (" + std::to_string(x) + ", " +
            std::to_string(y) + "); it got:" + (app_->input.empty() ? std::string(" nothing") : found.str());
    return false;
}

bool GameHarness::MovePointer(int x, int y, std::string& error)
{
    if (x == pointerX_ && y == pointerY_)
        return true;
    // The window is shown at the game's own size, so window pixels are game pixels. The pointer may
    // rest where an earlier game of this process left it, and a move to where it is makes no event:
    // the first move of a game passes a pixel beside the point.
    if ((pointerX_ < 0 && !Sent(input_->MovePointer(x > 0 ? x - 1 : x + 1, y), "pointer's move", error)) ||
        !Sent(input_->MovePointer(x, y), "pointer's move", error) || !AwaitInput(K_EVENT_MOUSEMOVE, x, y, error))
        return false;
    pointerX_ = x;
    pointerY_ = y;
    return true;
}

bool GameHarness::PointerPosition(int& x, int& y) const
{
    x = pointerX_;
    y = pointerY_;
    return pointerX_ >= 0;
}

void GameHarness::KeepApartFromLastPress(int& x, int& y) const
{
    if (std::abs(x - lastPressX_) > kPairDistance || std::abs(y - lastPressY_) > kPairDistance)
        return;
    x += x + kPressNudge < app_->GetWidth() ? kPressNudge : -kPressNudge;
}

bool GameHarness::ClickAt(int x, int y, int button, int clicks, std::string& error)
{
    KeepApartFromLastPress(x, y);
    if (!MovePointer(x, y, error))
        return false;
    if (clicks == 2) {
        const bool taken =
            input_->Button(button, true) && input_->Button(button, false) && input_->Button(button, true) && input_->Button(button, false);
        if (!Sent(taken, "double click", error) || !AwaitInput(K_EVENT_MOUSEDOWN, x, y, error) ||
            !AwaitInput(K_EVENT_MOUSEUP, x, y, error) ||
            !AwaitInput(K_EVENT_DBLCLICK, x, y, error) ||
            !AwaitInput(K_EVENT_MOUSEUP, x, y, error))
            return false;
    } else if (!Sent(input_->Button(button, true), "press", error) || !AwaitInput(K_EVENT_MOUSEDOWN, x, y, error) ||
               !Sent(input_->Button(button, false), "release", error) ||
               !AwaitInput(K_EVENT_MOUSEUP, x, y, error)) {
        return false;
    }
    lastPressX_ = x;
    lastPressY_ = y;
    return true;
}

bool GameHarness::DragBetween(int fromX, int fromY, int toX, int toY, std::string& error)
{
    KeepApartFromLastPress(fromX, fromY);
    if (!MovePointer(fromX, fromY, error) || !Sent(input_->Button(kLeftMouseButton, true), "press", error) ||
        !AwaitInput(K_EVENT_MOUSEDOWN, fromX, fromY, error))
        return false;
    lastPressX_ = fromX;
    lastPressY_ = fromY;
    // A player's hand rests a moment on the press before it moves: the scene's update puts in place
    // what the press made (a gesture zone's capture square) before the first move arrives.
    UndrawnFrame(kPressRestMs);
    for (int step = 1; step <= kDragSteps; ++step) {
        const int x = fromX + (toX - fromX) * step / kDragSteps;
        const int y = fromY + (toY - fromY) * step / kDragSteps;
        if (!MovePointer(x, y, error))
            return false;
    }
    return Sent(input_->Button(kLeftMouseButton, false), "release", error) &&
           AwaitInput(K_EVENT_MOUSEUP, toX, toY, error);
}

bool GameHarness::AwaitKeys(size_t characters, std::string& error)
{
    const Clock::time_point deadline = Clock::now() + kInputTimeout;
    auto& input = app_->input;
    for (;;) {
        size_t seen = 0;
        for (auto record = input.begin(); record != input.end(); ++record) {
            if (record->kind == K_EVENT_UNICHAR)
                ++seen;
            else if (record->kind == K_EVENT_KEYUP && seen >= characters) {
                input.erase(input.begin(), std::next(record));
                UndrawnFrame(0);
                return true;
            }
        }
        if (Clock::now() > deadline)
            break;
        app_->GetWindow()->processMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    error = "the window did not get the " + std::to_string(characters) + " characters and a key release in time";
    return false;
}

bool GameHarness::TypeText(const std::string& text, std::string& error)
{
    return Sent(input_->Type(text), "keys of \"" + text + "\"", error) && AwaitKeys(text.size(), error);
}

bool GameHarness::PressKey(const std::string& key, std::string& error)
{
    return Sent(input_->Key(key), "key " + key, error) && AwaitKeys(0, error);
}

bool GameHarness::ResizeWindow(int width, int height, std::string& error)
{
    if (!RunXdotool("windowsize --sync " + window_ + " " + std::to_string(width) + " " + std::to_string(height))) {
        error = "xdotool did not resize the window " + window_;
        return false;
    }
    for (int frame = 0; frame < kResizedFrames; ++frame) {
        app_->GetWindow()->processMessages();
        Frame(kFrameMs);
    }
    return true;
}

// ---- The end ----

bool GameHarness::AwaitQuit(double seconds, std::string& error)
{
    // The game ends: nobody looks at these frames.
    for (long waited = 0; !app_->IsQuitting(); waited += kWaitFrameMs) {
        if (waited > std::lround(seconds * 1000.0)) {
            error = "the game went on running for " + std::to_string(seconds) + " s";
            return false;
        }
        UndrawnFrame(kWaitFrameMs);
    }
    ShutDown();
    return true;
}

void GameHarness::ShutDown()
{
    DisarmKill();
    if (ended_ || !app_ || !startError_.empty())
        return;
    app_->Shutdown();
    ended_ = true;
}

void GameHarness::Kill()
{
    ended_ = true;
    killed_ = true;
}

void GameHarness::KillDuringNextSave()
{
    killArmed_ = true;
    platform::WatchAtomicWrites(&GameHarness::KillInProfileWrite, this);
}

void GameHarness::DisarmKill()
{
    if (killArmed_)
        platform::WatchAtomicWrites(nullptr, nullptr);
    killArmed_ = false;
}

void GameHarness::KillInProfileWrite(const std::string& target, void* context)
{
    auto* harness = static_cast<GameHarness*>(context);
    const Zuvo::Profile* profile = Zuvo::Profile::GetInstance();
    if (target != platform::ResolvePath(platform::PathFromWide(profile->GetFileName(profile->GetCurrentUser()))))
        return;
    harness->DisarmKill();
    harness->Kill();
    harness->killedState_ = std::make_unique<TempDir>();
    const std::filesystem::path left = harness->killedState_->path() / "user";
    std::error_code failure;
    std::filesystem::copy(harness->user_.folder(), left, std::filesystem::copy_options::recursive, failure);
    if (failure)
        harness->killError_ = "the per-user folder could not be kept as the kill left it: " + failure.message();
    else
        harness->leftFolder_ = left.string() + "/";
}

// ---- Time ----

void GameHarness::Advance(double seconds)
{
    const long waitFrameMs = kWaitFrameMs;
    for (long remaining = std::lround(seconds * 1000.0); remaining > 0; remaining -= waitFrameMs)
        UndrawnFrame(static_cast<uint32_t>(std::min(remaining, waitFrameMs)));
}

void GameHarness::AwaitMovieDecoding()
{
    const Clock::time_point deadline = Clock::now() + kMovieDecodingTimeout;
    KList<KVideo>::instance().forEach([&](KVideo* video) {
        while (video->isOpen() && !video->isDecoderIdle() && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
}

void GameHarness::RunFrame(uint32_t milliseconds, FrameKind kind)
{
    if (ended_)
        return;
    AwaitMovieDecoding();
    clock_.advance(milliseconds);
    // The streams take what the device has played of the game time just passed, as the streaming
    // thread would have by now on a player's machine; that thread keeps its own pace in wall time,
    // which the stepped clock outruns.
    KSound::serviceStreams();
    if (kind == FrameKind::Drawn)
        app_->ProcessFrame();
    else
        app_->UpdateFrame();
    NoteCurrentScene();
}

void GameHarness::NoteCurrentScene()
{
    const Zuvo::HoGameScene* scene = CurrentScene();
    // Without a scene (the menus), the next one is new even where it takes the last one's memory.
    if (scene == lastNoted_)
        return;
    lastNoted_ = scene;
    if (!scene)
        return;
    const std::string& key = scene->GetSceneName();
    // The fallback stands for the key the pending change names; any other scene is its own key.
    const std::string asked = key == Zuvo::SceneManager::kDefaultSceneKey ? app_->sceneManager->GetNextSceneName() : key;
    const bool byScript = !scriptChange_.empty() && asked == scriptChange_;
    if (byScript)
        scriptChange_.clear();
    entered_.push_back({key, asked, byScript});
}

// ---- State ----

std::u16string GameHarness::ProfileValueText(const std::u16string& key, bool& found) const
{
    const Zuvo::Profile::Values& values = Zuvo::Profile::GetInstance()->GetValues();
    found = true;
    if (const auto i = values.integers.find(key); i != values.integers.end())
        return Zuvo::WidenString(std::to_string(i->second));
    if (const auto b = values.booleans.find(key); b != values.booleans.end())
        return b->second ? u"true" : u"false";
    if (const auto s = values.strings.find(key); s != values.strings.end())
        return s->second;
    if (const auto f = values.floats.find(key); f != values.floats.end()) {
        std::ostringstream text;
        text << f->second;
        return Zuvo::WidenString(text.str());
    }
    found = false;
    return {};
}

std::vector<uint32_t> GameHarness::DrawnPixels(const Zuvo::Rect& rect, bool withCursorPicture)
{
    if (ended_ || rect.width <= 0 || rect.height <= 0)
        return {};
    return app_->DrawnPixels(rect, withCursorPicture);
}

bool GameHarness::Screenshot(const std::string& path, std::string& error)
{
    if (ended_) {
        error = "the game has ended";
        return false;
    }
    app_->screenshotPath = path;
    app_->screenshotSaved = false;
    Frame(0);
    if (app_->screenshotSaved)
        return true;
    error = "the frame could not be saved to " + path;
    return false;
}

bool GameHarness::DrawScreen()
{
    return !ended_ && app_->DrawScreen(Zuvo::Rect{0, 0, app_->GetWidth(), app_->GetHeight()});
}

std::string GameHarness::MessageBoxes() const
{
    std::string text;
    for (const platform::RecordedMessageBox& box : platform::MessageBoxService::recorded())
        text += box.caption + ": " + box.text + "\n";
    return text;
}

} // namespace testsupport
