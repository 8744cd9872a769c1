// The scene graph's path finder over the base edges and transitions of a fresh profile, with the
// forward ways that scenes open, and its answers where no way exists.

#include "hud/hints/HintGraph.h"
#include "platform/MessageBoxService.h"
#include "resources/Profile.h"

#include <gtest/gtest.h>

namespace {

using Zuvo::FPoint;

class HintGraphTest : public ::testing::Test {
protected:
    HintGraphTest()
    {
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::Profile::GetInstance()->SetCurrentSlot(0);
        // What every game-scene construction does.
        Zuvo::BuildHintGraphTransitions();
        Zuvo::BuildHintGraphEdges();
        platform::MessageBoxService::clearRecorded();
    }
    ~HintGraphTest() override { Zuvo::Profile::GetInstance()->Clear(); }
};

struct PathCase {
    const char16_t* from;
    const char16_t* to;
    // Edges a scene opened before the search, both ways.
    std::vector<std::pair<const char16_t*, const char16_t*>> opened;
    bool found;
    FPoint point;
    int cursor;
};

TEST_F(HintGraphTest, ShortestWaysOverOpenEdgesGiveTheFirstStepsClickPointAndCursor)
{
    const PathCase cases[] = {
        // Out of the room the way back leads through the house to the street.
        {u"CH1-ValerieRoomNew", u"CH1-StreetNew", {}, true, {750.0f, 670.0f}, 2},
        // The street's forward way to the square is still closed.
        {u"CH1-ValerieHouseNew", u"CH1-FairSquareNew", {}, false, {-1.0f, -1.0f}, -1},
        {u"CH1-StreetNew", u"CH1-ValerieHouseNew", {}, false, {-1.0f, -1.0f}, -1},
        {u"CH1-StreetNew", u"CH1-ValerieHouseNew", {{u"CH1-StreetNew", u"CH1-ValerieHouseNew"}}, true, {549.65f, 365.0f}, 8},
        // Once the street opens to the square, the house reaches it through the street.
        {u"CH1-ValerieHouseNew", u"CH1-FairSquareNew", {{u"CH1-StreetNew", u"CH1-FairSquareNew"}}, true, {750.0f, 670.0f}, 2},
        // Two steps forward: the first step's transition counts, not the last one's.
        {u"CH1-StreetNew", u"CH1-CraftQuarter2-New", {{u"CH1-StreetNew", u"CH1-FairSquareNew"}}, true, {851.76f, 326.0f}, 9},
        {u"CH1-Street-HurdyGyrdyMG", u"CH1-StreetNew", {}, true, {750.0f, 670.0f}, 2},
        {u"CE-NewtonTomb", u"CE-EntranceLondon", {}, true, {750.0f, 670.0f}, 2},
        // A one-way transition without a way back keeps its own point.
        {u"CH3-Island", u"CH3-Island-DoorMG", {}, true, {930.82f, 232.0f}, 8},
        {u"CH3-GirlsHouse", u"CH3-Lake", {}, true, {647.53f, 312.0f}, 8},
        // No base edge leads to the mixing device, and a scene the graph does not know is never reached.
        {u"CH1-StreetNew", u"TOLVAREN-BOX", {}, false, {-1.0f, -1.0f}, -1},
        {u"CH1-StreetNew", u"NO-SUCH-SCENE", {}, false, {-1.0f, -1.0f}, -1},
        // From a scene to itself with an open way out: false, without a message.
        {u"CH1-StreetNew", u"CH1-StreetNew", {}, false, {-1.0f, -1.0f}, -1},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(std::string(c.from, c.from + std::char_traits<char16_t>::length(c.from)) + " -> " +
                     std::string(c.to, c.to + std::char_traits<char16_t>::length(c.to)));
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::BuildHintGraphTransitions();
        Zuvo::BuildHintGraphEdges();
        for (const auto& [a, b] : c.opened)
            Zuvo::OpenHintGraphEdgeBothWays(a, b);
        FPoint point{-1.0f, -1.0f};
        int cursor = -1;
        EXPECT_EQ(Zuvo::FindHintPath(c.from, c.to, point, cursor), c.found);
        EXPECT_FLOAT_EQ(point.x, c.point.x);
        EXPECT_FLOAT_EQ(point.y, c.point.y);
        EXPECT_EQ(cursor, c.cursor);
    }
    EXPECT_TRUE(platform::MessageBoxService::recorded().empty());
}

TEST_F(HintGraphTest, AClosedBaseEdgeOpensAgainAtTheNextSceneConstruction)
{
    FPoint point;
    int cursor = 0;
    ASSERT_TRUE(Zuvo::FindHintPath(u"CH1-CraftQuarterNew", u"CH1-FairSquareNew", point, cursor));
    Zuvo::CloseHintGraphEdge(u"CH1-CraftQuarterNew", u"CH1-FairSquareNew");
    EXPECT_FALSE(Zuvo::IsHintGraphEdgeOpen(u"CH1-CraftQuarterNew", u"CH1-FairSquareNew"));
    EXPECT_FALSE(Zuvo::FindHintPath(u"CH1-CraftQuarterNew", u"CH1-FairSquareNew", point, cursor));
    Zuvo::BuildHintGraphTransitions();
    Zuvo::BuildHintGraphEdges();
    EXPECT_TRUE(Zuvo::FindHintPath(u"CH1-CraftQuarterNew", u"CH1-FairSquareNew", point, cursor));
    EXPECT_FLOAT_EQ(point.x, 750.0f);
    EXPECT_EQ(cursor, 2);
}

TEST_F(HintGraphTest, OfTwoEquallyShortWaysTheOneThroughTheEarlierSceneKeyWins)
{
    Zuvo::Profile::GetInstance()->Clear();
    // Two ways of two steps from A to D: through B and through C; B comes first in key order.
    Zuvo::OpenHintGraphEdge(u"CH1-Port", u"CH1-Ship");
    Zuvo::OpenHintGraphEdge(u"CH1-Port", u"CH1-JacomoWorkshop");
    Zuvo::OpenHintGraphEdge(u"CH1-Ship", u"CH1-CargoHold");
    Zuvo::OpenHintGraphEdge(u"CH1-JacomoWorkshop", u"CH1-CargoHold");
    Zuvo::SetHintGraphTransition(u"CH1-Port", u"CH1-Ship", 8, 1.0f, 1.0f);
    Zuvo::SetHintGraphTransition(u"CH1-Port", u"CH1-JacomoWorkshop", 9, 2.0f, 2.0f);
    FPoint point;
    int cursor = 0;
    ASSERT_TRUE(Zuvo::FindHintPath(u"CH1-Port", u"CH1-CargoHold", point, cursor));
    EXPECT_EQ(cursor, 9) << "\"CH1-JacomoWorkshop\" sorts before \"CH1-Ship\"";
    EXPECT_FLOAT_EQ(point.x, 2.0f);
}

TEST_F(HintGraphTest, ASearchFromALockedSceneToItselfIsReportedAsAFault)
{
    Zuvo::Profile::GetInstance()->Clear();
    FPoint point{-1.0f, -1.0f};
    int cursor = -1;
    EXPECT_FALSE(Zuvo::FindHintPath(u"CH1-StreetNew", u"CH1-StreetNew", point, cursor));
    EXPECT_FLOAT_EQ(point.x, -1.0f);
    const auto boxes = platform::MessageBoxService::recorded();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "error");
    EXPECT_EQ(boxes[0].text, "bug in hint system graph path finder");
}

} // namespace
