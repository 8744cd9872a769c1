/*
 * Runs the swaying captain's cabin. Each load starts its ambient loop and dust, builds an animator
 * for each of the two painted heads, and parks the side head off screen after recording both
 * heads' positions. The background is enlarged and then rotated each tick on a cosine of the game
 * clock. Taking the ribbon inside the notes close-up closes that close-up. The letter animation's
 * special marker fades a covering picture, and its end hides the letter and patent animations and
 * restores the front head's alpha.
 */
#include "locations/chapter1/CH1_CaptainRoom.h"

#include "app/ProfileVariables.h"
#include "hud/monologue/CharactersEmotionVoice.h"
#include "locations/chapter1/CH1_CaptainRoomKeys.h"
#include "locations/chapter1/LocationDust.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

#include <cmath>
#include <numbers>

namespace Zuvo {
namespace {

constexpr char16_t kCaptainRoomAmbient[] = u"Res/Sounds/Music/ambients_ch1/captain.ogg";
// The GUI layer that both head animators are rendered on.
constexpr int kCaptainRoomSceneGui = 0;
// The side head waits off the screen until it speaks.
constexpr float kOffScreen = -1000.0f;
// Width and height are each multiplied by this factor once per load.
constexpr float kBackgroundScale = 1.2f;
// The room sways 2 degrees either way, once in 10 s.
constexpr double kSwayDegrees = 2.0;
// A frequency in hertz: 0.1 gives one full sway every 10 s of game clock.
constexpr double kSwayFrequency = 0.1;

// The parts of one painted head as the description names them; a part the head lacks is null.
struct HeadParts {
    const char* head;
    // Up to three open-mouth frames and two brow frames; a null entry is skipped.
    const char* mouths[3];
    const char* brows[2];
    const char* pupils;
    const char* pupilsBase;
    const char* closedEyes;
};

constexpr HeadParts kFrontParts{
    CH1_CaptainRoom::kFrontHead,
    {"CH1-CaptainRoom_head-front-mouth-1-open_f", "CH1-CaptainRoom_head-front-mouth-2-open_f",
     "CH1-CaptainRoom_head-front-mouth-3-open_f"},
    {"CH1-CaptainRoom_head-front-brows-frown_f", "CH1-CaptainRoom_head-front-brows-up_f"},
    "CH1-CaptainRoom_head-front-pupins_f",
    "CH1-CaptainRoom_head-front-basis-for-pupins_f",
    "CH1-CaptainRoom_head-front-eyes-closed_f",
};

// The side head has one brow frame and no pupils, so those entries are null and MakeVoice skips
// them.
constexpr HeadParts kSideParts{
    CH1_CaptainRoom::kSideHead,
    {"CH1-CaptainRoom_head-side-mouth-1-open_f", "CH1-CaptainRoom_head-side-mouth-2-open_f",
     "CH1-CaptainRoom_head-side-mouth-3-open_f"},
    {"CH1-CaptainRoom_head-side-brows-frown_f", nullptr},
    nullptr,
    nullptr,
    "CH1-CaptainRoom_head-side-eyes-closed_f",
};

// An animator for the head, its parts handed over in the order it takes them. The head turns about
// the middle of its lower edge, as a neck would turn it.
CharactersEmotionVoice* MakeVoice(CH1_CaptainRoom& scene, const HeadParts& parts)
{
    // The animator is added to the scene even when the head is missing, in which case it is
    // returned with no parts attached.
    auto* voice = new CharactersEmotionVoice(&scene);
    scene.AddToRender(voice, kCaptainRoomSceneGui);
    BaseGameObj* head = scene.FindObject(parts.head);
    if (!head)
        return voice;
    voice->head = head;
    // Turns off centre rotation so the head turns about its own pivot point.
    head->rotateAboutCentre = false;
    head->pivotX = 0.0f;
    head->pivotY = 1.0f;
    // Null ids and parts absent from the scene both give null, so each part is attached only when
    // found.
    const auto part = [&scene](const char* id) { return id ? scene.FindObject(id) : nullptr; };
    for (const char* id : parts.mouths)
        if (BaseGameObj* mouth = part(id))
            voice->AddMouthFrame(mouth);
    for (const char* id : parts.brows)
        if (BaseGameObj* brow = part(id))
            voice->AddBrowFrame(brow);
    if (BaseGameObj* pupils = part(parts.pupils))
        voice->SetPupils(pupils);
    if (BaseGameObj* whites = part(parts.pupilsBase))
        voice->SetPupilsBase(whites);
    if (BaseGameObj* closedEyes = part(parts.closedEyes))
        voice->SetClosedEyes(closedEyes);
    return voice;
}

} // namespace

CH1_CaptainRoom::CH1_CaptainRoom(ZuvoAppBase* app, std::string backScene) : KeySceneBase(app, std::move(backScene), true)
{
}

void CH1_CaptainRoom::OnSceneLoaded()
{
    using namespace cabin;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kCaptainRoomAmbient, true);
    AddLocationDust(*this);
    // Both heads' positions are recorded before the side head is moved off screen, so its
    // described place is kept.
    if (const BaseGameObj* front = FindObject(kFrontHead)) {
        frontHeadX_ = front->x;
        frontHeadY_ = front->y;
    }
    if (const BaseGameObj* side = FindObject(kSideHead)) {
        sideHeadX_ = side->x;
        sideHeadY_ = side->y;
    }
    frontVoice_ = MakeVoice(*this, kFrontParts);
    // Built before the side head moves, though MakeVoice only looks up parts and does not depend
    // on their positions.
    sideVoice_ = MakeVoice(*this, kSideParts);
    if (BaseGameObj* side = FindObject(kSideHead))
        side->SetPos(kOffScreen, kOffScreen);
    if (BaseGameObj* background = FindObject(kBackground))
        background->SetSize(background->width * kBackgroundScale, background->height * kBackgroundScale);

