// The pieces on the virus board: cells, viruses, the pill and the reset button.

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "minigames/VirusBoardGame.h"

namespace Zuvo {

namespace {

// Adds the piece to the scene's render and only then sets its image and rectangle. Every piece on
// this board is placed this way, so the look data decides its picture, layer and size.
void PlacePiece(VirusBoardGame* scene, Sprite* piece, const virusboard::PieceLook& look, float x, float y)
{
    scene->AddToRender(piece, 0);
    piece->SetImage(std::string(look.image), 0);
    piece->Place(look.layer, x, y, look.width, look.height);
}

} // namespace

// The neighbour list is copied from the cell spec table at cellIndex, so cellIndex must be a valid
// index into CellSpecs(); a negative index turns into a huge size_t.
VirusBoardGame::EmptyCell::EmptyCell(VirusBoardGame* scene, int cellIndex, float x, float y)
    : Sprite(scene), index(cellIndex), neighbours(virusboard::CellSpecs()[static_cast<size_t>(cellIndex)].neighbours),
      centreX(x), centreY(y), game_(scene)
{
    using namespace virusboard;
    SetId(StrFormat(kCellIdFormat, cellIndex));
    PlacePiece(scene, this, kCellLook, x, y);
    SetHoverPriority(true);
    SetMouseListener(this);
}

void VirusBoardGame::EmptyCell::OnMouseDown(BaseGameObj*, float, float, int, int)
{
    // The cell makes no checks of its own. Whether the press leads to a move is left entirely to
    // the board's TryMoveTo.
    game_->GetBoard()->TryMoveTo(this);
}

// Sets no mouse listener, and centreX/centreY keep the point the virus was placed at.
VirusBoardGame::Virus::Virus(VirusBoardGame* scene, int virusIndex, float x, float y)
    : Sprite(scene), index(virusIndex), centreX(x), centreY(y)
{
    using namespace virusboard;
    SetId(StrFormat(kVirusIdFormat, virusIndex));
    PlacePiece(scene, this, kVirusLook, x, y);
    EnableMouse(false);
}

VirusBoardGame::Tablet::Tablet(VirusBoardGame* scene, float x, float y)
    : Sprite(scene), game_(scene)
{
    using namespace virusboard;
    SetId(kPillId);
    PlacePiece(scene, this, kPillLook, x, y);
    SetHoverPriority(true);
    SetMouseListener(this);
}

void VirusBoardGame::Tablet::OnMouseDown(BaseGameObj*, float, float, int, int)
{
    game_->GetBoard()->UpdateGlows();
}

// Runs when the pill's movement ends. The pill's cell is set to the board target's index before
// SaveBoard, so the saved board holds the new cell. The glows are then cleared and drawn again
// from that state.
void VirusBoardGame::Tablet::OnMoveFinished()
{
    using namespace virusboard;
    Board* board = game_->GetBoard();
    board->UpdateGlows();
    cell = board->GetTarget()->index;
    board->ClearVirusTaken();
    game_->SaveBoard();
    board->ClearCellGlows();
    board->UpdateGlows();
    // The scene flag defaults to true when it is absent, so by default arrival sets the GUI layer
    // count to 0.
    if (GetSceneBool(kArrivalReleasesKey, true))
        game_->SetGuiLayerCount(0);
}

VirusBoardGame::Button::Button(VirusBoardGame* scene) : Sprite(scene), game_(scene)
{
    using namespace virusboard;
    SetId(kResetId);
    PlacePiece(scene, this, kResetLook, kResetX, kResetY);
    SetHoverPriority(true);
    SetMouseListener(this);
}

void VirusBoardGame::Button::OnMouseDown(BaseGameObj*, float, float, int, int)
{
    using namespace virusboard;
    game_->PlayGameSound(kResetSound);
    SetImage(std::string(kResetSelectImage), 0);
    game_->GetBoard()->FailAndRestart();
    // The timer brings back the normal image whether or not a mouse-up ever reaches the button.
    SetTimer(kButtonUpSeconds, kButtonUpTimer);
}

void VirusBoardGame::Button::OnMouseUp(BaseGameObj*, float, float, int, int)
{
    using namespace virusboard;
    SetImage(std::string(kResetLook.image), 0);
}

void VirusBoardGame::Button::OnTimer(int timerId)
{
    using namespace virusboard;
    // Timers with any other id leave the image alone.
    if (timerId == kButtonUpTimer)
        SetImage(std::string(kResetLook.image), 0);
}

} // namespace Zuvo
