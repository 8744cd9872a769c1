#pragma once
// The heads-up device with which the player collects smells in the location scenes, beside the
// casket that opens the perfume-mixing device. A click on the catcher puts it in the player's hand;
// a click on one of the scene's smell sources then catches the smell (the scene calls CatchSmell),
// which flies into the catcher and is announced by a congratulation window. Availability of both
// halves, the caught smells and the found recipes live in the current save slot.

#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"

#include <string>
#include <vector>

namespace Zuvo {

class HoGameScene;
class MagicParticleEffect;
class SmellCatcherLst;

class SmellCatcher : public AnimSprite, public ObjMouseListener {
public:
    // The scene of the mixing device, where the casket does not open itself.
    static constexpr const char* kDeviceScene = "TOLVAREN-BOX";

    // Builds the catcher and the casket on the heads-up layer, visible as far as the save slot has
    // made them available.
    explicit SmellCatcher(ZuvoScene* scene);

    // Brings the casket's parts and the highlight above the catcher every frame.
    void UpdateEffects(float frame) override;
    // Timer 0: a caught smell lands.
    void OnTimer(int timerId) override;
    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    void OnMouseEnter(BaseGameObj* object) override;
    void OnMouseLeave(BaseGameObj* object) override;

    // The scene holds a smell that can be caught; the vacuum shows it.
    void SetSmellPresent();
    void ClearSmellPresent();
    // A scene object that gives the smell off; each is held once.
    void AddSmellSource(BaseGameObj* source);
    bool IsCatching() const { return catching; }
    // The scene's smell source was clicked: outside catching mode only the id is kept; otherwise the
    // smell is recorded and the effect (a file below the particle folder, without extension) flies
    // into the catcher for the given seconds.
    void CatchSmell(const std::string& particleName, float seconds, int smellId);
    // Both the casket and the catcher are available.
    bool IsUsable() const { return boxEnabled && catcherEnabled; }
    // The window that announces a recipe page found in a location.
    void ShowRecipeUnlocked(int recipe);
    // Fade-in times in seconds.
    void EnableTolvarenBox(float seconds);
    void EnableSmellCatcher(float seconds);
    // The casket's door shows that something waits inside.
    void ShowBoxTab();
    // The casket calls for attention for the rest of the scene; the first time in a save slot a dialog
    // says why.
    void StartBoxHighlight();
    bool IsBoxHighlighted() const { return boxHighlighted; }
    // Moves the device to another GUI layer, above a tutorial cover and back.
    void SetGuiLayer(int gui);
    void SetListener(SmellCatcherLst* newListener) { listener = newListener; }
    // A congratulation window has closed: the door opens for the bottle unless the casket is calling.
    void PlayBoxDoor();

    // Parts, for the scenes and tests that look at them.
    AnimSprite* GetCase() const { return caseSprite; }
    AnimSprite* GetPatch() const { return patchSprite; }
    AnimSprite* GetDoor() const { return doorSprite; }
    AnimSprite* GetVacuum() const { return vacuumSprite; }
    AnimSprite* GetHighlight() const { return highlightSprite; }
    BaseGameObj* GetClickCatcher() const { return clickCatcher; }
    const std::vector<BaseGameObj*>& GetSources() const { return sources; }
    MagicParticleEffect* GetFlyingEffect() const { return flyingEffect; }
    bool IsSmellPresent() const { return smellPresent; }

private:
    void TakeCatcher();
    void DropCatcher();
    void OpenDevice();
    void ShowTutorialOnce();
    // The sources go back to the scene's own layers and change the cursor again.
    void ReturnSources();
    // Smells are caught in locations only, not in hidden-object scenes or mini-games.
    bool CanCatchHere() const;
    bool IsInDevice() const;
    // A part of the heads-up layer, attached where it stands and removed with the catcher.
    AnimSprite* AddPart(float x, float y, float w, float h);
    void HangOn(BaseGameObj* part);

    SmellCatcherLst* listener = nullptr; // not owned
    HoGameScene* ownerScene;             // null outside a game scene
    AnimSprite* caseSprite = nullptr;    // parts: owned by the scene
    AnimSprite* patchSprite = nullptr;
    AnimSprite* doorSprite = nullptr;
    AnimSprite* vacuumSprite = nullptr;
    AnimSprite* highlightSprite = nullptr;
    bool smellPresent = false;
    bool catching = false;
    BaseGameObj* clickCatcher = nullptr;
    std::vector<BaseGameObj*> sources; // not owned
    bool boxEnabled = false;
    bool catcherEnabled = false;
    MagicParticleEffect* flyingEffect = nullptr; // owned by the scene
    int lastSmellId = 0;
    bool boxHighlighted = false;
};

} // namespace Zuvo
