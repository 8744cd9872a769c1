/*
 * Checks KTexturePool, which holds texture names keyed by a kind (target, format, width, height)
 * under a byte limit. take hands back a kept name of exactly that kind, or 0 when there is none.
 * give stores a name with its byte size and returns the names that no longer fit, which the caller
 * gets back. drain returns every kept name and leaves the pool empty.
 */
#include "render/TexturePool.h"

#include <gtest/gtest.h>

namespace {

constexpr KPooledTextureKind kSquare{1, 2, 64, 64};

TEST(TexturePool, ATextureIsTakenOnlyByItsOwnKindAndOnlyOnce)
{
    struct Case {
        const char* what;
        KPooledTextureKind asked;
    } const others[] = {
        {"another target", {9, 2, 64, 64}},
        {"another format", {1, 9, 64, 64}},
        {"another width", {1, 2, 128, 64}},
        {"another height", {1, 2, 64, 32}},
    };
    KTexturePool pool(1 << 20);
    EXPECT_EQ(pool.take(kSquare), 0u);
    // An empty vector means nothing was pushed out.
    EXPECT_TRUE(pool.give(kSquare, 7, 64 * 64 * 4).empty());
    for (const Case& other : others)
        EXPECT_EQ(pool.take(other.asked), 0u) << other.what;
    EXPECT_EQ(pool.bytes(), 64u * 64 * 4);
    EXPECT_EQ(pool.take(kSquare), 7u);
    EXPECT_EQ(pool.take(kSquare), 0u);
    EXPECT_EQ(pool.bytes(), 0u);
    // No name is no texture.
    EXPECT_TRUE(pool.give(kSquare, 0, 16).empty());
    EXPECT_EQ(pool.count(), 0u);
}

// Names of one kind come back last in, first out. The 32 x 32 entry is left behind, so one name
// and 100 bytes remain.
TEST(TexturePool, TheLatestOfAKindIsTakenFirst)
{
    KTexturePool pool(1 << 20);
    pool.give(kSquare, 1, 100);
    pool.give({1, 2, 32, 32}, 2, 100);
    pool.give(kSquare, 3, 100);
    EXPECT_EQ(pool.take(kSquare), 3u);
    EXPECT_EQ(pool.take(kSquare), 1u);
    EXPECT_EQ(pool.count(), 1u);
    EXPECT_EQ(pool.bytes(), 100u);
}

// Trace: 400 + 400 = 800. Adding 500 makes 1300, so the oldest (1) goes out, leaving 900. Adding
// 1000 makes 1900, so 2 and then 3 go out, leaving exactly 1000, which a limit of 1000 still
// allows.
TEST(TexturePool, PastTheLimitTheOldestAreHandedBackAndDrainingEmptiesIt)
{
    KTexturePool pool(1000);
    EXPECT_TRUE(pool.give(kSquare, 1, 400).empty());
    EXPECT_TRUE(pool.give(kSquare, 2, 400).empty());
    EXPECT_EQ(pool.give(kSquare, 3, 500), (std::vector<uint32_t>{1}));
    EXPECT_EQ(pool.bytes(), 900u);
    EXPECT_EQ(pool.give(kSquare, 4, 1000), (std::vector<uint32_t>{2, 3}));
    EXPECT_EQ(pool.bytes(), 1000u);
    // Alone over the limit: never kept.
    EXPECT_EQ(pool.give(kSquare, 5, 1001), (std::vector<uint32_t>{5}));
    EXPECT_EQ(pool.count(), 1u);
    EXPECT_EQ(pool.drain(), (std::vector<uint32_t>{4}));
    EXPECT_EQ(pool.count(), 0u);
    EXPECT_EQ(pool.bytes(), 0u);
    EXPECT_EQ(pool.take(kSquare), 0u);
}

} // namespace
