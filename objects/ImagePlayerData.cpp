/*
 * Parses a sequence text in stages. ParseAnimation turns "%-" into kEscapedMinus, drops blanks and
 * splits on commas. ParseItem tries a repeat first, then splits on "-" into a range or passes a
 * single item through, and ParseRange expands the numbers between neighbouring parts. Each final
 * item goes to the listener, which resolves it to a record index and appends it to the sequence,
 * so the listener passed in decides whether the text names indices or ids.
 */
#include "objects/ImagePlayerData.h"

#include "app/Log.h"
#include "app/TextTools.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace Zuvo {

namespace {

using View = std::u16string_view;

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool AllDigits(View text)
{
    // An empty view is not all digits, so "5^" is not read as a repeat.
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

size_t LeadingDigits(View text)
{
    size_t count = 0;
    while (count < text.size() && IsDigit(text[count]))
        ++count;
    return count;
}

// A run of decimal digits as a number, 0 for none; nothing when it has too many significant digits.
std::optional<int> DigitsValue(View digits)
{
    // Leading zeros are skipped before digits are counted, so "0007" is 7 and an all-zero run of
    // any length is 0.
    const size_t first = digits.find_first_not_of(u'0');
    if (first == View::npos)
        return 0;
    // Nine significant digits at most keep the value within int; 999999999 fits.
    if (digits.size() - first > static_cast<size_t>(ImagePlayerData::kMaxNumberDigits))
        return std::nullopt;
    int value = 0;
    for (char16_t c : digits.substr(first))
        value = value * 10 + (c - u'0');
    return value;
}

// The item as it was written, for log lines.
std::string Written(View item)
{
    std::u16string text;
    for (char16_t c : item) {
        if (c == ImagePlayerData::kEscapedMinus)
            text += u"%-";
        else
            text += c;
    }
    return NarrowString(text);
}

void LogSkipped(const char* what, View item, const std::string& reason)
{
    logMessage("Zuvo::ImagePlayerData::ParseAnimation: WARNING : %s [%s] skipped: %s.", what, Written(item).c_str(),
               reason.c_str());
}

const std::string kTooLong = "more than " + std::to_string(ImagePlayerData::kMaxExpansion) + " entries";
const std::string kNumberTooLarge = "a number of more than " + std::to_string(ImagePlayerData::kMaxNumberDigits) + " digits";

// Two neighbouring parts of a range: the text before and after the number, and the two numbers'
// digits.
struct RangePair {
    View prefix;
    View suffix;
    View firstDigits;
    View secondDigits;
};

// Record indices: each part is read by its leading digits alone.
bool SplitIndexPair(View a, View b, RangePair& pair)
{
    if (a.empty() || b.empty())
        return false;
    // Text after the leading digits is ignored, so "3a-5" reads as 3 to 5. A part with no leading
    // digits gives an empty run, which DigitsValue reads as 0.
    pair = {{}, {}, a.substr(0, LeadingDigits(a)), b.substr(0, LeadingDigits(b))};
    return true;
}

// Image ids: the equal leading characters are the prefix, the digits after them the numbers, and the
// rest, which must be equal, the suffix.
bool SplitIdPair(View a, View b, RangePair& pair)
{
    if (a.empty() || b.empty())
        return false;
    // For example, "IMG_01" and "IMG_04" share "IMG_0", leaving "1" and "4" with empty suffixes.
    const size_t same = static_cast<size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
    // When one part is a prefix of the other, equal parts included, no differing number is left
    // and the pair is malformed.
    if (same == a.size() || same == b.size())
        return false;
    const View restA = a.substr(same);
    const View restB = b.substr(same);
    const size_t digitsA = LeadingDigits(restA);
    const size_t digitsB = LeadingDigits(restB);
    if (restA.substr(digitsA) != restB.substr(digitsB))
        return false;
    pair = {a.substr(0, same), restA.substr(digitsA), restA.substr(0, digitsA), restB.substr(0, digitsB)};
    return true;
}

} // namespace

void ImagePlayerData::AddRecord(const Record& record)
{
    // The sequence is emptied even when the record is refused as a duplicate.
    sequence.clear();
    if (indexById.count(record.imageId))
        return;
    // The index is the position the record takes in records, which keeps indexById and records in
    // step.
    indexById[record.imageId] = static_cast<int>(records.size());
    records.push_back(record);
}

int ImagePlayerData::FindRecord(const std::u16string& id) const
{
    auto found = indexById.find(id);
    return found == indexById.end() ? -1 : found->second;
}

void ImagePlayerData::ParseAnimation(const std::u16string& text, AddAnimationListener& listener)
{
    sequence.clear();
    std::u16string cleaned;
    for (size_t i = 0; i < text.size(); ++i) {
        // A "%" not followed by "-" stays as it is.
        if (text[i] == u'%' && i + 1 < text.size() && text[i + 1] == u'-') {
            cleaned += kEscapedMinus;
            ++i;
        } else if (text[i] != u' ' && text[i] != u'\t') {
            cleaned += text[i];
        }
    }
    size_t start = 0;
    // The <= lets the item after the final comma be read. Empty items between commas, as in
    // "1,,2", are skipped.
    while (start <= cleaned.size()) {
        size_t comma = cleaned.find(u',', start);
        if (comma == std::u16string::npos)
            comma = cleaned.size();
        if (comma > start)
            ParseItem(cleaned.substr(start, comma - start), listener);
        start = comma + 1;
    }
}

void ImagePlayerData::ParseItem(const std::u16string& item, AddAnimationListener& listener)
{
    // The repeated text goes straight to the listener, so "1-3^2" adds "1-3" as one item twice,
    // not as a range.
    if (ParseRepeat(item, listener))
        return;
    std::vector<std::u16string> parts;
    size_t start = 0;
    for (;;) {
        const size_t minus = item.find(u'-', start);
        parts.push_back(item.substr(start, minus == std::u16string::npos ? std::u16string::npos : minus - start));
        if (minus == std::u16string::npos)
            break;
        start = minus + 1;
    }
    // An item with no "-" is passed whole. A leading or trailing "-" gives an empty part, which
    // the split rejects as malformed.
    if (parts.size() < 2)
        listener.AddItem(*this, item);
    else
        ParseRange(item, parts, listener);
}

bool ImagePlayerData::ParseRepeat(const std::u16string& item, AddAnimationListener& listener)
{
    const size_t caret = item.find(u'^');
    if (caret == std::u16string::npos || caret == 0 || !AllDigits(View(item).substr(caret + 1)))
        return false;
    const std::optional<int> count = DigitsValue(View(item).substr(caret + 1));
    if (!count || *count > kMaxExpansion) {
        LogSkipped("Repeat", item, kTooLong);
        return true;
    }
    const std::u16string repeated = item.substr(0, caret);
    for (int i = 0; i < *count; ++i)
        listener.AddItem(*this, repeated);
    return true;
}

void ImagePlayerData::ParseRange(const std::u16string& item, const std::vector<std::u16string>& parts,
                                 AddAnimationListener& listener)
{
    const bool indices = listener.ListsIndices();
    RangePair first;
    std::vector<int> numbers;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        RangePair pair;
        if (!(indices ? SplitIndexPair(parts[i], parts[i + 1], pair) : SplitIdPair(parts[i], parts[i + 1], pair))) {
            LogSkipped("Range", item, "malformed");
            return;
        }
        // For indices the prefix and suffix are always empty, so the comparison below can only
        // refuse id ranges.
        if (i == 0)
            first = pair;
        else if (pair.prefix != first.prefix || pair.suffix != first.suffix) {
            LogSkipped("Range", item, "its parts differ in more than their numbers");
            return;
        }
        const std::optional<int> from = DigitsValue(pair.firstDigits);
        const std::optional<int> to = DigitsValue(pair.secondDigits);
        if (!from || !to) {
            LogSkipped("Range", item, kNumberTooLarge);
            return;
        }
        // An id pair with equal numbers, such as "A01-A1", is refused, while the index range "3-3"
        // gives one entry.
        if (!indices && *from == *to) {
            LogSkipped("Range", item, "malformed");
            return;
        }
        if (i == 0)
            numbers.push_back(*from);
        numbers.push_back(*to);
    }
    // Counts the entries before producing any: "0-3-1" gives 1 + 3 + 2 = 6. Using long long keeps
    // sums of nine-digit differences from overflowing.
    long long entries = 1;
    for (size_t i = 0; i + 1 < numbers.size(); ++i)
        entries += std::llabs(static_cast<long long>(numbers[i + 1]) - numbers[i]);
    if (entries > kMaxExpansion) {
        LogSkipped("Range", item, kTooLong);
        return;
    }
    const std::u16string prefix(first.prefix);
    const std::u16string suffix(first.suffix);
    // Numbers are written without leading zeros. "IMG_09-IMG_11" shares only "IMG_", so it yields
    // IMG_9, IMG_10 and IMG_11.
    auto add = [&](int number) { listener.AddItem(*this, prefix + WidenString(std::to_string(number)) + suffix); };
    add(numbers[0]);
    for (size_t i = 0; i + 1 < numbers.size(); ++i) {
        const int step = numbers[i + 1] > numbers[i] ? 1 : -1;
        // Each later part starts one step past the previous end, so shared endpoints are not
        // repeated.
        for (int n = numbers[i]; n != numbers[i + 1];) {
            n += step;
            add(n);
        }
    }
}

void ImagePlayerData::AddAnimationByIndexListener::AddItem(ImagePlayerData& data, const std::u16string& item)
{
    // Items from a repeat may hold letters; these, and indices with no record, add nothing.
    if (!AllDigits(item))
        return;
    const std::optional<int> index = DigitsValue(item);
    if (index && *index < static_cast<int>(data.records.size()))
        data.sequence.push_back(*index);
}

void ImagePlayerData::AddAnimationByIdListener::AddItem(ImagePlayerData& data, const std::u16string& item)
{
    std::u16string id = item;
    // Escaped minuses become real ones only now, after range splitting has ignored them.
    std::replace(id.begin(), id.end(), kEscapedMinus, u'-');
    const int index = data.FindRecord(id);
    if (index >= 0)
        data.sequence.push_back(index);
}

} // namespace Zuvo
