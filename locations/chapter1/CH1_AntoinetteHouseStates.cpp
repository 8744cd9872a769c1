// Antoinette's house's story elements as functions of its profile keys: each routine shows every step
// done or not done, in the room and, when its close-up is open, in the close-up.

#include "locations/chapter1/CH1_AntoinetteHouse.h"

#include "app/ProfileVariables.h"
#include "locations/chapter1/CH1_AntoinetteHouseKeys.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
void CH1_AntoinetteHouse::ApplyRoomState(float fade)
{
    using namespace antoinette;
    if (GetSceneBool(kCandelabrumTaken, false)) {
        HideObject("CH1-AntoinetteHouse_candle-light_lm2", 0.0f, 0.0f);
        for (const char* flame : {"ANIMCANDLE_1", "ANIMCANDLE_2", "ANIMCANDLE_3"})
            HideObject(flame, fade, 0.0f);
    }
    if (GetSceneBool(kBookmarkUsed, false))
        HideObject("CH1-AntoinetteHouse_close-locker-door_f", 0.0f, 0.0f);
    if (GetSceneBool(kNoteTaken, false))
        DisableCatcher("CATCHER_NIGHTSTAND_CU");
    if (GetSceneBool(kPictureSeen, false))
        DisableCatcher("CATCHER_PICTURE_CU");
    if (GetSceneBool(kDiaryRead, false))
        HideObject("CH1-AntoinetteHouse_first-page-patch_f", 0.0f, 0.0f);
    if (GetSceneBool(kRosaryTaken, false)) {
        HideObject("CH1-AntoinetteHouse_rosary-patch_f", 0.0f, 0.0f);
        DisableCatcher("CATCHER_DIARY_CU");
    }
    if (GetSceneInt(kComicReadings, 0) >= 1)
        HideObject("CH1-AntoinetteHouse_comix-patch_f", 0.0f, 0.0f);
}

// The flies gather over the drawer only once the note has been taken out of it.
void CH1_AntoinetteHouse::ApplySmellState()
{
    using namespace antoinette;
    OfferReleasedLocationSmell(*this, kFlySmell, GetSceneBool(kNoteTaken, false));
}

void CH1_AntoinetteHouse::ApplyNightstandState(float fade)
{
    using namespace antoinette;
    CloseUpLoaderBase* nightstand = OpenCloseUp(kNightstandCloseUp);
    if (!nightstand)
        return;
    nightstand->DisableCatcher("CATCHER_CLICK_NOTE");
    if (!GetSceneBool(kBookmarkUsed, false))
        return;
    nightstand->HideObject("CH1-AntoinetteHouse-NightstandCU_close-door-patch_f", fade);
    nightstand->DisableCatcher("CATCHER_CLICK_BOOKMARK");
    nightstand->EnableCatcher("CATCHER_CLICK_NOTE");
    nightstand->HideObject("OPEN_DOOR_VAO", 0.0f);
}

namespace {

// The diary's steps in the order they unlock one another: each one's catcher and the key its doing sets.
struct DiaryStep {
    const char* catcher;
    const char16_t* doneKey;
};
constexpr DiaryStep kDiarySteps[] = {{"CATCHER_CLICK_TAKE_PANCIL", antoinette::kPencilTaken},
                                     {"CATCHER_CLICK_COMIX", antoinette::kComicRead},
                                     {"CATCHER_CLICK_DIARY", antoinette::kDiaryRead},
                                     {"CATCHER_CLICK_ROSARY", antoinette::kRosaryTaken}};

} // namespace

bool CH1_AntoinetteHouse::FindCloseUpStep(int objective, const std::string& closeUpId, FPoint& point) const
{
    const CloseUpLoaderBase* diary = OpenCloseUp(kDiaryCloseUp);
    if (objective != antoinette::kDiaryObjective || closeUpId != kDiaryCloseUp || !diary)
        return false;
    for (const DiaryStep& step : kDiarySteps) {
        if (GetSceneBool(step.doneKey, false))
            continue;
        const BaseGameObj* catcher = diary->FindObject(step.catcher);
        if (!catcher)
            return false;
        point = {catcher->x, catcher->y};
        return true;
    }
    return false;
}

// The diary's steps unlock one another: the pencil, the comic, the diary page, the rosary.
void CH1_AntoinetteHouse::ApplyDiaryState(float fade)
{
    using namespace antoinette;
    CloseUpLoaderBase* diary = OpenCloseUp(kDiaryCloseUp);
    if (!diary)
        return;
    for (const char* catcher : {"CATCHER_CLICK_COMIX", "CATCHER_CLICK_DIARY", "CATCHER_CLICK_ROSARY"})
        diary->DisableCatcher(catcher);
    if (GetSceneBool(kPencilTaken, false)) {
        diary->DisableCatcher("CATCHER_CLICK_TAKE_PANCIL");
        diary->EnableCatcher("CATCHER_CLICK_COMIX");
        diary->HideObject("CH2-PENCIL", fade);
    }
    if (GetSceneBool(kComicRead, false)) {
        diary->HideObject("CH1-AntoinetteHouse-DiaryCU_comix-patch_f", fade);
        diary->DisableCatcher("CATCHER_CLICK_COMIX");
        diary->EnableCatcher("CATCHER_CLICK_DIARY");
    }
    if (GetSceneBool(kDiaryRead, false)) {
        for (const char* page : {"CH1-AntoinetteHouse-DiaryCU_first-page_f", "TEXT_BOX1", "TEXT_BOX2"})
            diary->HideObject(page, fade);
        diary->DisableCatcher("CATCHER_CLICK_DIARY");
        diary->EnableCatcher("CATCHER_CLICK_ROSARY");
        diary->HideObject("CH1-AntoinetteHouse-DiaryCU_text-patch_f", fade);
    }
}

} // namespace Zuvo
