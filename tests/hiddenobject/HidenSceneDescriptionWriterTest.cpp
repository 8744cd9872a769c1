// The element a hidden-object scene writes for an object of its description: a pick-up object comes
// back from the scene loader as it was written; every other kind is the game scene's, which writes
// no element of its own.

#include "resources/XMLWriter.h"
#include "resources/XmlAttributes.h"
#include "scene/ObjectDescription.h"
#include "scene/XmlScene.h"
#include "tests/hiddenobject/HiddenSceneFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Zuvo::ObjectDescription;

class HidenSceneDescriptionWriterTest : public hotest::HiddenSceneFixture {
protected:
    // The records read back from what the writer wrote inside "SceneContent".
    static std::vector<ObjectDescription> ReadBack(Zuvo::XMLWriter& writer)
    {
        std::string bytes;
        EXPECT_TRUE(writer.CloseToBytes(bytes));
        TiXmlDocument document;
        EXPECT_TRUE(Zuvo::ParseXmlDocument(document, bytes, TIXML_ENCODING_UTF8)) << bytes;
        std::vector<ObjectDescription> records;
        Zuvo::XmlScene::ReadSceneDocument(document, records);
        return records;
    }
};

TEST_F(HidenSceneDescriptionWriterTest, APickUpObjectIsReadBackAsItWasWritten)
{
    const auto ho = std::make_unique<Zuvo::HidenSceneBase>(app.get(), hotest::kBackScene);
    ObjectDescription key;
    key.type = "PickUpObj";
    key.id = "inv_TEST-KEY_o";
    key.image = "IMAGE_TEST-KEY";
    key.x = 120.5f;
    key.y = 240.25f;
    key.width = 64.0f;
    key.height = 32.0f;
    key.layer = 7;
    key.forcedBlockMouse = 1;
    key.take = true;
    key.hoIsInContainer = true;
    ObjectDescription picture = key;
    picture.type = "Picture";
    picture.id = "HO-Test_back_f";

    Zuvo::XMLWriter writer;
    writer.StartElement(u"SceneContent");
    EXPECT_TRUE(ho->WriteObjectDescription(writer, key.type, key));
    EXPECT_FALSE(ho->WriteObjectDescription(writer, picture.type, picture));
    const std::vector<ObjectDescription> records = ReadBack(writer);

    ASSERT_EQ(records.size(), 1u);
    const ObjectDescription& read = records.front();
    EXPECT_EQ(read.type, key.type);
    EXPECT_EQ(read.id, key.id);
    EXPECT_EQ(read.image, key.image);
    EXPECT_FLOAT_EQ(read.x, key.x);
    EXPECT_FLOAT_EQ(read.y, key.y);
    EXPECT_FLOAT_EQ(read.width, key.width);
    EXPECT_FLOAT_EQ(read.height, key.height);
    EXPECT_EQ(read.layer, key.layer);
    EXPECT_EQ(read.forcedBlockMouse, 1);
    EXPECT_TRUE(read.take);
    EXPECT_TRUE(read.hoIsInContainer);
    // Flags not set are not written, so they read back unset.
    EXPECT_FALSE(read.zoom);
    EXPECT_FALSE(read.hidden);
    EXPECT_FALSE(read.locked);
}

} // namespace
