/*
 * Formats a printf-style template of UTF-16 characters into a bounded UTF-16 buffer.
 * formatWideInto walks the template and copies plain characters. It parses each '%' directive into
 * a Directive (flags, width, precision, length modifier), classifies its conversion letter and
 * hands it to a formatter. Each formatter pulls its argument, in template order, from one shared
 * Arguments copy of the va_list. All output goes through Output, which stores up to its limit and
 * counts the rest, so the result is the full length needed. vformatWide keeps one slot for the
 * terminator and turns truncation into -1; formatWide is its variadic front.
 */
#include "app/WideFormat.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <type_traits>

namespace {

// The bounded output: characters beyond the limit are counted, not stored, so a huge width costs
// no time and no memory.
class Output {
public:
    // limit is the number of characters that may be stored; nothing is written at data[limit] or
    // beyond.
    Output(char16_t* data, size_t limit) : data_(data), limit_(limit) {}

    void put(char16_t c)
    {
        if (count_ < limit_)
            data_[count_] = c;
        ++count_;
    }
    void repeat(char16_t c, size_t n)
    {
        // Only the part that still fits is stored, but the whole run is counted: with limit 10,
        // count 8 and n 5, two zeros are stored and the count becomes 13.
        if (count_ < limit_)
            std::fill_n(data_ + count_, std::min(n, limit_ - count_), c);
        count_ += n;
    }
    void putAscii(const std::string& text)
    {
        // Each byte goes through unsigned char so that bytes 0x80 to 0xFF become U+0080 to U+00FF
        // instead of wrapping through a negative char.
        for (char c : text)
            put(static_cast<unsigned char>(c));
    }
    size_t count() const { return count_; }

private:
    char16_t* data_;
    size_t limit_;
    size_t count_ = 0;
};

// va_list is an array type on some targets, so it is held in a struct to be passed by reference.
struct Arguments {
    // The caller's list stays untouched; copying is deleted so that va_end runs exactly once per
    // va_copy.
    explicit Arguments(va_list args) { va_copy(list, args); }
    ~Arguments() { va_end(list); }
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;
    va_list list;
};

enum class Length { None, Char, Short, Long, LongLong, IntMax, Size, PtrDiff, LongDouble, Wide };

struct Directive {
    bool left = false;
    bool plus = false;
    bool space = false;
    bool alternate = false;
    bool zero = false;
    size_t width = 0;
    int precision = -1; // -1: none given
    Length length = Length::None;
    char16_t conversion = 0;
};

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Leaves p on the first non-digit and gives 0 when there is none; "99999999999" is clamped to
// 2147483647.
int parseNumber(const char16_t*& p)
{
    long long value = 0;
    while (isDigit(*p)) {
        // The clamp keeps value at most INT_MAX before each multiplication, so value * 10 cannot
        // overflow long long.
        value = std::min<long long>(value * 10 + (*p - u'0'), INT_MAX);
        ++p;
    }
    return static_cast<int>(value);
}

Length parseLength(const char16_t*& p)
{
    // The two-letter modifiers come first: otherwise "%lld" would match "l" as Long and leave the
    // second 'l' as the conversion. p[1] is read only once p[0] matched a letter, so it never
    // reads past the terminator.
    static const struct {
        char16_t first;
        char16_t second; // 0: a one-letter modifier
        Length length;
    } modifiers[] = {
        {u'h', u'h', Length::Char}, {u'l', u'l', Length::LongLong}, {u'h', 0, Length::Short},
        {u'l', 0, Length::Long},    {u'j', 0, Length::IntMax},      {u'z', 0, Length::Size},
        {u't', 0, Length::PtrDiff}, {u'L', 0, Length::LongDouble},  {u'w', 0, Length::Wide},
    };
    for (const auto& m : modifiers) {
        if (p[0] == m.first && (m.second == 0 || p[1] == m.second)) {
            p += m.second ? 2 : 1;
            return m.length;
        }
    }
    return Length::None;
}

// Reads flags, width, precision and length after a '%'; p is left on the conversion character.
Directive parseDirective(const char16_t*& p, Arguments& args)
{
    Directive d;
    // Flags may repeat and come in any order. A '0' counts as a flag only here, before the width
    // digits: in "%05d" it sets zero and the width is 5.
    for (;; ++p) {
        if (*p == u'-')
            d.left = true;
        else if (*p == u'+')
            d.plus = true;
        else if (*p == u' ')
            d.space = true;
        else if (*p == u'#')
            d.alternate = true;
        else if (*p == u'0')
            d.zero = true;
        else
            break;
    }
    if (*p == u'*') {
        ++p;
        // A negative width from the argument list means left-justified with its magnitude (-8
        // gives left, width 8); going through long long keeps INT_MIN from overflowing on
        // negation.
        int width = va_arg(args.list, int);
        if (width < 0) {
            d.left = true;
            d.width = static_cast<size_t>(-static_cast<long long>(width));
        } else {
            d.width = static_cast<size_t>(width);
        }
    } else {
        d.width = static_cast<size_t>(parseNumber(p));
    }
    if (*p == u'.') {
        ++p;
        if (*p == u'*') {
            ++p;
            int precision = va_arg(args.list, int);
            // A negative precision taken from the arguments counts as none given.
            d.precision = precision < 0 ? -1 : precision;
        } else {
            // A '.' followed by no digits gives precision 0.
            d.precision = parseNumber(p);
        }
    }
    d.length = parseLength(p);
    // The conversion is 0 when the template ends inside the directive; the caller relies on that.
    d.conversion = *p;
    return d;
}

// Writes a field of `length` characters padded with spaces to the width.
template <typename WriteBody>
void emitField(Output& out, const Directive& d, size_t length, WriteBody writeBody)
{
    size_t pad = d.width > length ? d.width - length : 0;
    if (!d.left)
        out.repeat(u' ', pad);
    writeBody();
    if (d.left)
        out.repeat(u' ', pad);
}

// A number is written as lead (sign and radix prefix), zeros, then digits.
void emitNumber(Output& out, const Directive& d, const std::string& lead, size_t zeros, const std::string& digits,
                bool zeroPadAllowed)
{
    size_t length = lead.size() + zeros + digits.size();
    // Zeros replace the space padding only when right-justified and the caller allows it; they go
    // between the lead and the digits: "%+06d" with 42 gives lead "+", digits "42", length 3,
    // three more zeros, "+00042".
    if (zeroPadAllowed && d.zero && !d.left && d.width > length) {
        zeros += d.width - length;
        length = d.width;
    }
    emitField(out, d, length, [&] {
        out.putAscii(lead);
        out.repeat(u'0', zeros);
        out.putAscii(digits);
    });
}

intmax_t signedArgument(Length length, Arguments& args)
{
    switch (length) {
    case Length::Char:
        // Char and short arguments arrive promoted to int and are narrowed back here: "%hhd" with
        // 200 prints -56.
        return static_cast<signed char>(va_arg(args.list, int));
    case Length::Short:
        return static_cast<short>(va_arg(args.list, int));
    case Length::Long:
        return va_arg(args.list, long);
    case Length::LongLong:
    // The L modifier on an integer conversion reads a long long.
    case Length::LongDouble:
        return va_arg(args.list, long long);
    case Length::IntMax:
        return va_arg(args.list, intmax_t);
    case Length::Size:
        // ssize_t serves as the signed counterpart of size_t for "%zd".
        return va_arg(args.list, ssize_t);
    case Length::PtrDiff:
        return va_arg(args.list, ptrdiff_t);
    default:
        return va_arg(args.list, int);
    }
}

uintmax_t unsignedArgument(Length length, Arguments& args)
{
    switch (length) {
    case Length::Char:
        return static_cast<unsigned char>(va_arg(args.list, unsigned));
    case Length::Short:
        return static_cast<unsigned short>(va_arg(args.list, unsigned));
    case Length::Long:
        return va_arg(args.list, unsigned long);
    case Length::LongLong:
    case Length::LongDouble:
        return va_arg(args.list, unsigned long long);
    case Length::IntMax:
        return va_arg(args.list, uintmax_t);
    case Length::Size:
        return va_arg(args.list, size_t);
    case Length::PtrDiff:
        // "%tu" and the like read a ptrdiff_t and reinterpret its bits as unsigned.
        return static_cast<uintmax_t>(va_arg(args.list, ptrdiff_t));
    default:
        return va_arg(args.list, unsigned);
    }
}

void formatInteger(Output& out, const Directive& d, Arguments& args)
{
    bool isSigned = d.conversion == u'd' || d.conversion == u'i';
    bool negative = false;
    uintmax_t magnitude;
    if (isSigned) {
        intmax_t value = signedArgument(d.length, args);
        negative = value < 0;
        // The magnitude is negated in unsigned arithmetic, so INTMAX_MIN does not overflow.
        magnitude = negative ? 0 - static_cast<uintmax_t>(value) : static_cast<uintmax_t>(value);
    } else {
        magnitude = unsignedArgument(d.length, args);
    }
    unsigned base = d.conversion == u'o' ? 8 : (d.conversion == u'x' || d.conversion == u'X') ? 16 : 10;
    const char* digitSet = d.conversion == u'X' ? "0123456789ABCDEF" : "0123456789abcdef";

    std::string digits;
    // Digits are prepended, most significant first; a zero magnitude leaves the string empty.
    for (uintmax_t rest = magnitude; rest != 0; rest /= base)
        digits.insert(digits.begin(), digitSet[rest % base]);
    // With precision 0 a zero value prints no digits at all; any other precision prints "0".
    if (magnitude == 0 && d.precision != 0)
        digits = "0";

    // Precision is the minimum digit count: "%.5d" with 42 gives three zeros, "00042".
    size_t zeros = d.precision > 0 && static_cast<size_t>(d.precision) > digits.size()
        ? static_cast<size_t>(d.precision) - digits.size()
        : 0;
    std::string lead;
    if (negative)
        lead = "-";
    else if (isSigned && d.plus)
        lead = "+";
    else if (isSigned && d.space)
        lead = " ";
    // '#' with octal adds a leading zero only when neither precision zeros nor the first digit
    // already give one: "%#o" with 8 prints "010", and "%#.0o" with 0 prints "0".
    if (d.alternate && base == 8 && zeros == 0 && (digits.empty() || digits[0] != '0'))
        zeros = 1;
    // The hex prefix replaces the sign lead (hex conversions are unsigned) and appears only for a
    // nonzero value.
    if (d.alternate && base == 16 && magnitude != 0)
        lead = d.conversion == u'X' ? "0X" : "0x";
    // A given precision turns the '0' flag off, as in printf.
    emitNumber(out, d, lead, zeros, digits, d.precision < 0);
}

// The C library formats the digits; width and zero padding are done here so that they stay
// bounded by the output.
void formatFloat(Output& out, const Directive& d, Arguments& args)
{
    // Width and the '0' flag are left out of the spec; emitNumber applies them afterwards.
    std::string spec = "%";
    if (d.plus)
        spec += '+';
    if (d.space)
        spec += ' ';
    if (d.alternate)
        spec += '#';
    if (d.precision >= 0)
        spec += "." + std::to_string(d.precision);
    bool longDouble = d.length == Length::LongDouble;
    if (longDouble)
        spec += 'L';
    spec += static_cast<char>(d.conversion);

    // Float arguments arrive promoted to double; a long double is read only with L.
    long double value = longDouble ? va_arg(args.list, long double) : va_arg(args.list, double);
    // The first call only measures. The body is then sized to that length and filled by a second
    // call given one more place for the terminator. A negative result leaves the body empty.
    int size = longDouble ? std::snprintf(nullptr, 0, spec.c_str(), value)
                          : std::snprintf(nullptr, 0, spec.c_str(), static_cast<double>(value));
    std::string body(static_cast<size_t>(std::max(size, 0)), '\0');
    if (longDouble)
        std::snprintf(body.data(), body.size() + 1, spec.c_str(), value);
    else
        std::snprintf(body.data(), body.size() + 1, spec.c_str(), static_cast<double>(value));

    // Zeros go after the sign and a hexadecimal prefix; infinities and NaNs are padded with spaces.
    size_t leadLength = !body.empty() && (body[0] == '-' || body[0] == '+' || body[0] == ' ') ? 1 : 0;
    // A hex float's "0x" joins the lead, so zeros go after it; "%+08.2f" with 3.14159 gives lead
    // "+", digits "3.14", and "+0003.14".
    if (body.compare(leadLength, 2, "0x") == 0 || body.compare(leadLength, 2, "0X") == 0)
        leadLength += 2;
    // isfinite turns the '0' flag off for infinities and NaNs.
    emitNumber(out, d, body.substr(0, leadLength), 0, body.substr(leadLength), std::isfinite(value));
}

void formatPointer(Output& out, const Directive& d, Arguments& args)
{
    char text[32];
    std::snprintf(text, sizeof text, "%p", va_arg(args.list, void*));
    std::string body = text;
    // A pointer takes the width but ignores precision and the '0' flag.
    emitField(out, d, body.size(), [&] { out.putAscii(body); });
}

// Length of a string limited by the precision, without reading past that many characters.
template <typename Char>
size_t boundedLength(const Char* text, int precision)
{
    // With a precision, no more than that many characters are read, so an unterminated array is
    // read only that far.
    size_t limit = precision < 0 ? SIZE_MAX : static_cast<size_t>(precision);
    size_t length = 0;
    while (length < limit && text[length] != 0)
        ++length;
    return length;
}

template <typename Char>
void emitString(Output& out, const Directive& d, const Char* text)
{
    // A null pointer prints as "(null)", cut by the precision like any other string.
    static const Char nullText[] = {'(', 'n', 'u', 'l', 'l', ')', 0};
    if (!text)
        text = nullText;
    size_t length = boundedLength(text, d.precision);
    // Each code unit is widened through its unsigned type: a narrow string's bytes become U+0000
    // to U+00FF one by one, with no decoding.
    emitField(out, d, length, [&] {
        for (size_t i = 0; i < length; ++i)
            out.put(static_cast<char16_t>(static_cast<std::make_unsigned_t<Char>>(text[i])));
    });
}

bool isNarrowModifier(const Directive& d, char16_t upperCaseConversion)
{
    // h always means narrow and l or w always means wide. Otherwise the uppercase letter is
    // narrow: "%s" takes a char16_t pointer, "%S" a char pointer, and "%ls" a char16_t pointer.
    if (d.length == Length::Short)
        return true;
    if (d.length == Length::Long || d.length == Length::Wide)
        return false;
    return d.conversion == upperCaseConversion;
}

void formatString(Output& out, const Directive& d, Arguments& args)
{
    if (isNarrowModifier(d, u'S'))
        emitString(out, d, va_arg(args.list, const char*));
    else
        emitString(out, d, va_arg(args.list, const char16_t*));
}

void formatChar(Output& out, const Directive& d, Arguments& args)
{
    // The character arrives as an int; the narrow form keeps only its low byte.
    int value = va_arg(args.list, int);
    char16_t c = isNarrowModifier(d, u'C') ? static_cast<unsigned char>(value) : static_cast<char16_t>(value);
    emitField(out, d, 1, [&] { out.put(c); });
}

enum class Kind { Integer, Float, String, Char, Pointer, Percent, Count, Unknown };

Kind kindOf(char16_t conversion)
{
    static const struct {
        std::u16string_view letters;
        Kind kind;
    } kinds[] = {
        {u"diouxX", Kind::Integer}, {u"fFeEgGaA", Kind::Float}, {u"sS", Kind::String}, {u"cC", Kind::Char},
        {u"p", Kind::Pointer},      {u"%", Kind::Percent},      {u"n", Kind::Count},
    };
    // A conversion of 0 is found in no entry (the views hold no terminator), so it is Unknown.
    for (const auto& k : kinds)
        if (k.letters.find(conversion) != std::u16string_view::npos)
            return k.kind;
    return Kind::Unknown;
}

} // namespace

