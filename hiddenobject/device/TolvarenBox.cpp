/*
 * Runs the perfume-mixing device scene. The constructor copies each recipe's ingredient list from
 * RecipeTable, and CreateObject makes the flask and the mix and reset buttons. OnSceneLoaded then
 * turns the bottle pictures into objects that can be dragged onto the drop zone, restores the
 * flask, shows the pictures of known recipes and picks a mode by IsRecipeTaskOpen. Mixing mode
 * slides in a text panel, swaps the hint button for a skip button and disables the inventory until
 * HideModePanel; locked mode lays a field over the bottles and hides the buttons. Both modes set
 * up tutorial steps from first-visit flags kept in the scene's values.
 */
#include "hiddenobject/device/TolvarenBox.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "hiddenobject/device/TolvarenBoxFlaskVao.h"
#include "hiddenobject/device/TolvarenBoxTutorialListener.h"
#include "hud/hints/HintPanelBtn.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/smell/SmellCatcher.h"
#include "hud/smell/SmellTypes.h"
#include "hud/tutorial/Tutorial.h"
#include "hud/windows/MgToolButton.h"
#include "objects/AnimSprite.h"
#include "objects/TextML.h"
#include "scene/AmbientSound.h"
#include "scene/DreamInteractiveObjExt.h"
#include "scene/GameObjectFactory.h"
#include "scene/MotionCatcher.h"
#include "scene/MotionCatcherTeleport.h"

