#pragma once
// The embankment of the bonus chapter, by the dirty water of a sick town: a nun who talks three
// times and hands over the medicine symbol, a mint press, a tent entrance, a fruit basket, a niche
// with sliding doors, a street lamp with a medal, a barrel that blocks the way to the pier, and the
// water that is purified and gives up a statue; smells 9 and 2, and the first visit's video. Its look
// is rebuilt from its profile keys at every visit.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class CutSceneMonolog;

class CE_Embankment : public KeySceneBase {
public:
    static constexpr const char* kSceneKey = "CE-Embankment";
    static constexpr const char* kMintPressCloseUp = "CE-Embankment-MintPressCU";
    static constexpr const char* kTentCloseUp = "CE-Embankment-EntranceTentCU";
    static constexpr const char* kBasketCloseUp = "CE-Embankment-BasketCU";
    static constexpr const char* kNicheCloseUp = "CE-Embankment-NicheCU";
    static constexpr const char* kLampCloseUp = "CE-Embankment-StreetLampCU";
    static constexpr const char* kBarrelCloseUp = "CE-Embankment-BarrelCU";
    static constexpr const char* kWaterCloseUp = "CE-Embankment-WaterCU";
    static constexpr const char* kArrivalMovie = "Monash_MOVIE";
    // The nun's three talks, and the first visit's video.
    enum CutScene { kFirstTalk = 0, kSymbolTalk = 1, kCleanWaterTalk = 2, kArrivalVideo = 3 };
    enum Timer { kTentCutTimer = 0, kNunMouthTimer = 1 };

    CE_Embankment(ZuvoAppBase* app, std::string backScene);

    // ---- The location ----
    void OnSceneLoaded() override;
    void OnCloseUpOpened(const std::string& closeUpId) override;
    void OnCatcherAction(const std::string& id, bool success) override;
    void OnCloseUpCatcherAction(const std::string& id, bool success) override;
    void OnTimer(int timerId) override;
    void OnVaoFinished(VertexAnimObj* animation) override;
    void OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int frame) override;
    void OnMovieFinished(MovieObj* movie) override;
    void OnItemPresented(std::u16string key) override;

    // ---- The nun's talks and the first visit's video ----
    void OnMonologBegin(int id) override;
    void OnFirstLine(int id) override;
    void OnLineBegin(int id, int line) override;
    void OnLineEnd(int id, int line) override;
    void OnMonologClosing(int id) override;
    void OnMonologEnd(int id) override;

    // ---- Story elements, each shown from its profile keys; opened: called as its close-up opens ----
    void UpdateNun();
    void UpdateMintPress(float fade, bool opened);
    void UpdateTent(bool opened);
    void UpdateBasket(float fade, bool opened);
    void UpdateNiche(bool opened);
    void UpdateLamp(bool opened);
    void UpdateBarrel(float fade, bool opened);
    void UpdateWater(float fade, bool opened);

    // The cut-scene built last while it runs; null before the first and after it has ended.
    CutSceneMonolog* GetCutScene() const { return cutScene_; }

private:
    void StartArrivalVideo();
    void StartNunTalk(CutScene talk);
    void OfferSmells();
    void OnNunClick(const std::u16string& held);
    void OnDirtyWaterSmell(const std::u16string& held);
    void OnCleanWaterSmell(const std::u16string& held);

    void OnMintPressParts(const std::u16string& held);
    void OnTent(const std::u16string& held);
    void OnBasketFruits(const std::u16string& held);
    void OnNiche(const std::u16string& held);
    void OnLamp(const std::u16string& held);
    void OnBarrel(const std::u16string& held);
    void OnWater(const std::u16string& held);
    // A short placement: the item leaves the hand, input waits a moment for the picture to fade in.
    void PlaceHeldItem(const char16_t* key, int objective);
    // An item given from an object of the open close-up (from the screen's corner when it is gone).
    void GiveFromCloseUp(const char* objectId, const char16_t* item);
    // The nun's talking face rides on the marker of her idle animation from its first marker event on.
    void AttachToMarker(BaseGameObj* object, VertexAnimObj::Marker* marker) const;

    // The open close-up when it is the one of that id; null otherwise.
    CloseUpLoaderBase* OpenCloseUp(const char* closeUpId) const;
    void CloseIfOpen(const char* closeUpId) const;

    void BlockInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }

    CutSceneMonolog* cutScene_ = nullptr; // owned by the scene; it removes itself at its end
    int cutSceneId_ = -1;
    bool firstPoseTalkAttached_ = false;
    bool secondPoseTalkAttached_ = false;
};

} // namespace Zuvo
