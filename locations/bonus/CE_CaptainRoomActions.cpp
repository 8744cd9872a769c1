// The cabin's answers to clicks: the captain and what her hand holds out in the cabin, and the
// Neptune statue, the monkey's fruit, the letter and the recipe in their close-ups. A catcher that
// needs an item answers the empty hand with its own remark and any other item with a refusal, each
// remark taken away again after a while; those that want the empty hand ignore a held item.

#include "locations/bonus/CE_CaptainRoom.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/bonus/CE_CaptainRoomKeys.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr float kRemarkSeconds = 2.0f;

// The offered items fly into the strip from the captain's hand.
constexpr float kOfferX = 200.0f;
constexpr float kOfferY = 200.0f;
constexpr float kOfferSize = 64.0f;

constexpr int kNeptuneObjective = 424;
constexpr int kGoldObjective = 429;
constexpr int kCaptainRoomActionsMermaidObjective = 430;

} // namespace

void CE_CaptainRoom::Remark(const char16_t* key)
{
    ShowRemark(key, 0.0f);
    AddTimer(kRemarkTimer, kRemarkSeconds);
}

void CE_CaptainRoom::WrongItemRemark(const char16_t* key)
{
    ShowWrongItemRemark(key, 0.0f);
    AddTimer(kRemarkTimer, kRemarkSeconds);
}

void CE_CaptainRoom::SayWrongItemBriefly()
{
    SayWrongItem();
    AddTimer(kRemarkTimer, kRemarkSeconds);
}

void CE_CaptainRoom::OnCatcherAction(const std::string& id, bool)
{
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATCHER_CAPTAIN")
        OnCaptain(held);
    else if (id == "CATCHER_TAKE_GOLD")
        OnTakeGold();
    else if (id == "CATCHER_TAKE_RUSALKA")
        OnTakeMermaid();
}

void CE_CaptainRoom::OnCaptain(const std::u16string& held)
{
    using namespace captainroom;
    if (held != InventoryPanel::kNothing)
        return;
    if (!GetSceneBool(kGoldOffered, false))
        StartSpeech(kGoldSpeech);
    else if (GetSceneBool(kMermaidTaken, false))
        Remark(u"CE_femaleCaptainCabin-SpeachAfterRusalkaTaken");
    else if (GetSceneBool(kGoldTaken, false))
        StartSpeech(kReminderSpeech);
}

void CE_CaptainRoom::OnTakeGold()
{
    using namespace captainroom;
    GetInventory()->AddItem(u"CE-GOLD-NUGGET", kOfferX, kOfferY, kOfferSize, kOfferSize, false);
    SetSceneBool(kGoldTaken, true);
    CompleteHint(kGoldObjective);
    UpdateCaptain();
}

void CE_CaptainRoom::OnTakeMermaid()
{
    using namespace captainroom;
    GetInventory()->AddItem(u"CE-MERMAID", kOfferX, kOfferY, kOfferSize, kOfferSize, false);
    SetSceneBool(kMermaidTaken, true);
    CompleteHint(kCaptainRoomActionsMermaidObjective);
    UpdateCaptain();
}

void CE_CaptainRoom::OnCloseUpCatcherAction(const std::string& id, bool)
{
    if (!GetCurrentCloseUp())
        return;
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATCHER_USE_NEPTUNE") {
        OnNeptune(held);
    } else if (id == "CATCHER_GIVE_FRUITS") {
        OnFruits(held);
    } else if (id == "CATCHER_LETTER_CLICK" || id == "CATCHER_RECEIPT_OPEN") {
        // The letter and the recipe are put down by a click of the empty hand.
        if (held == InventoryPanel::kNothing)
            CloseUpLoaderBase::Close(GetCurrentCloseUp());
    } else if (id == "CATCHER_CLICK_ON_NETPUNE_PICT") {
        Remark(u"CE-FemaleCaptainCabin-CLICK_ON_NEPTUNE_EMBLEM-BB");
    }
}

void CE_CaptainRoom::OnNeptune(const std::u16string& held)
{
    using namespace captainroom;
    if (held == u"CE-NEPTUNE-STATUE") {
        SetSceneBool(kNeptunePut, true);
        CompleteHint(kNeptuneObjective);
        GetInventory()->ConsumeHeldItem();
        UpdateTable(true);
        StartBoxOpening();
        PlaySfx("CE_Captain_Room/open_neptune_box");
    } else if (held == InventoryPanel::kNothing) {
        WrongItemRemark(u"CE-FemaleCaptainCabin-USE-NEPTUNE-BB");
    } else {
        SayWrongItemBriefly();
    }
}

void CE_CaptainRoom::OnFruits(const std::u16string& held)
{
    using namespace captainroom;
    if (held == u"CE-FRUIT-BASKET") {
        SetSceneBool(kFruitsGiven, true);
        GetInventory()->ConsumeHeldItem();
        UpdateMonkey(true);
        PlaySfx("CE_Captain_Room/monkey_eat");
    } else if (held == u"CE-BANANA") {
        Remark(u"CE-FemaleCaptainCabin-BANANA-ON-MONKEY-BB");
    } else if (held == InventoryPanel::kNothing) {
        WrongItemRemark(u"CE-FemaleCaptainCabin-USE-FRUITS-BB");
        PlaySfx("CE_Captain_Room/monkey_click");
    } else {
        SayWrongItemBriefly();
    }
}

} // namespace Zuvo