namespace Zuvo {
namespace {

constexpr char16_t kTolvarenBoxAmbient[] = u"Res/Sounds/Music/ambients_ch1/lab.ogg";
constexpr char kFlaskId[] = "TOLVAREN_BOX_BIG_CAN_UP_VAO";
constexpr char kDropZone[] = "CATHCER_APP_BOTTLE";
constexpr char kLockField[] = "CATHCER_GLOBAL_LOCK_FIELD";
constexpr char kMessages[] = "TEXT_MESSEGES";
constexpr float kButtonPressSeconds = 0.4f;

constexpr char16_t kBeltOpenKey[] = u"isUnlockNone";
constexpr char16_t kFirstMixingVisitKey[] = u"IsFirstVisitZT_N";
constexpr char16_t kFirstVisitKey[] = u"IsFirstVisitZT";
constexpr int kBoxTutorialStep = 12;
constexpr int kCatcherTutorialStep = 13;

// The recipe pictures are shown in this order; the message names the last known one.
constexpr int kRecipeImageOrder[] = {0, 1, 4, 5, 2, 6, 3, 7, 8, 9};
// Bottles with a picture of their own in the bonus chapter: 1 to 10.
constexpr int kBonusBottles = 10;

// The mode panel rests centred at 640, 702; it slides in from one panel height lower and goes back
// down there in HideModePanel.
constexpr float kPanelX = 640.0f;
constexpr float kPanelY = 702.0f;
constexpr float kPanelWidth = 664.0f;
constexpr float kPanelHeight = 142.0f;
constexpr float kPanelSlideSeconds = 0.3f;
constexpr int kPanelEasing = 2;
constexpr float kPanelTextWidth = 600.0f;
constexpr float kPanelTextHeight = 20.0f;

constexpr int kLabelLayer = 6;
constexpr float kLabelFontSize = 25.0f;

} // namespace

TolvarenBox::TolvarenBox(ZuvoAppBase* app, std::string backScene) : KeySceneBase(app, std::move(backScene), true)
{
    tutorialListener_ = new TutorialListener(this);
    BuildRecipes();
}

TolvarenBox::~TolvarenBox() = default;

// Index i of recipes_ is the ingredient list of recipe i of RecipeTable.
void TolvarenBox::BuildRecipes()
{
    recipes_.clear();
    for (const RecipeInfo& recipe : RecipeTable())
        recipes_.push_back(recipe.ingredients);
}

BaseGameObj* TolvarenBox::CreateObject(const std::string& id, const ObjectDescription& description)
{
    // The flask is kept in flask_ so that the scene load can restore its state.
    if (id == kFlaskId) {
        flask_ = new FlaskVao(this);
        GameObjectFactory::SetUpVertexAnimation(*flask_, *this, description);
        return flask_;
    }
    // Both buttons report to this scene and get the numeric ids kMixButton or kResetButton in
    // place of their text ids.
    if (id == kMixButtonId || id == kResetButtonId) {
        auto* button = new MgToolButton(id, this, this, description, 0);
        button->SetId(id == kMixButtonId ? kMixButton : kResetButton);
        button->SetPressTime(kButtonPressSeconds);
        return button;
    }
    return KeySceneBase::CreateObject(id, description);
}

void TolvarenBox::BuildBottles()
{
    const bool bonus = IsBonusChapterSlot();
    BaseGameObj* dropZone = FindObject(kDropZone);
    // All bottles are reset on each build; a bottle whose picture or drop zone is missing keeps no
    // object.
    bottles_.assign(kBottleCount, Bottle{});
    for (int index = 0; index < kBottleCount; ++index) {
        Bottle& bottle = bottles_[index];
        GetSmellColor(index, bottle.pureColour);
        bottle.mixColour = MixColourOf(index);
        // Example: index 2 is bottle 3, drawn by TOLVAREN-BOX_bottle-3_a and its shadow, or by the
        // ce- set when the slot is the bonus chapter.
        const int number = index + 1;
        std::string image = StrFormat("TOLVAREN-BOX_bottle-%d_a", number);
        std::string shadow = StrFormat("TOLVAREN-BOX_bottle-%d_s", number);
        bottle.noteAnimation = StrFormat("BOTTLE_NOTE_VAO_%d", number);
        if (number <= kBonusBottles) {
            std::string bonusImage = StrFormat("TOLVAREN-BOX_ce-bottle-%d_a", number);
            std::string bonusShadow = StrFormat("TOLVAREN-BOX_ce-bottle-%d_s", number);
            std::string bonusNote = StrFormat("BOTTLE_CE_NOTE_VAO_%d", number);
            if (bonus) {
                std::swap(image, bonusImage);
                std::swap(shadow, bonusShadow);
                std::swap(bottle.noteAnimation, bonusNote);
            }
            // The picture of the other chapter stays out of sight.
            for (const std::string& unused : {bonusImage, bonusShadow, bonusNote})
                if (FindObject(unused))
                    HideObject(unused, 0.0f, 0.0f);
        }
        BaseGameObj* source = FindObject(image);
        if (!source || !dropZone)
            continue;
        // The bottle becomes draggable onto the drop zone and reports to this scene; a disabled
        // smell type hides it at once.
        bottle.object = new DreamInteractiveObjExt(source, this, dropZone, this);
        if (BaseGameObj* companion = FindObject(shadow))
            bottle.object->SetCompanionObject(companion);
        if (!IsSmellTypeEnabled(index))
            bottle.object->Hide(0.0f);
    }
}

void TolvarenBox::OnSceneLoaded()
{
    exit_ = GetBackCatcher();
    tutorialBusy_ = false;
    DisableCatcher(kFakeExit);
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kTolvarenBoxAmbient, true);

    BuildBottles();

    SetSceneBool(kBeltOpenKey, true);
    UpdateRecipeBook(0.0f, false);

    ClearNewSmellEvent();
    if (SmellCatcher* catcher = GetSmellCatcher())
        catcher->ShowBoxTab();

    if (exit_) {
        // The way out leads to the scene kept in the global back-scene string, or to the default
        // key when none is kept, and it reports its teleport here for the closing sound.
        exit_->SetTargetScene(GetGlobalString(kDeviceBackSceneKey, WidenString(kDefaultSceneKey)));
        exit_->SetTeleportListener(this);
    }

    if (flask_) {
        flask_->LoadState();
        flask_->RestoreLook();
    }

    bottleLabel_ = new Text(this);
    AddToRender(bottleLabel_, 0);
    bottleLabel_->SetLayer(kLabelLayer);
    bottleLabel_->EnableMouse(false);
    bottleLabel_->SetFont(u"FONT_GABRIOLA60", kLabelFontSize);
    bottleLabel_->alignment = Text::kAlignCentre;
    bottleLabel_->SetAlpha(0);

