// The sequence texts of image-sequence players, read both as record indices and as image ids over a
// fixed set of records: the parse must return, and every entry it gives must name a record.

#include "app/TextTools.h"
#include "objects/ImagePlayerData.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void ParseAndCheck(const std::u16string& text, Zuvo::ImagePlayerData::AddAnimationListener& listener)
{
    static const char16_t* const kIds[] = {u"0", u"1", u"12", u"IMG_9", u"IMG_10", u"IMG_11",
                                           u"A-1", u"A-2", u"x", u"F1_a", u"F2_a", u"F3_a"};
    Zuvo::ImagePlayerData data;
    for (const char16_t* id : kIds)
        data.AddRecord({id, 0, 0, 1, 1, 0, 0});
    data.ParseAnimation(text, listener);
    for (int index : data.sequence)
        if (index < 0 || index >= static_cast<int>(data.records.size()))
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::u16string text = Zuvo::WidenString(std::string(reinterpret_cast<const char*>(data), size));
    Zuvo::ImagePlayerData::AddAnimationByIndexListener byIndex;
    Zuvo::ImagePlayerData::AddAnimationByIdListener byId;
    ParseAndCheck(text, byIndex);
    ParseAndCheck(text, byId);
    return 0;
}
