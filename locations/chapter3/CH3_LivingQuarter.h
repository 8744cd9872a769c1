#pragma once
// The living quarter of the third chapter, a camp with four puzzles in close-ups: the fishing rod
// that takes a coil and a magnet, the store that takes three coins and opens its hidden-object scene,
// the kitchen brazier where ginger boils in the hat of water and gives off its smell, and the
// strapped bag whose compass arrow, turned to four bearings in order, opens its straps over the
// shovel. Its look is rebuilt from its profile keys at every visit.

#include "objects/ObjMouseListener.h"
#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class Sprite;

class CH3_LivingQuarter : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CH3-LivingQuarter";
    static constexpr const char* kRodCloseUp = "CH3-LivingQuarter-FishRodCU";
    static constexpr const char* kStoreCloseUp = "CH3-LivingQuarter-StoreCU";
    static constexpr const char* kKitchenCloseUp = "CH3-LivingQuarter-KitchenCU";
    static constexpr const char* kBagCloseUp = "CH3-LivingQuarter-BagCU";
    enum Timer {
        // The store shows its coins in and gives the input back.
        kCoinsInTimer = 0,
        // The open bag's close-up closes.
        kBagOpenTimer = 1,
    };
    // The coin animations the store plays, one per coin.
    static constexpr int kCoins = 3;

    // Turns the compass arrow by a step on each press, and tries the straps on each release.
    class ArrowListener : public ObjMouseListener {
    public:
        static constexpr int kStep = 30;

        explicit ArrowListener(CH3_LivingQuarter& scene) : scene_(scene) {}
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;

        int GetBearing() const { return bearing_; }
        void SetBearing(int degrees);
        // The bearing kept in the profile. One the arrow's steps never reach (a damaged save) would
        // never meet a strap's bearing again; the arrow starts from north instead.
        static int StoredBearing();

    private:
        CH3_LivingQuarter& scene_;
        int bearing_ = 0;
    };

    CH3_LivingQuarter(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCloseUpClosed(const std::string& closeUpId) override;
    void OnTimer(int timerId) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;

    // ---- Story elements, each shown from its profile keys, in the scene and in its close-up while
    // open; announce shows the close-up's opening remark first ----
    void RefreshRod(float fade, bool announce);
    void RefreshStore(float fade, bool announce);
    void RefreshKitchen(float fade, bool announce);
    void RefreshBag(float fade, bool announce);

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;
    Sprite* GetCompass() const { return compass_; }
    Sprite* GetArrow() const { return arrow_; }
    ArrowListener& GetArrowListener() { return arrowListener_; }
    int GetCoinsIn() const { return coinsIn_; }

private:
    void BuildCompass();
    void HideCompass();
    void RefreshBagCloseUp(CloseUpLoaderBase& bag);
    void RefreshBagInScene(float fade);
    void OnRodCatcher(const std::u16string& held);
    void OnCoinCatcher(const std::u16string& held);
    void OnKitchenCatcher(const std::u16string& held);
    void OnBagCatcher(const std::u16string& held);
    void OnCoinIn(CloseUpLoaderBase& store);
    // The strap whose turn it is opens when the arrow stands at its bearing; true when one opened.
    bool TryNextStrap(int bearing);
    void BlockInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }

    ArrowListener arrowListener_{*this};
    Sprite* compass_ = nullptr; // owned by the scene
    Sprite* arrow_ = nullptr;   // owned by the scene
    // Coins the store has taken in this visit; the coins leave the hand only with the last.
    int coinsIn_ = 0;
};

} // namespace Zuvo
