// The cabin's looks as functions of its profile keys, all without fade unless a fade is named: the
// table and its close-up, the monkey and its close-up, the captain and what her hand holds out, and
// the table done with once its last item is taken.

#include "locations/bonus/CE_CaptainRoom.h"

#include "app/ProfileVariables.h"
#include "locations/bonus/CE_CaptainRoomKeys.h"
#include "locations/bonus/ShownObjects.h"
#include "locations/chapter1/LocationCommon.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"

namespace Zuvo {
namespace {

// Seconds the Neptune statue and its shadow take to fade in on the table close-up while the statue
// stands on the still-closed box.
constexpr float kCaptainRoomStatesStatueFade = 0.25f;
// Alpha target for that fade-in; FadeOutCabinObject fades to 0 instead.
constexpr int kCaptainRoomStatesOpaque = 255;
// Seconds from the fruit reaching the monkey in its close-up to kMonkeyJuiceTimer firing.
constexpr float kMonkeyJuiceDelay = 5.5f;

constexpr char kStatue[] = "CE-FemaleCaptainCabin-TableCU_NEPTUNE-STATUE_f";
constexpr char kStatueShadow[] = "CE-FemaleCaptainCabin-TableCU_shadow_f";
// The captain's three hand animations: UpdateCaptain fades the resting hand out while one of the
// two offering hands loops, and shows the resting hand again once that offer is taken.
constexpr char kRestingHand[] = "vao_captain_lay_hand";
constexpr char kGoldHand[] = "vao_captain_hand_with_gold";
constexpr char kMermaidHand[] = "vao_captain_hand_with_mermaid";

// Plays the animation over and over from its first frame.
template <class Objects>
void Loop(const Objects& objects, const char* id)
{
    // An id that isn't found is skipped with no effect.
    if (VertexAnimObj* animation = objects.FindVertexAnimObj(id)) {
        animation->looped = true;
        animation->PlayAnimation(0.0f);
    }
}

// Fades the object to alpha 0 over the given seconds; an unknown id does nothing.
template <class Objects>
void FadeOutCabinObject(const Objects& objects, const char* id, float seconds)
{
    if (BaseGameObj* object = objects.FindObject(id))
        object->FadeTo(0, seconds, 0);
}

} // namespace

// Rebuilds either the cabin's table objects or, when inCloseUp, the table close-up's objects, from
// the same four flags read once up front.
void CE_CaptainRoom::UpdateTable(bool inCloseUp)
{
    using namespace captainroom;
    const bool neptunePut = GetSceneBool(kNeptunePut, false);
    const bool boxOpened = GetSceneBool(kBoxOpened, false);
    const bool recipeTaken = GetSceneBool(kRecipeTaken, false);
    const bool letterRead = GetSceneBool(kLetterRead, false);

    // Cabin view; the early return keeps this branch from opening the close-up.
    if (!inCloseUp) {
        if (GetSceneBool(kTableCleared, false))
            DisableCatcher("CATCHER_TableCU");
        // An open box hides the scroll whether or not the letter was read, and shows the brush
        // only until it is taken; a closed box hides casket and brush and hides the scroll only
        // once the letter is read.
        if (boxOpened) {
            HideObject("CE-CaptainRoom_recipe-patch_f", 0.0f, 0.0f);
            if (recipeTaken)
                HideObject("CE-CaptainRoom_recipe-opening_f-", 0.0f, 0.0f);
            ShowObject("CE-CaptainRoom_open-casket_f", 0.0f, 0.0f);
            HideObject("CE-CaptainRoom_scroll_f", 0.0f, 0.0f);
            ShowAll(*this, {"CE-CaptainRoom_brush_f"}, !GetSceneBool(kBrushTaken, false), 0.0f);
        } else {
            ShowAll(*this, {"CE-CaptainRoom_open-casket_f", "CE-CaptainRoom_brush_f"}, false, 0.0f);
            if (letterRead)
                HideObject("CE-CaptainRoom_scroll_f", 0.0f, 0.0f);
        }
        if (GetSceneBool(kEmblemPartTaken, false))
            HideObject("CE-CaptainRoom_part-of-the-emblem_f", 0.0f, 0.0f);
        return;
    }

    // Without a close-up object there is nothing to update.
    CloseUpLoaderBase* table = OpenCloseUp(kTableCloseUp);
    if (!table)
        return;
    // Between placing the statue and opening the box the statue fades in; once the box opens, the
    // ShowAll below hides it instead.
    if (neptunePut && !boxOpened)
        for (const char* id : {kStatue, kStatueShadow})
            if (BaseGameObj* statue = table->FindObject(id))
                statue->FadeTo(kCaptainRoomStatesOpaque, kCaptainRoomStatesStatueFade, 0);
    // The Neptune picture answers only after the emblem part is taken.
    EnableIn(*table, "CATCHER_CLICK_ON_NETPUNE_PICT", GetSceneBool(kEmblemPartTaken, false));
    // The brush lies in the box: out of reach until the box is open.
    if (table->FindObject("inv_CE-BRUSH_o"))
        ShowAll(*table, {"inv_CE-BRUSH_o"}, boxOpened, 0.0f);

    // Open box: the receipt can be taken once, the closed-box pieces and the statue go, and the
    // statue and letter catchers stop; returning skips the closed-box setup below.
    if (boxOpened) {
        EnableIn(*table, "CATCHER_TAKE_RECEIPT", !recipeTaken);
        if (recipeTaken)
            table->HideObject("CE-FemaleCaptainCabin-Table_recipe-opening_f", 0.0f);
        ShowAll(*table,
                {"CE-FemaleCaptainCabin-Table_box-patch_f", kStatueShadow, kStatue,
                 "CE-FemaleCaptainCabin-TableCU_lock-close_f", "CE-FemaleCaptainCabin-TableCU_close-box_f",
                 "CE-FemaleCaptainCabin-TableCU_scroll_f"},
                false, 0.0f);
        table->DisableCatcher("CATCHER_USE_NEPTUNE");
        table->DisableCatcher("CATCHER_TableCULetter");
        return;
    }

    // Closed box: the receipt stays out of reach.
    table->DisableCatcher("CATCHER_TAKE_RECEIPT");
    if (letterRead) {
        table->HideObject("CE-FemaleCaptainCabin-TableCU_scroll_f", 0.0f);
        table->DisableCatcher("CATCHER_TableCULetter");
    }
    // The statue goes on the box only once the letter has told where it belongs, and only once.
    EnableIn(*table, "CATCHER_USE_NEPTUNE", letterRead && !neptunePut);
    // The statue is visible exactly when placed; e.g. letter read and statue not yet placed gives
    // the catcher enabled and the statue hidden.
    ShowAll(*table, {kStatueShadow, kStatue}, neptunePut, 0.0f);
}

// Like UpdateTable, rebuilds either the cabin's monkey or its close-up, from kMonkeyHappy and
// kFruitsGiven.
void CE_CaptainRoom::UpdateMonkey(bool inCloseUp)
{
    using namespace captainroom;
    const bool happy = GetSceneBool(kMonkeyHappy, false);

    // In the cabin the orange is hidden in both cases; the basket shows only once the monkey is
    // well.
    if (!inCloseUp) {
        if (happy) {
            HideObject("vao_monkey_scene_ill", 0.0f, 0.0f);
            Loop(*this, "vao_monkey_scene_happy");
            DisableCatcher("CATCHER_MonkeyCU");
            ShowObject("CE-CaptainRoom_fruit-basket_f", 0.0f, 0.0f);
            HideObject("CE-CaptainRoom_orange_f", 0.0f, 0.0f);
            // The captain's second trade needs the happy monkey, so her look is refreshed from
            // here.
            UpdateCaptain();
        } else {
            ShowAll(*this, {"CE-CaptainRoom_orange_f", "CE-CaptainRoom_fruit-basket_f"}, false, 0.0f);
        }
        return;
    }

    CloseUpLoaderBase* monkey = OpenCloseUp(kMonkeyCloseUp);
    if (!monkey)
        return;
    // Already well: the close-up is set to its final look, then closed.
    if (happy) {
        monkey->HideObject("vao_monkey_ill", 0.0f);
        Loop(*monkey, "vao_monkey_happy");
        monkey->ShowObject("CE-FemaleCaptainCabin-MonkeyCU_fruit-basket_f", 0.0f);
        monkey->HideObject("CE-FemaleCaptainCabin-MonkeyCU_orange-patch_f", 0.0f);
        monkey->DisableCatcher("CATCHER_GIVE_FRUITS");
        CloseUpLoaderBase::Close(monkey);
    } else if (GetSceneBool(kFruitsGiven, false)) {
        // The monkey eats; the cabin waits for it to finish.
        AddTimer(kMonkeyJuiceTimer, kMonkeyJuiceDelay);
        monkey->ShowObject("CE-FemaleCaptainCabin-MonkeyCU_fruit-basket_f", 0.0f);
        monkey->HideObject("CE-FemaleCaptainCabin-MonkeyCU_orange-patch_f", 0.0f);
        monkey->HideObject("vao_monkey_ill", 0.0f);
        // The GUI layer count goes to 1 while the monkey eats; nothing in this file sets it back.
        SetGuiLayerCount(1);
        if (VertexAnimObj* eating = monkey->FindVertexAnimObj("vao_monkey_eat"))
            eating->PlayAnimation(0.0f);
    } else {
        // Not yet fed: the close-up shows neither the basket nor the orange patch.
        ShowAll(*monkey,
                {"CE-FemaleCaptainCabin-MonkeyCU_fruit-basket_f", "CE-FemaleCaptainCabin-MonkeyCU_orange-patch_f"},
                false, 0.0f);
    }
}

// Chooses the captain's look in two phases: while the monkey isn't well or the gold isn't taken,
// only the gold's catchers and hands change; after that, only the mermaid's. E.g. monkey well,
// gold taken, mermaid offered but not taken: the second phase hides the gold hand, fades the
// resting hand out and loops the mermaid hand.
void CE_CaptainRoom::UpdateCaptain()
{
    using namespace captainroom;
    const bool goldOffered = GetSceneBool(kGoldOffered, false);
    const bool goldTaken = GetSceneBool(kGoldTaken, false);
    const bool mermaidOffered = GetSceneBool(kMermaidOffered, false);
    const bool mermaidTaken = GetSceneBool(kMermaidTaken, false);

    // The mermaid's trade comes only after the gold's, even when the monkey was fed first.
    if (!GetSceneBool(kMonkeyHappy, false) || !goldTaken) {
        DisableCatcher("CATCHER_TAKE_RUSALKA");
        // Gold held out: she can't be spoken to until it is taken, and the return leaves the rest
        // untouched.
        if (goldOffered && !goldTaken) {
            DisableCatcher("CATCHER_CAPTAIN");
            FadeOutCabinObject(*this, kRestingHand, kHeldItemFade);
            Loop(*this, kGoldHand);
            EnableCatcher("CATCHER_TAKE_GOLD");
            return;
        }
        DisableCatcher("CATCHER_TAKE_GOLD");
        // Gold taken but monkey not yet well: back to the resting hand, and she can be talked to
        // again.
        if (goldTaken) {
            EnableCatcher("CATCHER_CAPTAIN");
            HideObject(kGoldHand, 0.0f, 0.0f);
            ShowObject(kRestingHand, 0.0f, 0.0f);
        }
        return;
    }

    // Second phase: the gold's hand and catcher stay off from here on.
    DisableCatcher("CATCHER_CAPTAIN");
    DisableCatcher("CATCHER_TAKE_GOLD");
    HideObject(kGoldHand, 0.0f, 0.0f);
    if (mermaidOffered && !mermaidTaken) {
        FadeOutCabinObject(*this, kRestingHand, kHeldItemFade);
        Loop(*this, kMermaidHand);
        EnableCatcher("CATCHER_TAKE_RUSALKA");
        return;
    }
    // No mermaid held out: the take catcher is off and the resting hand shows.
    DisableCatcher("CATCHER_TAKE_RUSALKA");
    ShowObject(kRestingHand, 0.0f, 0.0f);
    if (mermaidTaken) {
        // Nothing more to trade: she only answers with a word.
        if (MotionCatcher* captain = FindMotionCatcher("CATCHER_CAPTAIN"))
            captain->SetCursorKind(MotionCatcher::kCursorArrow);
        EnableCatcher("CATCHER_CAPTAIN");
        HideObject(kMermaidHand, 0.0f, 0.0f);
    }
}

// Acts only once the brush, the emblem part and the recipe are all taken; otherwise it returns
// with nothing changed.
void CE_CaptainRoom::CheckTableDone()
{
    using namespace captainroom;
    if (!GetSceneBool(kBrushTaken, false) || !GetSceneBool(kEmblemPartTaken, false) ||
        !GetSceneBool(kRecipeTaken, false))
        return;
    // Closes the table close-up only if OpenCloseUp hands one back.
    if (CloseUpLoaderBase* table = OpenCloseUp(kTableCloseUp))
        CloseUpLoaderBase::Close(table);
    DisableCatcher("CATCHER_TableCU");
    // UpdateTable reads this flag to keep the table catcher off on later visits.
    SetSceneBool(kTableCleared, true);
}

} // namespace Zuvo
