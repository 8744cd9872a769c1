// The leaflet: three sheets in a stack whose order the profile keeps as the sheets' depths. A sheet
// that is not on top is lifted out, put on top and laid back; its text boxes travel with it.

#include "locations/chapter1/CH1_ValerieHouse_New.h"

#include "app/Ease.h"
#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "hud/journal/AttachHere.h"
#include "locations/chapter1/CH1_ValerieHouse_NewKeys.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"

#include <algorithm>
#include <array>
#include <string>

namespace Zuvo {
namespace {

// Sheet pictures, in the same index order as the catchers, the text boxes and the depth keys.
constexpr const char* kSheets[] = {"CH1-ValerieHouse-LeafletCU_first-sheet_f",
                                   "CH1-ValerieHouse-LeafletCU_second-sheet_f",
                                   "CH1-ValerieHouse-LeafletCU_third-sheet_f"};
// Text boxes are named TEXTBOX_ then the sheet's digit then the box's digit, so TEXTBOX_21 is
// sheet 2's box 1.
constexpr int kTextBoxesPerSheet = 4;
// Where each sheet's text boxes stand from their described places.
constexpr float kTextOffsets[][2] = {{0.0f, 0.0f}, {-20.0f, 40.0f}, {-30.0f, 60.0f}};
constexpr float kSheetTurnSeconds = 0.7f;
// How far a lifted sheet rises, in its own widths.
constexpr float kSheetLift = 1.5f;

// A close-up draws the smaller depth in front.
void SetDepth(BaseGameObj* object, int depth)
{
    if (object)
        object->depthKey = CloseUpLoaderBase::kContentDepthBase - depth;
}

} // namespace

// Each sheet's catcher lies over its text, and its text over the sheet; the top sheet's catcher
// lies over everything and zooms, the others take.
void CH1_ValerieHouse_New::ApplyLeafletState(bool announce)
{
    using namespace valeriehouse;
    // The remark is shown even when the leaflet is not the open close-up; only the layering needs
    // it open.
    if (announce)
        ShowRemark(u"BB_C1_VALERIE_HOUSE_LETTER_EXP_WAR_CU_OPEN", 0.0f);
    CloseUpLoaderBase* leaflet = OpenCloseUp(kLeafletCloseUp);
    if (!leaflet)
        return;
    const std::array<int, kSheetCount> depths = SheetDepths();
    for (int sheet = 0; sheet < kSheetCount; ++sheet) {
        const int depth = depths[static_cast<size_t>(sheet)];
        MotionCatcher* catcher = leaflet->FindMotionCatcher("CATHCER_CLICK_LETTER_LIST_" + std::to_string(sheet));
        // For a sheet at depth 20 the catcher gets 19, its texts 20 and its picture 21. The top
        // sheet's catcher, at 14, is the smallest value of all and so lies in front of everything.
        SetDepth(catcher, depth - 1);
        if (catcher)
            catcher->SetCursorKind(depth == kTopDepth ? MotionCatcher::kCursorZoom : MotionCatcher::kCursorTake);
        for (int box = 0; box < kTextBoxesPerSheet; ++box)
            SetDepth(leaflet->FindObject("TEXTBOX_" + std::to_string(sheet) + std::to_string(box)), depth);
        SetDepth(leaflet->FindObject(kSheets[sheet]), depth + 1);
    }
}

void CH1_ValerieHouse_New::BindSheetTexts()
{
    using namespace valeriehouse;
    CloseUpLoaderBase* leaflet = OpenCloseUp(kLeafletCloseUp);
    if (!leaflet)
        return;
    for (int sheet = 0; sheet < kSheetCount; ++sheet)
        for (int box = 0; box < kTextBoxesPerSheet; ++box)
            AttachSheetText("TEXTBOX_" + std::to_string(sheet) + std::to_string(box), leaflet->FindObject(kSheets[sheet]),
                            kTextOffsets[sheet][0], kTextOffsets[sheet][1]);
}

// Reads the three depth keys, each defaulting to its first-order depth. A saved 15, 15, 25 is no
// reordering of 15, 20, 25, so the whole first order comes back rather than a repaired stack.
std::array<int, valeriehouse::kSheetCount> CH1_ValerieHouse_New::SheetDepths()
{
    using namespace valeriehouse;
    std::array<int, kSheetCount> depths{};
    for (int sheet = 0; sheet < kSheetCount; ++sheet)
        depths[static_cast<size_t>(sheet)] = GetSceneInt(kSheetDepthKeys[sheet], kDefaultSheetDepths[sheet]);
    if (std::is_permutation(depths.begin(), depths.end(), std::begin(kDefaultSheetDepths)))
        return depths;
    return std::to_array(kDefaultSheetDepths);
}

void CH1_ValerieHouse_New::BringSheetToTop(int& chosen, int& a, int& b)
{
    using namespace valeriehouse;
    // With a sum of 60 and both 15 and 20 present, 25 is the only possible third value, so exactly
    // the six orderings pass.
    const bool valid = chosen + a + b == kTopDepth + kMiddleDepth + kBottomDepth &&
                       (chosen == kTopDepth || a == kTopDepth || b == kTopDepth) &&
                       (chosen == kMiddleDepth || a == kMiddleDepth || b == kMiddleDepth);
    if (!valid || chosen == kTopDepth)
        return;
    // The top sheet always drops to the middle; the middle one drops to the bottom only when the
    // chosen sheet came from the bottom. Chosen 25, a 15, b 20 gives a 20, b 25, chosen 15. Chosen
    // 20, a 25, b 15 gives b 20, with a left at 25.
    for (int* other : {&a, &b}) {
        if (*other == kTopDepth)
            *other = kMiddleDepth;
        else if (chosen == kBottomDepth && *other == kMiddleDepth)
            *other = kBottomDepth;
    }
    chosen = kTopDepth;
}

void CH1_ValerieHouse_New::TurnLeafletSheet(int sheet, int phase)
{
    using namespace valeriehouse;
    if (sheet < 0 || sheet >= kSheetCount)
        return;
    CloseUpLoaderBase* leaflet = OpenCloseUp(kLeafletCloseUp);
    BaseGameObj* picture = leaflet ? leaflet->FindObject(kSheets[sheet]) : nullptr;
    if (phase == 0) {
        std::array<int, kSheetCount> depths = SheetDepths();
        turningSheet_ = sheet;
        BringSheetToTop(depths[sheet], depths[(sheet + 1) % kSheetCount], depths[(sheet + 2) % kSheetCount]);
        if (picture) {
            // The starting place is kept in members so that phase 1, run later from the timer, can
            // bring the sheet back to it.
            sheetHomeX_ = picture->x;
            sheetHomeY_ = picture->y;
            // The lift lowers y by one and a half widths, so a sheet 200 wide moves 300 units.
            picture->MoveTo(EaseSineIn, kSheetTurnSeconds, picture->x, picture->y - kSheetLift * picture->width);
        }
        // The new order is saved at once, but the layers change only in phase 1. The sheet
        // therefore rises in its old place and comes down on top.
        for (int i = 0; i < kSheetCount; ++i)
            SetSceneInt(kSheetDepthKeys[i], depths[i]);
        AddTimer(kSheetReturnTimer, kSheetTurnSeconds);
    } else if (phase == 1) {
        ApplyLeafletState(false);
        if (picture)
            picture->MoveTo(EaseSineOut, kSheetTurnSeconds, sheetHomeX_, sheetHomeY_);
        AddTimer(kReleaseTimer, kSheetTurnSeconds);
    }
}

void CH1_ValerieHouse_New::AttachSheetText(const std::string& textBoxId, BaseGameObj* sheet, float offsetX,
                                           float offsetY)
{
    CloseUpLoaderBase* leaflet = OpenCloseUp(kLeafletCloseUp);
    BaseGameObj* text = leaflet ? leaflet->FindObject(textBoxId) : nullptr;
    if (!text || !sheet)
        return;
    // The offset is added to the box's current place before the box is attached to follow the
    // sheet.
    text->SetPos(text->x + offsetX, text->y + offsetY);
    AttachHere(text, sheet, Inherit{false, true, false}, true);
    sheet->EnableMouse(false);
    text->EnableMouse(false);
}

} // namespace Zuvo