    // Outside the bonus chapter, the box tutorial step is closed and disabled on every load.
    if (!IsBonusChapterSlot()) {
        Tutorial::CloseStep(kBoxTutorialStep);
        Tutorial::DisableStep(kBoxTutorialStep);
    }

    skipButton_ = nullptr;
    ShowRecipeImages();
    mixingMode_ = IsRecipeTaskOpen();
    if (mixingMode_)
        EnterMixingMode();
    else
        EnterLockedMode();
}

// lastKnown is the last known recipe in display order, not the highest number: with recipes 0, 1
// and 2 known, the walk meets 2 after 4 and 5, so 2 is named. With none known, the message is
// hidden and recipe 0's name is set anyway.
void TolvarenBox::ShowRecipeImages()
{
    int lastKnown = 0;
    for (int recipe : kRecipeImageOrder) {
        const std::string image = RecipeTable()[recipe].image;
        if (IsRecipeKnown(recipe)) {
            ShowObject(image, 0.0f, 0.0f);
            lastKnown = recipe;
        } else {
            HideObject(image, 0.0f, 0.0f);
        }
    }
    if (CountKnownRecipes() == 0)
        HideObject(kMessages, 0.0f, 0.0f);
    if (Text* messages = dynamic_cast<Text*>(FindObject(kMessages)))
        messages->SetTextByKey(RecipeNameKey(lastKnown));
}

void TolvarenBox::EnterMixingMode()
{
    DisableCatcher(kLockField);
    SetUpTutorialOnLoad();

    modePanel_ = new AnimSprite(this);
    AddToRender(modePanel_, kHudLayer);
    modePanel_->SetImage(u"IMAGE_GAME_SCENE_HIDDEN_PANEL", 0);
    modePanel_->SetSize(kPanelWidth, kPanelHeight);
    modePanel_->SetPos(kPanelX, kPanelY + modePanel_->height);
    modePanel_->MoveTo(kPanelEasing, kPanelSlideSeconds, kPanelX, kPanelY);
    BringToFront(modePanel_);

    auto* panelText = new TextML(this);
    AddToRender(panelText, kHudLayer);
    panelText->SetFont(u"FONT_MINION24", 20.0f);
    panelText->SetKerning(2.0f);
    panelText->alignment = Text::kAlignCentre;
    panelText->SetSize(kPanelTextWidth, kPanelTextHeight);
    panelText->SetColor(60, 32, 4, 255);
    panelText->AttachToSnapped(modePanel_, 0.0f, 0.0f, false, false, false);
    // The text is attached to the panel, moves with it and goes when the panel is removed.
    panelText->removeWithParent = true;
    panelText->SetTextByKey(u"BB_TOLVAREN_BOX_MG_MODE_HINT");

    if (exit_) {
        RemoveFromRender(exit_);
        AddToRender(exit_, kHudLayer);
    }
    if (HintPanelBtn* hint = GetHintButton())
        hint->Remove();
    // The scene's hint button is replaced by a skip button keyed by the scene name plus an
    // underscore.
    skipButton_ = new HintPanelBtn(this, WidenString(GetSceneName()) + u"_", false, this);
    SetHintButton(skipButton_);
    GetInventory()->Disable();
}

void TolvarenBox::EnterLockedMode()
{
    EnableCatcher(kLockField);
    // The field answers in place of the bottles beneath it.
    if (MotionCatcher* lock = FindMotionCatcher(kLockField))
        lock->SetHoverPriority(true);
    // The tool buttons stay in place but are invisible and take no clicks.
    for (const char* id : {kMixButtonId, kResetButtonId})
        if (BaseGameObj* button = FindObject(id)) {
            button->EnableMouse(false);
            button->SetAlpha(0);
        }
    HideObject("TEXT_RESET", 0.0f, 0.0f);
    HideObject("TEXT_MIX", 0.0f, 0.0f);
    SetUpTutorialOnLoad();
}