size_t formatWideInto(char16_t* output, size_t limit, const char16_t* format, va_list list)
{
    Output out(output, limit);
    Arguments args(list);
    // p ends each directive on its conversion character, and the loop's ++p steps past it.
    for (const char16_t* p = format; *p; ++p) {
        if (*p != u'%') {
            out.put(*p);
            continue;
        }
        // The '%' is remembered so that an unknown directive can be copied verbatim: "%5q" prints
        // "%5q", and any '*' in it has already consumed its argument.
        const char16_t* start = p++;
        Directive d = parseDirective(p, args);
        switch (kindOf(d.conversion)) {
        case Kind::Integer:
            formatInteger(out, d, args);
            break;
        case Kind::Float:
            formatFloat(out, d, args);
            break;
        case Kind::String:
            formatString(out, d, args);
            break;
        case Kind::Char:
            formatChar(out, d, args);
            break;
        case Kind::Pointer:
            formatPointer(out, d, args);
            break;
        case Kind::Percent:
            // Flags and width on "%%" are parsed and ignored: "%5%" prints a single '%'.
            out.put(u'%');
            break;
        case Kind::Count:
            // Writing a count through an argument is never needed here and is an easy way to
            // corrupt memory, so the pointer is only consumed.
            va_arg(args.list, void*);
            break;
        case Kind::Unknown:
            // An unknown directive is copied as it stands; at the end of the template it ends it.
            for (const char16_t* q = start; q < p; ++q)
                out.put(*q);
            // p stands on the terminator here; going on would let the loop's ++p step past the end
            // of the template.
            if (d.conversion == 0)
                return out.count();
            out.put(d.conversion);
            break;
        }
    }
    // The count may exceed the limit; it is the length an unbounded buffer would need.
    return out.count();
}

int vformatWide(char16_t* buffer, size_t capacity, const char16_t* format, va_list args)
{
    // A zero capacity leaves no room even for the terminator, so nothing is written.
    if (capacity == 0)
        return -1;
    // One place is kept back for the terminator.
    size_t needed = formatWideInto(buffer, capacity - 1, format, args);
    // On truncation the buffer keeps the first capacity - 1 characters, terminated: capacity 4 and
    // "hello" give "hel" and -1. A length above INT_MAX also gives -1, since the result is an int.
    if (needed >= capacity || needed > INT_MAX) {
        buffer[capacity - 1] = 0;
        return -1;
    }
    buffer[needed] = 0;
    return static_cast<int>(needed);
}

int formatWide(char16_t* buffer, size_t capacity, const char16_t* format, ...)
{
    va_list args;
    // The list is opened and closed here; formatWideInto works on its own copy.
    va_start(args, format);
    int result = vformatWide(buffer, capacity, format, args);
    va_end(args);
    return result;
}
