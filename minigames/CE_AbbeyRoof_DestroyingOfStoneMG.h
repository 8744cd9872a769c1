#pragma once
// The bonus chapter's last puzzle on the abbey roof: six crystals pass a beam of light from one to
// the next, and a click turns a crystal into the next of its three orientations. With every crystal
// in orientation 0 the light runs through all six into the philosopher's stone, which bursts; the
// final movie plays and the game leaves for the credits. There is no start item.

#include "objects/BaseGameObj.h"
#include "objects/ObjMouseListener.h"
#include "scene/MiniGameSceneBase.h"

#include <array>
#include <string>
#include <vector>

namespace Zuvo {

class AnimSprite;
class CutSceneMonolog;
class SceneLightMap;
class VertexAnimObj;

class CE_AbbeyRoof_DestroyingOfStoneMG : public MiniGameSceneBase {
public:
    // One crystal: its invisible click area, which draws nothing; its pictures, beams and symbol are
    // objects of the scene that it switches.
    class GameObj : public BaseGameObj, public ObjMouseListener {
    public:
        GameObj(CE_AbbeyRoof_DestroyingOfStoneMG* game, int index, int initialOrientation);

        void Draw(Graphics*) override {}
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

        // Crystal 1 is the light's source: its symbol stays lit whatever it is asked.
        void LightSymbol(bool on, float seconds);
        // Only the beam of the current orientation can be lit.
        void LightBeams(bool on, float seconds);
        // The delayed picture shows the turn's animation before the still picture fades in.
        void SetOrientation(int orientation, float seconds, bool delayedPicture);
        void Turn(float seconds);
        void ResetToInitial(float seconds);
        void TurnToZero(float seconds);
        void Darken(float seconds);
        // A turning sprite hides until its turn; the click area takes its place, further back.
        void AddTurnSprite(AnimSprite* sprite);
        bool IsAligned() const { return orientation == 0; }
        void Save() const;
        void Load();

        // The crystal the current orientation's beam reaches.
        GameObj* Target() const { return targets[orientation]; }

        int index;
        int orientation;
        int initialOrientation;
        CE_AbbeyRoof_DestroyingOfStoneMG* scene;
        std::array<SceneLightMap*, 3> beams{};  // owned by the scene
        std::array<AnimSprite*, 3> pictures{};  // owned by the scene
        std::array<GameObj*, 3> targets{};      // owned by the scene
        SceneLightMap* symbol = nullptr;        // owned by the scene
        std::vector<AnimSprite*> turnSprites;   // owned by the scene

    private:
        // Turns to the orientation with the symbols of the crystal it leaves and the one it reaches.
        void TurnReaching(int newOrientation, float seconds);
    };

    // Timers.
    static constexpr int kFinalTimer = 2;
    static constexpr int kTurnTimer = 3;

    CE_AbbeyRoof_DestroyingOfStoneMG(ZuvoAppBase* app, std::string parentLocation);

    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void Skip() override;

    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnMovieFinished(MovieObj* movie) override;
    void OnMonologBegin(int id) override;
    void OnMonologEnd(int id) override;
    void OnLineEnd(int id, int line) override;

    // A light map dressed from an element, its flicker set but stopped, unseen.
    static SceneLightMap* CreateLightMapFromDesc(ZuvoScene* scene, const ObjectDescription& description);
    // On: flickering again; off: stopped and faded out over the seconds. Null changes nothing.
    static void SwitchLightMap(SceneLightMap* light, bool on, float seconds);

    // Lights the walk of the light from crystal 1 and darkens the rest.
    void UpdateBeams(float seconds);
    bool IsSolved() const;
    void SaveCrystals() const;
    void RestoreCrystals();

    const std::vector<GameObj*>& GetCrystals() const { return crystals; }
    SceneLightMap* GetAllBeamsLight() const { return allBeamsLight; }
    SceneLightMap* GetMainBeamLight() const { return mainBeamLight; }
    VertexAnimObj* GetExplosion() const { return explosionVao; }
    CutSceneMonolog* GetFinalMonolog() const { return finalMonolog; }

private:
    // The binding of every crystal's turning sprites, beams and targets, which the description
    // cannot give.
    void BindCrystals();
    void StartFinalCutScene();
    // The reward of the win and of the skip.
    void RecordWin();
    // The light runs through every crystal into the stone.
    void LightTheStone(float seconds);

    std::vector<GameObj*> crystals;            // owned by the scene
    SceneLightMap* allBeamsLight = nullptr;    // owned by the scene
    SceneLightMap* mainBeamLight = nullptr;    // owned by the scene
    VertexAnimObj* explosionVao = nullptr;     // owned by the scene
    CutSceneMonolog* finalMonolog = nullptr;   // removes itself
};

} // namespace Zuvo
