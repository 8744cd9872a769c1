/*
 * Builds the mini-game page and sets up a replay slot for each mini-game. A table gives each of
 * the nine tiles its scene key, rectangle, and up to two story values. The constructor builds the
 * page and one MgBtn per tile, and locks the bonus tile unless slot 1 records the bonus chapter as
 * won. A click calls StartMiniGame. That prepares slot 3 through PrepareReplaySlot, then leaves
 * the menu for game mode.
 */
#include "menus/extras/CeMG.h"

#include "app/ProfileVariables.h"
#include "app/TolvarenApp.h"
#include "app/UserAccounts.h"
#include "menus/AttachInPlace.h"
#include "menus/LeaveScreen.h"
#include "objects/MouseButtons.h"
#include "scene/ZuvoScene.h"

#include <iterator>

namespace Zuvo {
namespace {

// The index of the last tile, the memorial mini-game, which the bonus chapter unlocks.
constexpr int kBonusTile = 8;
const char16_t* const kBonusLockPicture = u"IMAGE_ceMg_CE-Memorial-NewtonMG_f_lock";

// A value that the story sets before its mini-game is reached.
struct StoryValue {
    const char16_t* key;
    bool isBool;
};

struct CeMGTile {
    const char16_t* sceneKey;
    float x, y, width, height;
    // Unused entries are zero-filled, so a null key ends the loop in PrepareReplaySlot; a tile
    // given {} sets no values.
    StoryValue before[2];
};

constexpr CeMGTile kCeMGTiles[] = {
    {u"CH1-Street-HurdyGyrdyMG", 422, 245, 200, 122, {{u"IS_DISK_IN_STREET_MG_PLACED", false}}},
    {u"CH1-Ship-SuspendedWeightMG", 642, 247, 200, 122, {}},
    {u"CH1-NobleQuarter-VersailleEntranceMG", 860, 247, 200, 122, {{u"IS_ANTOINETTEHOUSE_HINT_SEEN", true}}},
    {u"CH3-ArdenneForest-ChestMG", 421, 402, 202, 122, {}},
    {u"CH2-NotreDameCathedral-OrganMG",
     641,
     404,
     202,
     122,
     {{u"CH2-NotreDameCathedral-OrganMG_IS_NOTE_INSERTED", true},
      {u"CH2-NotreDameCathedral-OrganMG_IS_BUTTON_INSERTED", true}}},
    {u"CH2-Wardrobe-CostumesMG", 859, 404, 202, 122, {}},
    {u"CH3-Hippodrome-StableMG", 422, 559, 200, 122, {}},
    {u"CH3-LairTolvaren-MG", 642, 560, 200, 122, {}},
    {u"CE-Memorial-NewtonMG", 860, 560, 200, 122, {}},
};
// Keeps the table's length equal to kTileCount, which sizes tiles_ and the loops.
static_assert(std::size(kCeMGTiles) == static_cast<size_t>(CeMG::kTileCount));

} // namespace

CeMG::CeMG(ZuvoScene* owner, int gui) : CeContentDlgBase(owner, gui)
{
    AddPicture(u"IMAGE_ceMg_background_f", 640, 384, 1280, 768);
    AddPicture(u"IMAGE_ceMg_mini-games-localization-patch_f", 640, 104, 144, 32);
    new ExitBtn(this, u"IMAGE_ceMg_close-button-not-push_f", u"IMAGE_ceMg_close-button-light_f",
                u"IMAGE_ceMg_close-button-push_f");
    const bool unlocked = IsBonusChapterWon();
    for (int i = 0; i < kTileCount; ++i) {
        const CeMGTile& tile = kCeMGTiles[i];
        // The picture comes from the scene key, for example
        // "IMAGE_ceMg_CH3-ArdenneForest-ChestMG_f" for tile 3, whose id is "minigame_3".
        tiles_[static_cast<size_t>(i)] = new MgBtn(this, i, u"IMAGE_ceMg_" + std::u16string(tile.sceneKey) + u"_f",
                                                   tile.x, tile.y, tile.width, tile.height);
        tiles_[static_cast<size_t>(i)]->SetId("minigame_" + std::to_string(i));
    }
    // The locked tile is still made and attached; only its picture and mouse change.
    if (!unlocked) {
        tiles_[kBonusTile]->SetImage(kBonusLockPicture, 0);
        tiles_[kBonusTile]->EnableMouse(false);
    }
}

void CeMG::PrepareReplaySlot(int index)
{
    // The slot is selected and reset before the range check, so an out-of-range index still leaves
    // slot 3 current and reset.
    SelectSaveSlot(kReplaySlot);
    ResetCurrentProfile();
    if (index < 0 || index >= kTileCount)
        return;
    const CeMGTile& tile = kCeMGTiles[index];
    SetGlobalString(u"CURENT_SCENE", tile.sceneKey);
    // For example, "CH2-Wardrobe-CostumesMG_GAME_STATE" is set to 0.
    SetGlobalInt(std::u16string(tile.sceneKey) + u"_GAME_STATE", 0);
    // The organ tile sets both of its values to true; the street tile sets
    // "IS_DISK_IN_STREET_MG_PLACED" to the number 1.
    for (const StoryValue& value : tile.before) {
        if (!value.key)
            break;
        if (value.isBool)
            SetGlobalBool(value.key, true);
        else
            SetGlobalInt(value.key, 1);
    }
}

void CeMG::StartMiniGame(int index)
{
    PrepareReplaySlot(index);
    LeaveScreen(scene, static_cast<TolvarenApp*>(scene->GetApplication()), TolvarenApp::kModeGame);
}

// ---- MgBtn ----

CeMG::MgBtn::MgBtn(CeMG* page, int index, const std::u16string& picture, float x, float y, float width, float height)
    : GlowTile(page->GetScene()), index_(index), page_(page)
{
    SetImage(picture, 0);
    SetPos(x, y);
    SetSize(width, height);
    AddToScene(page->guiLayer);
    SetMouseListener(this);
    AttachInPlace(this, page);
}

void CeMG::MgBtn::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    if (button != kMouseLeftButton || clickCount != 1)
        return;
    // The glow is turned off before the page leaves for the game.
    SetGlow(false);
    page_->StartMiniGame(index_);
}

} // namespace Zuvo
