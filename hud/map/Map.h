#pragma once
// The travel screen: a full-screen map over the running scene with one button per location of the
// current part of the story. Open locations show their button; the current one carries a flag, the
// others a lily, coloured where there is work left in interactive mode. Hovering a button lights its
// region and shows the location's name and picture; a click travels there (or to a forced target).
// The unit also keeps which locations are open in the profile and the story locks that close groups
// of them for an episode and reopen the ones that were open before.

#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"

#include <string>
#include <vector>

namespace Zuvo {

class Text;

class Map : public AnimSprite, public ObjMouseListener {
public:
    static constexpr float kTravelDelay = 0.35f;
    static constexpr float kExitFadeSeconds = 0.3f;
    static constexpr float kInputBackAfter = 0.4f;
    static constexpr int kExitGuiLayers = 3;

    // One region of the map that lights up while the pointer is over it or over one of its buttons.
    class Zones : public AnimSprite, public ObjMouseListener {
    public:
        Zones(Map* map, ZuvoScene* scene, const std::u16string& image, float x, float y, float w, float h);
        // Counted, so that passing between the region and one of its buttons keeps it lit.
        void Highlight();
        void Unhighlight();
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;
        int GetHoverCount() const { return hoverCount; }

    private:
        int hoverCount = 0;
    };

    // One location's button with its name window, which is made ready a moment after the button.
    class LocationBtn : public AnimSprite, public ObjMouseListener {
    public:
        static constexpr float kWidth = 48.0f;
        static constexpr float kHeight = 60.0f;
        static constexpr float kReadyAfter = 0.1f;
        static constexpr float kNameFadeSeconds = 0.2f;
        // The name window's left edge stays right of this.
        static constexpr float kNameLeftLimit = 142.0f;
        enum : int { kReadyTimer = 0 };

        LocationBtn(Map* map, ZuvoScene* scene, const std::u16string& sceneKey, int zoneIndex, float x, float y);
        void OnTimer(int timerId) override;
        // A name window that the map does not hold yet goes with its button.
        void OnRemovedFromScene() override;
        // Above the button, kept inside the left edge of the map.
        void PlaceNameWindow();
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;

        const std::u16string& GetSceneKey() const { return sceneKey; }
        bool IsCurrent() const { return isCurrent; }
        AnimSprite* GetNameWindow() const { return nameWindow; }
        Text* GetNameText() const { return nameText; }

    private:
        // The lily at rest or hovered, coloured only where there is work left in interactive mode.
        std::u16string LilyImage(bool big) const;
        Zones* Zone() const;

        Map* map;
        bool isCurrent;
        std::u16string sceneKey;
        int zoneIndex;
        AnimSprite* nameWindow;   // owned by the scene
        Text* nameText = nullptr; // owned by the scene
    };

    Map(ZuvoScene* scene, int guiLayer);

    // The journal and exit buttons.
    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    void OnMouseEnter(BaseGameObj* object) override;
    void OnMouseLeave(BaseGameObj* object) override;

    // Starts the scene change to the location, or to the forced target when one is stored.
    void TeleportTo(const std::u16string& sceneKey);
    void ShowLocationPicture(const std::u16string& sceneKey);
    void HideLocationPicture();

    bool HasTask(const std::u16string& sceneKey) const;
    const std::vector<Zones*>& GetZones() const { return zones; }
    const std::vector<LocationBtn*>& GetLocationButtons() const { return locationButtons; }
    AnimSprite* GetJournalButton() const { return journalButton; }
    AnimSprite* GetExitButton() const { return exitButton; }
    AnimSprite* GetPicture() const { return picture; }

    // ---- Which locations are open, and the story locks (no map needed) ----
    static void SuperBlockingValery(bool release);
    static void SuperBlockingBasement(bool release);
    static void SuperBlockingJacomo();
    static void SuperBlockingGastonBoom();
    static void CloseChapter3ExceptGirlsHouse();
    static void CloseChapter3ExceptIsland();
    // Whatever location is clicked, the next travels go there until that scene has loaded.
    static void SetForcedNextTeleport(const std::string& sceneKey);
    static void SetSecondMap();
    static bool IsSecondMap();

private:
    void AddButton(AnimSprite*& button, const char16_t* image, float x, float width, const char16_t* labelKey);
    void AddCaptionAndLegend();
    // Moves the caption down as far as its letters need to stay below the screen's top edge.
    void KeepLettersOnScreen(Text* caption);
    void FillTaskLocations();

    AnimSprite* journalButton = nullptr; // owned by the scene
    AnimSprite* exitButton = nullptr;    // owned by the scene
    std::vector<Zones*> zones;           // the regions are owned by the scene
    std::vector<std::u16string> taskLocations;
    AnimSprite* picture = nullptr; // owned by the scene
    std::vector<LocationBtn*> locationButtons; // owned by the scene
};

// The scene key of the last location scene loaded; "unknown_location" before any.
std::u16string GetCurrentMapLocation();
bool IsMapLocationOpen(const std::u16string& sceneKey);
// The stored forced target of the next travel; empty for none.
std::u16string GetForcedNextTeleport();
void OpenMapLocation(const std::u16string& sceneKey);
void CloseMapLocation(const std::u16string& sceneKey);

} // namespace Zuvo
