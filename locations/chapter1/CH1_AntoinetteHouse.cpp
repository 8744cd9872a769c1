/*
 * Ties Antoinette's room to the scene's events. Loading rebuilds the room's look from its profile
 * keys and starts the video on the first visit. Opening a close-up refreshes that close-up and
 * shows a remark. Closing a close-up, or taking the candelabrum, writes keys and then rebuilds the
 * room. The end of the drawer animation finishes the bookmark step. The state lives in scene and
 * global profile keys, so each handler writes its keys first and then calls an Apply routine that
 * redraws from them.
 */
#include "locations/chapter1/CH1_AntoinetteHouse.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "hud/journal/JournalSystem.h"
#include "locations/chapter1/CH1_AntoinetteHouseKeys.h"
#include "locations/chapter1/LocationDust.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char kAntoinetteHouseDrawer[] = "OPEN_DOOR_VAO";
constexpr float kDrawerOpenFade = 0.5f;
constexpr int kPictureNote = 46;

} // namespace

CH1_AntoinetteHouse::CH1_AntoinetteHouse(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CH1_AntoinetteHouse::OpenCloseUp(const char* closeUpId) const
{
    // Comparison is by string value, so the close-up must be both open and the one asked for; any
    // other open close-up gives null.
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH1_AntoinetteHouse::OnSceneLoaded()
{
    using namespace antoinette;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kAmbient, true);
    // Zero fade sets each element at once instead of fading it in.
    ApplyRoomState(0.0f);
    ApplySmellState();
    AddLocationDust(*this);
    if (GetSceneBool(kFirstLoad, true)) {
        StartVideoCutScene();
        // The fair square empties as soon as the video has begun, even if it is left unfinished.
        SetGlobalBool(kFairSquareEmptied, true);
    }
}

void CH1_AntoinetteHouse::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kNightstandCloseUp) {
        ApplyNightstandState(0.0f);
        ShowWrongItemRemark(u"BB_CH1_ANTOINETTEHOUSE_NIGHTSTAND_OPEN", 0.0f);
    } else if (closeUpId == kDiaryCloseUp) {
        ApplyDiaryState(0.0f);
        ShowRemark(u"BB_CH1_ANTOINETTEHOUSE_DIARY_OPEN", 0.0f);
    } else if (closeUpId == kPictureCloseUp) {
        ShowWrongItemRemark(u"BB_CH1_ANTOINETTEHOUSE_PICTURE_OPEN", 0.0f);
    } else if (closeUpId == kFlowersCloseUp) {
        ShowRemark(u"BB_CH1_ANTOINETTEHOUSE_LETTER_OPEN_CU", 0.0f);
    }
}

void CH1_AntoinetteHouse::OnCloseUpClosed(const std::string& closeUpId)
{
    using namespace antoinette;
    if (closeUpId == kPictureCloseUp) {
        JournalSystem::AddNote(kPictureNote, this, true);
        SetSceneBool(kPictureSeen, true);
        SetGlobalBool(kGateHintSeen, true);
        CompleteHint(113);
        // This runs after kPictureSeen is set, so the room's picture catcher is switched off.
        ApplyRoomState(0.0f);
        SetGlobalInt(kPictureLook, 1);
    } else if (closeUpId == kDiaryCloseUp) {
        ApplyRoomState(0.0f);
    }
}

void CH1_AntoinetteHouse::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace antoinette;
    if (item != u"CH2-CANDELABRUM")
        return;
    SetSceneBool(kCandelabrumTaken, true);
    CompleteHint(117);
    ApplyRoomState(0.0f);
}

void CH1_AntoinetteHouse::OnVaoFinished(VertexAnimObj* animation)
{
    CloseUpLoaderBase* nightstand = OpenCloseUp(kNightstandCloseUp);
    // Only the drawer animation in the open nightstand counts; every other finished animation is
    // ignored.
    if (nightstand && animation == nightstand->FindVertexAnimObj(kAntoinetteHouseDrawer))
        DrawerOpened();
}

void CH1_AntoinetteHouse::DrawerOpened()
{
    // Gives back the input that using the bookmark blocked.
    ReleaseInput();
    if (CloseUpLoaderBase* nightstand = OpenCloseUp(kNightstandCloseUp))
        nightstand->HideObject(kAntoinetteHouseDrawer, 0.0f);
    ApplyNightstandState(kDrawerOpenFade);
    ApplyRoomState(0.0f);
}

} // namespace Zuvo
