/*
 * Checks the intrusive list that KList keeps of every live Listed object. Each object links itself
 * in its constructor and unlinks itself in its destructor. The list is one shared instance, so
 * each test leaves it empty for the next. The tests remove objects from the oldest, newest and
 * middle positions, and from inside a forEach walk.
 */
#include "app/KObjectBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class Listed : public KObjectListable {
public:
    // Linking appends at the newest end, so walks run in creation order from oldest to newest.
    explicit Listed(int id) : id(id) { KList<Listed>::instance().link(this); }
    ~Listed() override { KList<Listed>::instance().unlink(this); }
    int id;
};

std::vector<int> Walk()
{
    std::vector<int> ids;
    KList<Listed>::instance().forEach([&](Listed* l) { ids.push_back(l->id); });
    return ids;
}

} // namespace

TEST(KListTest, KeepsCreationOrderAndSurvivesRemovalAtEitherEnd)
{
    auto& list = KList<Listed>::instance();
    ASSERT_EQ(list.count(), 0);
    auto a = std::make_unique<Listed>(1);
    auto b = std::make_unique<Listed>(2);
    auto c = std::make_unique<Listed>(3);
    auto d = std::make_unique<Listed>(4);
    EXPECT_EQ(Walk(), (std::vector<int>{1, 2, 3, 4}));

    d.reset(); // the newest
    EXPECT_EQ(Walk(), (std::vector<int>{1, 2, 3}));
    // Removing the newest object moves the newest end back to the one created before it.
    EXPECT_EQ(list.newest(), c.get());
    a.reset(); // the oldest
    EXPECT_EQ(Walk(), (std::vector<int>{2, 3}));
    EXPECT_EQ(list.oldest(), b.get());
    auto e = std::make_unique<Listed>(5);
    b.reset();
    EXPECT_EQ(Walk(), (std::vector<int>{3, 5}));
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(KList<Listed>::newerThan(c.get()), e.get());
    // With a and b gone, c is the oldest object, so nothing is older than it.
    EXPECT_EQ(c->olderInList(), nullptr);

    c.reset();
    e.reset();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.oldest(), nullptr);
    EXPECT_EQ(list.newest(), nullptr);
}

TEST(KListTest, OnlyObjectAndAMiddleObjectUnlinkCleanly)
{
    auto& list = KList<Listed>::instance();
    {
        Listed only(1);
        EXPECT_EQ(list.oldest(), &only);
        EXPECT_EQ(list.newest(), &only);
    }
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.oldest(), nullptr);
    EXPECT_EQ(list.newest(), nullptr);

    Listed a(1);
    auto b = std::make_unique<Listed>(2);
    Listed c(3);
    // Unlinking b from the middle joins a and c directly in both directions.
    b.reset();
    EXPECT_EQ(a.newerInList(), &c);
    EXPECT_EQ(c.olderInList(), &a);
    EXPECT_EQ(Walk(), (std::vector<int>{1, 3}));
}

TEST(KListTest, AWalkMayDestroyTheObjectItVisits)
{
    std::vector<Listed*> objects;
    for (int i = 1; i <= 3; ++i)
        objects.push_back(new Listed(i));
    std::vector<int> seen;
    // The walk still reaches objects 2 and 3 after the callback deletes the object it is visiting.
    KList<Listed>::instance().forEach([&](Listed* l) {
        seen.push_back(l->id);
        delete l;
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(KList<Listed>::instance().count(), 0);
}
