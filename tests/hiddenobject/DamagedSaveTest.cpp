// A hidden-object scene loaded from a damaged save: each row stores a list generation that play never
// writes and loads the scene over it. The objects' own values tell which list is live: it is restored
// as it was, or a new list is drawn where none ever was, so that the list can still be completed.

#include "tests/hiddenobject/HiddenSceneFixture.h"
#include "tests/support/DamagedValueTable.h"

#include <string>
#include <vector>

namespace {

using hotest::Item;
using Zuvo::HidenSceneBase;

constexpr char16_t kGenerationKey[] = u"state_no_object_name";

// One scene of the fixture, built and loaded inside a row instead of by the test runner.
class Searched : public testsupport::RowFixture<hotest::HiddenSceneFixture> {
public:
    using HiddenSceneFixture::Click;
    using HiddenSceneFixture::Load;
    using HiddenSceneFixture::PlainList;
    using HiddenSceneFixture::RowTexts;
    using HiddenSceneFixture::Run;
    using HiddenSceneFixture::SceneInt;
};

using testsupport::DamagedValue;

// A list drawn and two of its objects found, then the generation damaged: the same list comes back,
// its finds struck, and the rest can still be found to the end.
void LiveListIsRestored(const DamagedValue& row)
{
    Searched searched;
    searched.Load(Searched::PlainList());
    searched.Click(Item(1));
    searched.Click(Item(2));
    searched.Run(1.5f);
    const std::vector<std::u16string> rows = searched.RowTexts();

    Zuvo::SetSceneInt(row.key, row.value);
    HidenSceneBase& again = searched.Load(Searched::PlainList());
    EXPECT_EQ(searched.RowTexts(), rows);
    EXPECT_EQ(Searched::SceneInt(row.key), 1);
    EXPECT_EQ(again.GetActiveObjects().size(), Searched::PlainList().size() - 2);
    for (const std::string& id : Searched::PlainList())
        if (id != Item(1) && id != Item(2))
            searched.Click(id);
    searched.Run(1.5f);
    EXPECT_EQ(Searched::SceneInt(u"complete_no_object_name"), 1);
}

// A generation that claims a list where no object was ever listed: a list is drawn.
void ListIsDrawn(const DamagedValue& row)
{
    Searched searched;
    Zuvo::SetSceneInt(row.key, row.value);
    HidenSceneBase& ho = searched.Load(Searched::PlainList());
    EXPECT_EQ(searched.RowTexts()[0], u"Prize");
    EXPECT_EQ(ho.GetActiveObjects().size(), Searched::PlainList().size());
    EXPECT_EQ(Searched::SceneInt(row.key), 1);
}

const DamagedValue kRows[] = {
    {"GenerationPastTheLiveList", hotest::kSceneKey, kGenerationKey, 7,
     "the live list is restored and can be completed", LiveListIsRestored},
    {"GenerationNegative", hotest::kSceneKey, kGenerationKey, -3, "the live list is restored and can be completed",
     LiveListIsRestored},
    {"GenerationOfAListNeverDrawn", hotest::kSceneKey, kGenerationKey, 5, "a list is drawn", ListIsDrawn},
};

DAMAGED_VALUE_TABLE(DamagedHiddenObjectSaveTest, TheListCanStillBeCompleted, kRows);

} // namespace
