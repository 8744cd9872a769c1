/*
 * Parses the readable text form line by line into a PtcEmitter. Text after '#' is dropped, each
 * line is trimmed, and blank lines are skipped. Every other line is split at its first '='. Keys
 * beginning "curve " become curves; all others go through Setting. The first line not understood
 * ends the parse with its number. Settings never given keep PtcEmitter's defaults, and a setting
 * given twice keeps its last value; the result must pass the same ValidatePtc as a binary file.
 */
#include "particlekit/PtcSource.h"

#include "app/SaturatingInt.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace particlekit {

namespace {

std::string Trimmed(const std::string& text)
{
    // Trims spaces, tabs and the carriage return of Windows line ends; a line of only those
    // characters gives an empty string.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    // Stream extraction splits on any run of whitespace.
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

bool Number(const std::string& word, float& out)
{
    const char* end = word.data() + word.size();
    // from_chars does not depend on the locale. The whole word must be used, so "1.5x" fails, and
    // an out-of-range value fails through ec.
    const auto [at, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && at == end;
}

bool Numbers(const std::string& value, std::initializer_list<float*> outs)
{
    const std::vector<std::string> words = Words(value);
    // The word count must match exactly: "1 2" for the three numbers of position is refused.
    if (words.size() != outs.size())
        return false;
    size_t i = 0;
    for (float* out : outs) {
        // Earlier outputs may already be written when a later word fails; the whole parse fails
        // then anyway.
        if (!Number(words[i++], *out))
            return false;
    }
    return true;
}

bool YesNo(const std::string& value, bool& out)
{
    // Only lower-case "yes" and "no" are accepted.
    if (value != "yes" && value != "no")
        return false;
    out = value == "yes";
    return true;
}

bool Keys(const std::string& value, std::vector<Zuvo::PartGraphField::Key>& keys)
{
    for (const std::string& word : Words(value)) {
        // Each word is "time:value", such as "0.5:2" giving time 0.5 and value 2; ordering and
        // ranges are left to ValidatePtc.
        const size_t colon = word.find(':');
        Zuvo::PartGraphField::Key key;
        if (colon == std::string::npos || !Number(word.substr(0, colon), key.time) ||
            !Number(word.substr(colon + 1), key.value))
            return false;
        keys.push_back(key);
    }
    // An empty value gives no keys and so fails.
    return !keys.empty();
}

bool Setting(PtcEmitter& e, const std::string& key, const std::string& value)
{
    float a = 0;
    float b = 0;
    if (key == "name") {
        e.name = value;
        return !value.empty();
    }
    if (key == "texture") {
        const std::vector<std::string> words = Words(value);
        // Needs exactly "file width height", such as "spark.png 64 64".
        if (words.size() != 3 || !Number(words[1], a) || !Number(words[2], b))
            return false;
        e.texture = words[0];
        // Held within int, so that a size of any whole number reaches the reader's own check and
        // its reason.
        e.textureWidth = Zuvo::SaturatingInt(a);
        e.textureHeight = Zuvo::SaturatingInt(b);
        // The fields are set first and the check comes after, so "64.5" stores 64 but returns
        // false and fails the line.
        return std::trunc(a) == a && std::trunc(b) == b;
    }
    if (key == "position")
        return Numbers(value, {&e.x, &e.y, &e.z});
    if (key == "area") {
        // "point" turns the area off and leaves width and height unchanged; any other value must
        // be two numbers.
        e.area = value != "point";
        return !e.area || Numbers(value, {&e.width, &e.height});
    }
    if (key == "duration")
        return Numbers(value, {&e.duration});
    if (key == "fixed_force_angle")
        return Numbers(value, {&e.fixedForceAngle});
    if (key == "orientation") {
        const std::vector<std::string> words = Words(value);
        if (words.size() == 1 && words[0] == "along") {
            e.orientation = PtcOrientation::AlongEmission;
            return true;
        }
        if (words.size() == 2 && words[0] == "fixed") {
            e.orientation = PtcOrientation::Fixed;
            return Number(words[1], e.fixedAngle);
        }
        if (words.size() == 3 && words[0] == "random") {
            e.orientation = PtcOrientation::Random;
            return Number(words[1], e.randomAngle) && Number(words[2], e.randomAngleRange);
        }
        return false;
    }
    // Built once, mapping each yes/no key to its bool member of PtcEmitter.
    static const std::map<std::string, bool PtcEmitter::*> switches = {
        {"loop", &PtcEmitter::loop},
        {"additive", &PtcEmitter::additive},
        {"fixed_aspect", &PtcEmitter::fixedAspect},
        {"move_with_emitter", &PtcEmitter::moveWithEmitter},
        {"turn_with_emitter", &PtcEmitter::turnWithEmitter},
    };
    const auto found = switches.find(key);
    return found != switches.end() && YesNo(value, e.*(found->second));
}

} // namespace

bool ParsePtcSource(const std::string& text, PtcEmitter& emitter, std::string& error)
{
    PtcEmitter e;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // A '#' anywhere cuts the rest of the line, so no value can contain '#'.
        line = Trimmed(line.substr(0, line.find('#')));
        if (line.empty())
            continue;
        // Only the first '=' splits the line, so the value may itself contain '='.
        const size_t equals = line.find('=');
        const std::string where = "line " + std::to_string(number) + ": ";
        if (equals == std::string::npos) {
            error = where + "no \"=\"";
            return false;
        }
        const std::string key = Trimmed(line.substr(0, equals));
        const std::string value = Trimmed(line.substr(equals + 1));
        bool understood = false;
        // rfind at position 0 is a prefix test; the curve name is whatever follows "curve ",
        // trimmed.
        if (key.rfind("curve ", 0) == 0) {
            PtcCurve curve{Trimmed(key.substr(6)), {}};
            understood = Keys(value, curve.keys);
            // Pushed even when its keys fail; the parse then stops at this line anyway.
            e.curves.push_back(std::move(curve));
        } else {
            understood = Setting(e, key, value);
        }
        if (!understood) {
            error = where + "cannot read \"" + line + "\"";
            return false;
        }
    }
    // Validation runs only after every line is read, so its error carries no line number.
    if (!ValidatePtc(e, error))
        return false;
    emitter = std::move(e);
    return true;
}

} // namespace particlekit
