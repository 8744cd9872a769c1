#pragma once
// The image records of an image-sequence player, the map from image id to record, and the order in
// which the player shows them, parsed from a short text: record indices or image ids separated by
// commas, with ranges ("0-3", "IMG_01-IMG_04", "4-0") and repeats ("5^2").

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Zuvo {

// The frame times of image players and animated sprites count hundredths of a second.
constexpr float kSecondsPerFrameUnit = 0.01f;

class ImagePlayerData {
public:
    struct Record {
        std::u16string imageId;
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        int32_t layer = 0;
        int32_t depthKey = 0;
    };

    // Takes each item of a sequence text once the text has been split, repeated and expanded.
    class AddAnimationListener {
    public:
        virtual ~AddAnimationListener() = default;
        virtual void AddItem(ImagePlayerData& data, const std::u16string& item) = 0;
        // True when the text lists record indices: the parts of a range are then read as numbers
        // alone, not compared as ids.
        virtual bool ListsIndices() const = 0;
    };

    // A decimal record index; anything else, and an index without a record, adds nothing.
    class AddAnimationByIndexListener : public AddAnimationListener {
    public:
        void AddItem(ImagePlayerData& data, const std::u16string& item) override;
        bool ListsIndices() const override { return true; }
    };

    // An image id; an id without a record adds nothing.
    class AddAnimationByIdListener : public AddAnimationListener {
    public:
        void AddItem(ImagePlayerData& data, const std::u16string& item) override;
        bool ListsIndices() const override { return false; }
    };

    // Stands in the text for a minus that belongs to an id ("A%-1" names the id "A-1").
    static constexpr char16_t kEscapedMinus = u'\x40';
    // A range or a repeat that would give more entries than this is refused with a log line, and so
    // is a range number of more digits than kMaxNumberDigits: no real sequence comes near them.
    static constexpr int kMaxExpansion = 10000;
    static constexpr int kMaxNumberDigits = 9;

    // Empties the sequence; appends a record unless the id has one already (its first record stays).
    void AddRecord(const Record& record);
    // Replaces the sequence with the one the text gives; a malformed range or repeat adds nothing and
    // is logged.
    void ParseAnimation(const std::u16string& text, AddAnimationListener& listener);
    // The record index, or -1 when the id has none.
    int FindRecord(const std::u16string& id) const;

    std::vector<Record> records;
    std::map<std::u16string, int> indexById;
    // Record indices in the order of play.
    std::vector<int> sequence;

private:
    void ParseItem(const std::u16string& item, AddAnimationListener& listener);
    // False when the item is no repeat ("text^digits"); true when it was handled as one.
    bool ParseRepeat(const std::u16string& item, AddAnimationListener& listener);
    void ParseRange(const std::u16string& item, const std::vector<std::u16string>& parts,
                    AddAnimationListener& listener);
};

} // namespace Zuvo