// A first mixing visit also sets the plain first-visit flag, so a later locked visit won't enable
// the exit step again; outside the bonus chapter, it moves the tutorial from the exit and catcher
// steps to the pour step.
void TolvarenBox::SetUpTutorialOnLoad()
{
    const bool bonus = IsBonusChapterSlot();
    if (mixingMode_) {
        if (!GetSceneBool(kFirstMixingVisitKey, false)) {
            SetSceneBool(kFirstMixingVisitKey, true);
            SetSceneBool(kFirstVisitKey, true);
            if (!bonus) {
                Tutorial::DisableStep(kCatcherTutorialStep);
                Tutorial::DisableStep(kExitStep);
                Tutorial::EnableStep(kPourStep);
            }
        }
        if (!bonus)
            ShowNextTutorialStep();
        return;
    }
    if (!GetSceneBool(kFirstVisitKey, false)) {
        SetSceneBool(kFirstVisitKey, true);
        if (!bonus)
            Tutorial::EnableStep(kExitStep);
    }
    // In locked mode, the next step is shown on each load until kExitTutorialWorked is set.
    if (!bonus && !GetSceneBool(kExitTutorialWorked, false))
        ShowNextTutorialStep();
}

void TolvarenBox::ShowNextTutorialStep()
{
    // The exit step comes before the pour step; with both disabled, nothing is shown.
    if (!Tutorial::IsStepDisabled(kExitStep))
        Tutorial::ShowStep(kExitStep, "");
    else if (!Tutorial::IsStepDisabled(kPourStep))
        Tutorial::ShowStep(kPourStep, "");
}

void TolvarenBox::HideModePanel()
{
    // The inventory disabled by mixing mode is enabled again, and the panel slides back below.
    GetInventory()->Enable();
    if (modePanel_)
        modePanel_->MoveTo(kPanelEasing, kPanelSlideSeconds, kPanelX, kPanelY + modePanel_->height);
}

// ---- Recipes ----

int TolvarenBox::MatchRecipe(const FlaskSlots& slots) const
{
    // The free MatchRecipe gets the recipe lists, the flask slots and IsRecipeMade as its
    // predicate.
    return Zuvo::MatchRecipe(recipes_, slots, [this](int recipe) { return IsRecipeMade(recipe); });
}

bool TolvarenBox::CanMakeRecipe(int recipe) const
{
    // An empty ingredient list, or any ingredient whose smell type is disabled, gives false; for
    // example, ingredients 1 and 4 with smell 4 disabled give false.
    const std::vector<int>& ingredients = recipes_[recipe];
    if (ingredients.empty())
        return false;
    for (int smell : ingredients)
        if (!IsSmellTypeEnabled(smell))
            return false;
    return true;
}

bool TolvarenBox::IsRecipeKnown(int recipe) const
{
    // Known recipes are kept in global values, unlike the made flag of IsRecipeMade, which is kept
    // in this scene's values under a key with the recipe index.
    return GetGlobalBool(RecipeFoundKey(recipe), false);
}

bool TolvarenBox::IsRecipeMade(int recipe) const
{
    return GetSceneBool(StrFormatW(u"IS_MAKE_THIS_RECIEPT_%d", recipe), false);
}

void TolvarenBox::ForgetRecipe(int recipe)
{
    SetGlobalBool(RecipeFoundKey(recipe), false);
}

int TolvarenBox::CountKnownRecipes() const
{
    int known = 0;
    for (int recipe = 0; recipe < kRecipeCount; ++recipe)
        if (IsRecipeKnown(recipe))
            ++known;
    return known;
}

// ---- Leaving ----

void TolvarenBox::OnTeleport(MotionCatcherTeleport*)
{
    PlaySfx("tolvaren_box/close_case");
}

void TolvarenBox::OnItemPresented(std::u16string)
{
    // Only the item of a recipe just made is presented here; the player goes back with it.
    if (lastMatch_ < 0 || !exit_)
        return;
    // lastMatch_ below zero means no recipe was matched; the GUI layer count is dropped to zero
    // before the exit is clicked on the player's behalf.
    SetGuiLayerCount(0);
    exit_->OnClickAction(true);
}

} // namespace Zuvo
