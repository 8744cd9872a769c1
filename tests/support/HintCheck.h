#pragma once
// What one press of the hint button showed the player, for `expect hint` and `follow hint`: the ring
// that the flight it sent off leaves where it lands (HINT_CIRCLE), or, for a hint that leads out of
// the scene, the walking arrow (HINT_ARROW) at the way out (a teleport, a close-up opener). Only what
// that press made counts, and only where the player saw it made: the ring of an earlier hint still
// lying in its place, or a hint shown in a scene or close-up that the player has left since, is not
// the hint of this press. A hint leads to what a player's click at its place reaches.

#include "gfx/FPoint.h"

#include <set>
#include <string>
#include <vector>

namespace Zuvo {
class BaseGameObj;
class HintParticleEffect;
class ZuvoScene;
} // namespace Zuvo

namespace testsupport {

class HintPress {
public:
    // Where the press's hint stands now: its arrow while one is shown, else the ring its flight left;
    // without either, why not.
    struct Shown {
        const Zuvo::BaseGameObj* marker = nullptr;
        bool arrow = false;
        std::string missing;
        // No marker yet: a flight of the press is still on its way.
        bool flying = false;
    };

    // Notes the hint's markers on the screen, and where the player is, just before the press.
    explicit HintPress(const Zuvo::ZuvoScene& scene);
    // Once the press has reached the game: the flight it sent off, if it sent one, and the remark it
    // made, if it made one.
    void Pressed();

    // Every marker the press shows (a press may send a second flight to the tool a first needs), the
    // arrow first, each flight still under way as a marker missing; one entry saying why when it
    // shows none.
    std::vector<Shown> FindAll(const Zuvo::ZuvoScene& scene) const;
    // The first of them.
    Shown Find(const Zuvo::ZuvoScene& scene) const;
    // Empty when the press's hint leads to the object: a press at the walking arrow's centre, while
    // the press's arrow is shown, or at a ring its flights left, reaches the object first, as
    // the scene's mouse dispatch finds it (PressTarget.h); a way out that is shut, moved away or
    // covered is not led to. Otherwise where the hint points: at the screen centre, the place a hint
    // without a point of its own falls back to, at what a press there reaches instead, on its way
    // still, nowhere, or where the player no longer is.
    std::string Misses(const Zuvo::ZuvoScene& scene, const Zuvo::BaseGameObj& object) const;
    // The text key of the remark the press made (TT_HINT_KEY_SCENE_NONE), or empty.
    const std::string& Remark() const { return remark_; }

private:
    // The flights of the press still on the screen: the reused one it sent off, and new ones.
    std::vector<const Zuvo::HintParticleEffect*> Flights(const Zuvo::ZuvoScene& scene) const;
    bool IsNew(const Zuvo::BaseGameObj* object) const { return before_.count(object) == 0; }

    const Zuvo::ZuvoScene* scene_;
    std::string place_;
    // The heads-up objects before the press, and the flights among them that were idle.
    std::set<const Zuvo::BaseGameObj*> before_;
    std::set<const Zuvo::HintParticleEffect*> idleBefore_;
    // A flight that was there and idle before the press and flies since.
    const Zuvo::HintParticleEffect* launched_ = nullptr;
    // The button's meter was full: the press was answered.
    bool ready_ = false;
    int arrowsBefore_;
    bool madeArrow_ = false;
    std::string remark_;
};

// Where the player is: the scene's key and its open close-up, as "CH3-Grass" or
// "CH3-Grass, close-up CH3-Grass-WellCU".
std::string PlayerPlace(const Zuvo::ZuvoScene& scene);

} // namespace testsupport