    // Applies the captain's current state with no fade, then the smell state, before any
    // first-visit talk starts.
    ApplyCaptainState(0.0f);
    ApplySmellState();
    // The three-line talk starts only while the captain's step is the first visit.
    if (CaptainStep() == kFirstVisit)
        StartTalk(kFirstTalk, {u"TT_C1_CAPITAN_ROOM_CAP_1", u"TT_C1_CAPITAN_ROOM_CAP_2", u"TT_C1_CAPITAN_ROOM_CAP_3"});
}

void CH1_CaptainRoom::OnTick(double gameClock)
{
    KeySceneBase::OnTick(gameClock);
    // For example, at game clock 0 s the angle is 2°, at 2.5 s it is 0°, and at 5 s it is -2°.
    if (BaseGameObj* background = FindObject(kBackground))
        background->SetRotation(
            static_cast<float>(kSwayDegrees * std::cos(2.0 * std::numbers::pi * kSwayFrequency * gameClock)));
}

void CH1_CaptainRoom::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace cabin;
    // Only taking the ribbon while the notes close-up is open closes it; taking the ribbon
    // anywhere else does nothing here.
    if (item == kRibbon && GetOpenCloseUpId() == kNotesCloseUp)
        CloseUpLoaderBase::Close(GetCurrentCloseUp());
}

void CH1_CaptainRoom::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker*, int markerId, int)
{
    // Only the special marker of the first letter animation is handled here.
    if (markerId != VertexAnimObj::kSpecialMarkerId || GetObjectId(animation) != "CAPTAIN_LETER1_VAO")
        return;
    // The letter is in his hand: the cover of the pose change goes.
    if (BaseGameObj* cover = FindObject("CH1-CaptainRoom_zapl1_f"))
        cover->FadeTo(0, 0.0f, 0);
}

void CH1_CaptainRoom::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace cabin;
    if (GetObjectId(animation) != "CAPTAIN_LETER1_VAO")
        return;
    // Both animations are hidden when the letter animation ends.
    HideObject("CAPTAIN_LETER1_VAO", 0.0f, 0.0f);
    HideObject("CAPTAIN_PATENT1_VAO", 0.0f, 0.0f);
    // Keeps the head's colour and sets only its alpha back to 255.
    if (BaseGameObj* front = FindObject(kFrontHead))
        front->SetColor(front->color.red, front->color.green, front->color.blue, 255);
    // On the first visit, the idle animation gives way to the letter animation.
    if (CaptainStep() == kFirstVisit) {
        HideObject("CAPTAIN_IDLE_VAO", 0.0f, 0.0f);
        ShowObject("CAPTAIN_LETER_VAO", 0.0f, 0.0f);
    }
}

} // namespace Zuvo
