// The mini-games' generator: the same seed deals the same sequence, the state wraps at 2^32, a draw
// is the state's low 15 bits and a quarter its top two of them.

#include "minigames/common/MiniGameRandom.h"

#include <gtest/gtest.h>

#include <vector>

namespace mini_game_random_test {

namespace {

using Zuvo::DrawMiniGameQuarter;
using Zuvo::DrawMiniGameRandom;
using Zuvo::GetMiniGameRandomState;
using Zuvo::SeedMiniGameRandom;

TEST(MiniGameRandomTest, ASeedDealsItsOwnSequence)
{
    SeedMiniGameRandom(10);
    const std::vector<int> expected{28641, 18380, 24763, 24286, 14501, 4544};
    std::vector<int> drawn;
    for (size_t i = 0; i < expected.size(); ++i)
        drawn.push_back(DrawMiniGameRandom());
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(GetMiniGameRandomState(), 424841664u) << "the whole state, not only the draw, moves on";

    SeedMiniGameRandom(10);
    EXPECT_EQ(DrawMiniGameRandom(), 28641) << "seeding again starts the sequence again";
}

TEST(MiniGameRandomTest, TheStateWrapsAtTwoToThe32)
{
    SeedMiniGameRandom(0xffffffffu);
    EXPECT_EQ(DrawMiniGameRandom(), 3410);
    EXPECT_EQ(GetMiniGameRandomState(), 1012239698u);
}

TEST(MiniGameRandomTest, AQuarterIsTheTopTwoBitsOfTheDraw)
{
    // Draws 28641, 18380, 24763, 24286, 14501, 4544 from seed 10.
    SeedMiniGameRandom(10);
    std::vector<int> quarters;
    for (int i = 0; i < 6; ++i)
        quarters.push_back(DrawMiniGameQuarter());
    EXPECT_EQ(quarters, (std::vector<int>{3, 2, 3, 2, 1, 0}));
}

} // namespace

} // namespace mini_game_random_test
