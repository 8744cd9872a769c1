// The flask stage run by the scene: the change from the letter board, the board built new or from
// the profile, kept after every rest, its end tested, its reset, and its skip.

#include "minigames/CH1_CraftQuarter_TolvarenHouse_MiniGameFlasks.h"
#include "minigames/CH1_CraftQuarter_TolvarenHouse_MiniGameKeys.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "hud/HoMsg.h"
#include "objects/TextML.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Zuvo {
namespace {

using HouseGame = CH1_CraftQuarter_TolvarenHouse_MiniGame;

constexpr int kInitialLevels[HouseGame::Kolba::kCount] = {
    4, 4, 2, 3, 4, 4, //
    3, 1, 2, 4, 2, 2, //
    3, 4, 3, 2, 3, 2, //
    0, 1, 4, 2, 0, 1, //
    2, 1, 4, 2, 4, 3, //
};
// The drops that clear the initial board.
constexpr int kSolvingDrops[] = {16, 14, 14};

std::u16string FlaskLevelKey(int index)
{
    using namespace crafthouse;
    return WidenString(StrFormat(kFlaskLevelFormat, index));
}

struct SavedFlaskBoard {
    std::array<int, HouseGame::Kolba::kCount> levels;
    int drops;
};

// The flask board as saved; none when none was saved, or when a flask holds more than a burst or the
// tube more than its drops (a damaged save): such a board could not play out, so it starts afresh.
std::optional<SavedFlaskBoard> LoadFlaskBoard()
{
    using namespace crafthouse;
    if (!GetSceneBool(kFlaskBoardSaved, false))
        return std::nullopt;
    SavedFlaskBoard board{};
    for (int i = 0; i < HouseGame::Kolba::kCount; ++i)
        board.levels[static_cast<size_t>(i)] = GetSceneInt(FlaskLevelKey(i), 0);
    board.drops = GetSceneInt(kTubeCount, HouseGame::Probirka::kFull);
    const bool levelsKnown = std::all_of(board.levels.begin(), board.levels.end(),
                                         [](int level) { return level >= 0 && level <= HouseGame::Kolba::kBurst; });
    if (!levelsKnown || board.drops < 0 || board.drops > HouseGame::Probirka::kFull)
        return std::nullopt;
    return board;
}

} // namespace

void HouseGame::StartFlaskStage(float fadeSeconds)
{
    using namespace crafthouse;
    TextML* title = GetRulesText();
    title->SetTextByKey(u"CH1-CraftQuarter-TolvarenHouse-MG-KOLBY-RULES");
    title->SetFontSize(17.0f);
    title->Detach();
    title->AttachToSnapped(GetPanel(), 0.0f, 0.3f, false, false, false);
    title->SetVisible(true);

    BuildFlaskBoard(fadeSeconds);
    flaskResetButton_ = std::make_unique<ResetSecondGameButton>(this);

    if (BaseGameObj* background = FindObject(kFlaskBackground)) {
        background->SetAlpha(0);
        ShowObject(kFlaskBackground, 0.0f, 0.0f);
        background->FadeTo(255, fadeSeconds, 0);
    }
    // The stage's reset button draws its own pictures.
    for (const char* id : {kResetPlate, kResetLabel, kFinalPicture, kTopPatch, kResetLight, kResetPressedLabel,
                           kBoardBackground})
        HideObject(id, 0.0f, 0.0f);
    for (const char* lever : kLeverPictures)
        HideObject(crafthouse::ElementId(lever), 0.0f, 0.0f);
    for (const char* letter : {"A", "C", "E", "H", "I", "L", "M"})
        for (const char* colour : {"BLUE", "RED"})
            for (const char* look : {"F", "S"})
                HideObject(crafthouse::ElementId(letter) + "_" + colour + "_SEQ_" + look, 0.0f, 0.0f);
}

void HouseGame::BuildFlaskBoard(float fadeSeconds)
{
    dropsInFlight_ = 0;
    tube_ = std::make_unique<Probirka>(this);
    const std::optional<SavedFlaskBoard> saved = LoadFlaskBoard();
    for (int i = 0; i < Kolba::kCount; ++i)
        flasks_.push_back(std::make_unique<Kolba>(this, i, saved ? saved->levels[static_cast<size_t>(i)] : kInitialLevels[i]));
    if (saved)
        tube_->SetCount(saved->drops);
    for (const auto& flask : flasks_) {
        flask->FindNeighbours();
        flask->FadeIn(fadeSeconds);
    }
    tube_->FadeIn(fadeSeconds);
    if (gameBackground_)
        gameBackground_->Remove();
    gameBackground_ = new SecondGameBg(this);
    SaveFlaskBoard();
}

void HouseGame::SaveFlaskBoard() const
{
    using namespace crafthouse;
    for (int i = 0; i < Kolba::kCount; ++i)
        SetSceneInt(FlaskLevelKey(i), flasks_[static_cast<size_t>(i)]->GetLevel());
    SetSceneInt(kTubeCount, tube_->GetCount());
    SetSceneBool(kFlaskBoardSaved, true);
}

void HouseGame::FlaskBoardAtRest()
{
    UnlockInput();
    SaveFlaskBoard();
    CheckFlaskStageEnd();
}

void HouseGame::CheckFlaskStageEnd()
{
    using namespace crafthouse;
    const bool intactLeft = std::any_of(flasks_.begin(), flasks_.end(), [](const auto& f) { return f->IsIntact(); });
    if (!intactLeft) {
        LockInput();
        AddTimer(kWinTimer, 0.5f);
        return;
    }
    // Drops that land after a skip has shown every flask burst change nothing any more.
    if (tube_->GetCount() > 0 || GetGameState() != kPlaying)
        return;
    ShowRemark(u"BB_CH2_Wardrobe_CostumesMG_WRONG_COSTUME", 0.0f);
    LockInput();
    AddTimer(kFlaskResetTimer, 0.5f);
}

void HouseGame::ResetFlaskStage()
{
    using namespace crafthouse;
    SetSceneBool(kFlaskBoardSaved, false);
    for (const auto& flask : flasks_)
        flask->RemoveFromScene();
    tube_->RemoveFromScene();
    flasks_.clear();
    BuildFlaskBoard(0.0f);
}

void HouseGame::SkipFlaskStage()
{
    using namespace crafthouse;
    if (tube_->GetCount() == Probirka::kFull) {
        // The drops that clear the board; the chain's end leads to the win.
        for (int index : kSolvingDrops)
            flasks_[static_cast<size_t>(index)]->AddDrop();
        return;
    }
    for (const auto& flask : flasks_)
        flask->ShowBurst();
    LockInput();
    AddTimer(kWinTimer, 1.0f);
}

} // namespace Zuvo
