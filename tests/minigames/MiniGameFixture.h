#pragma once
// What the mini-games' tests share: a scene folder of the elements a game's load reads, the game
// built by its class over it and loaded with the keys in the profile, the player's presses, drags
// and items, and the frame loop's steps.

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "hud/inventory/ItemInInventory.h"
#include "hud/inventory/InventoryPanel.h"
#include "objects/TextML.h"
#include "resources/Profile.h"
#include "scene/MiniGameSceneBase.h"
#include "scene/MotionCatcherTeleportListener.h"
#include "tests/scene/HeldItem.h"
#include "tests/scene/SceneFolderFixture.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace scenetest {

// One element of a game's scene description, a picture of the scene tests' sheet where the game
// expects it; `extra` holds further attributes as written, each with its leading blank.
struct MiniGameElement {
    const char* type;
    std::string id;
    float x, y, width, height;
    int layer = 5;
    const char* extra = "";
};

inline std::string MiniGameElements(const std::vector<MiniGameElement>& elements)
{
    std::string text;
    for (const MiniGameElement& e : elements)
        text += "  <" + std::string(e.type) + " id=\"" + e.id + "\" image=\"IMAGE_SHEET\" pos=\"" + std::to_string(e.x) +
                " " + std::to_string(e.y) + "\" size=\"" + std::to_string(e.width) + " " + std::to_string(e.height) +
                "\" layer=\"" + std::to_string(e.layer) + "\"" + e.extra + "/>\n";
    return text;
}

// Counts the game's presses of its way back, in place of the scene change they would start.
class LeaveRecorder : public Zuvo::MotionCatcherTeleportListener {
public:
    void OnTeleport(Zuvo::MotionCatcherTeleport*) override { ++count; }
    int count = 0;
};

template <class Game>
class MiniGameFixture : public SceneFolderFixture {
protected:
    // A game whose code shows pictures no element of its description names lists them in `pictures`.
    MiniGameFixture(std::string key, std::string parent, std::vector<std::string> pictures = {})
        : key_(std::move(key)), parent_(std::move(parent))
    {
        pictures.insert(pictures.end(), {"CIRCLECU_MIDDLE", "GAME_SCENE_HIDDEN_PANEL"});
        LoadGameScenePictures(pictures);
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::Profile::GetInstance()->SetCurrentSlot(0);
        Zuvo::SetCurrentSceneKey(key_);
    }
    ~MiniGameFixture() override
    {
        game.reset();
        Zuvo::Profile::GetInstance()->Clear();
    }

    void WriteGame(const std::vector<MiniGameElement>& elements) const { WriteScene(key_, MiniGameElements(elements)); }

    // A new game of the key, loaded with the keys now in the profile.
    Game& Enter()
    {
        game.reset();
        Zuvo::SetCurrentSceneKey(key_);
        game = std::make_unique<Game>(app.get(), parent_);
        game->SetSceneName(key_);
        game->Load(key_);
        game->FlushQueues();
        return *game;
    }
    // Frames of 10 ms, as the frame loop runs them, and the queues flushed after them.
    void Tick(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            game->Update();
            game->UpdateF(1.0f);
        }
        game->FlushQueues();
    }
    // A press as the scene delivers it, on the object's centre unless a point is given, and the
    // queues flushed after it.
    void Press(Zuvo::BaseGameObj* object, int button = 0, int clickCount = 1)
    {
        ASSERT_NE(object, nullptr);
        ASSERT_NE(object->mouseListener, nullptr);
        object->mouseListener->OnMouseDown(object, object->x, object->y, button, clickCount);
        game->FlushQueues();
    }
    // The pointer moved to a scene point, and a player's click there, through the scene's hit test
    // (after a drawn frame, which places every object on the screen).
    void MoveTo(float x, float y)
    {
        DrawnFrame();
        const Zuvo::FPoint screen = game->SceneToScreen(x, y, false);
        game->MouseMove(static_cast<int>(screen.x), static_cast<int>(screen.y));
        game->FlushQueues();
    }
    void ClickAt(float x, float y, int button = 0, int clickCount = 1)
    {
        DrawnFrame();
        const Zuvo::FPoint screen = game->SceneToScreen(x, y, false);
        game->MouseDown(static_cast<int>(screen.x), static_cast<int>(screen.y), button, clickCount);
        game->MouseUp(static_cast<int>(screen.x), static_cast<int>(screen.y), button, clickCount);
        game->FlushQueues();
    }
    // A player's drag between two scene points through the scene's hit test: the press, a drawn
    // frame that puts in place what the press made, one move to the end and the release there.
    void DragBetween(float fromX, float fromY, float toX, float toY)
    {
        DrawnFrame();
        const Zuvo::FPoint from = game->SceneToScreen(fromX, fromY, false);
        const Zuvo::FPoint to = game->SceneToScreen(toX, toY, false);
        game->MouseDown(static_cast<int>(from.x), static_cast<int>(from.y), 0, 1);
        game->FlushQueues();
        DrawnFrame();
        game->MouseDrag(static_cast<int>(to.x), static_cast<int>(to.y));
        game->MouseUp(static_cast<int>(to.x), static_cast<int>(to.y), 0, 1);
        game->FlushQueues();
    }
    // The item comes into the strip and the player takes it into the hand.
    void HoldItem(const std::u16string& key)
    {
        TakeIntoHand(*game->GetInventory(), key, [this](int frames) { Tick(frames); });
    }
    void DrawnFrame()
    {
        Tick(1);
        Draw(*game);
        drawn.clear();
    }
    std::u16string HeldItem() const { return game->GetInventory()->GetHeldItem(); }
    // The key of the remark the strip shows; empty while none was shown.
    static std::u16string Remark()
    {
        const Zuvo::HoMsg* strip = Zuvo::HoMsg::GetInstance();
        return strip ? strip->GetText()->textKey : u"";
    }
    static int StoredState() { return Zuvo::GetSceneInt(u"GAME_STATE", -1); }

    // Counts the presses of the way back of the game now entered, from here on.
    const LeaveRecorder& RecordLeaving()
    {
        LeaveRecorder& recorder = recorders_.emplace_back();
        game->GetBackCatcher()->SetTeleportListener(&recorder);
        return recorder;
    }
    // The game stays for `quietFrames` more frames and has left once `frames` after those.
    void ExpectLeavesAfter(const LeaveRecorder& leave, int quietFrames, int frames)
    {
        Tick(quietFrames);
        EXPECT_EQ(leave.count, 0) << "left early";
        Tick(frames);
        EXPECT_EQ(leave.count, 1);
    }
    // Entered with the keys now in the profile (a game already solved), the game sends the player
    // straight back within `frames`; `meanwhile` checks what it shows before it goes.
    void ExpectEnteredGameLeaves(int frames, const std::function<void()>& meanwhile)
    {
        Enter();
        const LeaveRecorder& leave = RecordLeaving();
        meanwhile();
        Tick(frames);
        EXPECT_EQ(leave.count, 1);
    }

    std::unique_ptr<Game> game;

private:
    std::string key_;
    std::string parent_;
    // Every recorder a test made lives as long as the test: a game may hold one until its end.
    std::list<LeaveRecorder> recorders_;
};

} // namespace scenetest
