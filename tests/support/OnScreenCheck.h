#pragma once
// Whether a player can see, and so click, an object, judged by the pixels of the screen: the frame
// is drawn as it stands (no game time passes, nothing is shown), once more with the object left out,
// and the two are compared inside the object's screen rectangle.
//
// An object is seen when leaving it out changes a pixel of its rectangle. When it changes none, the
// objects drawn above it (later in its scene's drawing order) are left out as well: if the object
// then changes pixels, it draws a picture that what lies above it covers entirely, and cannot be
// clicked. If it still changes none, it draws nothing there: a zone (a click catcher, a teleport, an
// invisible hot spot). A zone stands for what the pictures of its own layer group show there (a
// character's movie, a smell's particles, an item's own picture); it is clicked where nothing in front
// of it hides it: what is drawn above it from other layer groups (the heads-up display and the GUI
// layers over the scene) and from the veil of a close-up opened above it on must not be opaque at
// the point clicked. It is opaque there when the point looks the same (within kSeeThroughChange in
// every channel) with everything of the scene under it left out; a veil or a haze lets what lies
// under it show. An open close-up's picture, or a heads-up panel, over a scene zone hides it.

#include <string>

namespace Zuvo {
class BaseGameObj;
} // namespace Zuvo

namespace testsupport {

class GameHarness;

class OnScreenCheck {
public:
    // A change of a channel (0 to 255) up to this at a zone's click point, when what lies under the
    // pictures in front of the zone is left out, is rounding: those pictures are opaque there.
    static constexpr int kSeeThroughChange = 8;

    explicit OnScreenCheck(GameHarness& harness) : harness_(harness) {}

    // Empty when leaving the object out changes the pixels of its rectangle; else what was found.
    std::string Seen(Zuvo::BaseGameObj& object);
    // Empty when a click at the screen point reaches an object the player sees there: the object is
    // seen, or it is a zone and nothing seen is drawn above it at the point; else why not.
    std::string Clickable(Zuvo::BaseGameObj& object, int x, int y);
    // The same for a point away from the object's centre: a picture must be seen at the point itself,
    // leaving it out changing the pixels around it.
    std::string ClickableAt(Zuvo::BaseGameObj& object, int x, int y);
    // Empty when the object is a picture seen at the screen point itself: leaving it out changes the
    // pixels around it (what stands at a place: the door over its doorway, the figure a pointer
    // points at); else what was found.
    std::string SeenAt(Zuvo::BaseGameObj& object, int x, int y);

private:
    struct Verdict {
        enum class Kind { Seen, DrawsNothing, NotSeen } kind;
        // Why it is not seen, or what it draws nothing in.
        std::string why;
    };
    Verdict Judge(Zuvo::BaseGameObj& object);
    // For a zone: empty when nothing seen stands in front of it at the point.
    std::string ZoneClickable(Zuvo::BaseGameObj& zone, int x, int y);
    // For an object seen in its rectangle: empty when leaving it out changes the pixels around the point.
    std::string SeenAroundPoint(Zuvo::BaseGameObj& object, int x, int y);

    GameHarness& harness_;
};

} // namespace testsupport
