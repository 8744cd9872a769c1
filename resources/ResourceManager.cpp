/*
 * Reads XML resource manifests into per-type tables of records keyed by id, with a per-group list
 * of the same records kept in declaration order, then loads those records through the image and
 * font caches, the sound host and the movie player. A manifest holds a ResourceManifest element
 * whose Resources sections contain Image, Sound, Music, Font, Movie, Animation and SetDefaults
 * elements. While a file is being read, parser_, pathPrefix_, idPrefix_, forcedGroup_ and the
 * current group steer where each record goes. failed_ and errorText_ keep only the first error
 * until the next parse or group load clears them. Parsing must come before loading a group, and
 * StartLoadGroup must come before stepping with LoadNextResource; the getters either load on
 * demand or throw when a record is missing or not loaded.
 */
#include "resources/ResourceManager.h"

#include "app/DataFileError.h"
#include "app/Folders.h"
#include "app/KMiscTools.h"
#include "app/Log.h"
#include "app/TextTools.h"
#include "app/ZuvoAppBase.h"
#include "audio/MusicManager.h"
#include "audio/SoundHost.h"
#include "audio/SoundManager.h"
#include "audio/ZuvoMovie.h"
#include "gfx/FontManager.h"
#include "gfx/ImageManager.h"
#include "gfx/ZuvoImage.h"
#include "platform/FileSystem.h"
#include "platform/PathResolver.h"
#include "resources/AtlasParser.h"
#include "resources/CollisionMask.h"
#include "resources/ResourceManagerException.h"
#include "resources/XMLParser.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace Zuvo {
namespace {

// A path equal to this marks its record as filled by the program: the record is never loaded from
// a file, and its path gets no folder prefix and no folder check.
constexpr char16_t kProgramMadePath[] = u"!program";
constexpr int kMinVolume = 0;
constexpr int kMaxVolume = 100;
// Frames per second of an Animation whose "fps" is missing or does not read as a number.
constexpr float kDefaultFps = 15.0f;
// Colour components of "colorize".
constexpr int kMaxColorComponent = 255;
// "colorize" must list exactly this many integers, each from 0 to kMaxColorComponent, for example
// "255,128,0,255".
constexpr int kColorComponents = 4;

// Values of "anim", by animation type.
constexpr std::u16string_view kAnimationTypes[] = {u"none", u"once", u"pingpong", u"loop"};

// An empty file cannot be opened by the parser either, but "not found" alone sends whoever reads the
// box looking for a file that is there.
bool IsEmptyFile(const std::u16string& path)
{
    platform::FileStatus status;
    // True only when the path can be examined, is not a folder and has size 0; a missing file
    // gives false, so the extra note is added only for a file that exists but is empty.
    return platform::StatPath(platform::PathFromWide(path), status) && !status.isFolder && status.size == 0;
}

// Ties one element name to the attribute names it may carry. kind is the lower-case word used in
// the "Unknown ... modifier" error.
struct AttributeSet {
    std::u16string_view element;
    std::u16string_view kind; // as the error text names it
    std::vector<std::u16string_view> names;
};

// The attribute names each element kind accepts; "Animation" and "Resources" accept any.
const std::vector<AttributeSet>& attributeSets()
{
    // Built once on first use and shared by every later call. The names are compared
    // case-sensitively, so "Path" on an Image is reported as unknown.
    static const std::vector<AttributeSet> sets = {
        {u"SetDefaults", u"SetDefaults", {u"path", u"idprefix"}},
        {u"Image",
         u"image",
         {u"id", u"path", u"nopurge", u"noalpha", u"alphaimage", u"variant", u"alphagrid", u"noblend", u"wrapmode",
          u"rows", u"cols", u"total", u"anim", u"framedelay", u"begindelay", u"enddelay", u"perframedelay",
          u"framemap", u"colorize", u"rotation", u"mirrorx", u"mirrory", u"hue", u"scalex", u"scaley", u"alias",
          u"poly", u"colisionImage", u"16bit", u"atlasXml"}},
        {u"Font", u"font", {u"id", u"path", u"variant", u"size", u"alias", u"16bit"}},
        {u"Sound", u"sound", {u"id", u"path", u"volume", u"alias"}},
        {u"Music", u"music", {u"id", u"path", u"volume", u"forceload", u"alias"}},
        {u"Movie", u"movie", {u"id", u"path", u"preload", u"alias"}},
    };
    return sets;
}

bool isBlank(char16_t c)
{
    // Space plus tab, line feed, vertical tab, form feed and carriage return, the same set that
    // isspace accepts in the C locale.
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// The leading integer as the C library's atoi reads it (blanks, a sign, digits), held in a wider
// type so that callers can tell a value beyond the int range; 0 without digits.
long long leadingInteger(std::u16string_view text)
{
    size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    long long value = 0;
    // The cap sits two above INT_MAX so that an overflow still shows after negation: -(INT_MAX +
    // 2) is below INT_MIN. With a cap of INT_MAX + 1, "-99999999999" would come out exactly
    // INT_MIN and could not be told apart from "-2147483648".
    constexpr long long kCap = static_cast<long long>(INT_MAX) + 2;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min(value * 10 + (text[i] - u'0'), kCap);
    return negative ? -value : value;
}

// atoi of the text: out-of-range values are pinned to the int range.
int readInt(std::u16string_view text)
{
    // "99999999999" becomes INT_MAX and "-99999999999" becomes INT_MIN.
    return static_cast<int>(std::clamp<long long>(leadingInteger(text), INT_MIN, INT_MAX));
}

int intAttribute(const XMLElement& element, const char16_t* name, int defaultValue)
{
    // An attribute that is present but empty reads as 0, not as the default.
    return element.HasAttribute(name) ? readInt(element.GetAttribute(name)) : defaultValue;
}

void replaceFirst(std::u16string& text, std::u16string_view placeholder, const std::u16string& value)
{
    // Only the first occurrence is replaced: with "($l)" as placeholder, "a/($l)/($l).png" keeps
    // its second "($l)".
    size_t at = text.find(placeholder);
    if (at != std::u16string::npos)
        text.replace(at, placeholder.size(), value);
}

// The scale factor of "scalex" or "scaley" against the image's size in pixels: "50%", "64px" or a
// plain number. False for anything that does not give a positive, finite factor.
bool readScale(const std::u16string& text, int imageSize, float& scale)
{
    size_t percent = text.find(u'%');
    size_t pixels = text.find(u"px");
    // The percent and pixel forms read only the leading integer, so "12.5%" is taken as 12
    // percent.
    if (percent != std::u16string::npos || pixels != std::u16string::npos) {
        long long value = leadingInteger(text);
        // Zero, a negative value or one beyond the int range is refused. A value from
        // leadingInteger that is greater than INT_MAX is the cap, meaning the text overflowed.
        if (value <= 0 || value > INT_MAX)
            return false;
        // A pixel size aims half a pixel further, so that the resize, which truncates, lands on it
        // rather than one short of it when the quotient rounds down.
        scale = percent != std::u16string::npos
                    ? static_cast<float>(value) / 100.0f
                    : static_cast<float>((static_cast<double>(value) + 0.5) / static_cast<double>(imageSize));
    } else {
        // A plain number such as "1.5" goes through strtof on the narrow copy of the text.
        std::string narrow = NarrowString(text);
        char* end = nullptr;
        scale = std::strtof(narrow.c_str(), &end);
        // strtof leaves end at the start when no number could be read, as with "abc". Trailing
        // text after a number, as in "1.5x", is accepted.
        if (end == narrow.c_str())
            return false;
    }
    // Also refuses infinities and NaN, which strtof can return for text such as "inf" or "nan",
    // and 0 from text such as "0".
    return std::isfinite(scale) && scale > 0.0f;
}


// Every pixel of the image takes as its alpha (the highest byte) the lowest byte of the mask pixel
// at the same place of a width x height rectangle whose top-left corner is at (left, top).
void copyAlpha(uint32_t* pixels, int pitch, const uint32_t* mask, int left, int top, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        // Offsets are computed in size_t so that the product of row and pitch cannot overflow int
        // on large images. pitch is counted in pixels, not bytes.
        uint32_t* row = pixels + static_cast<size_t>(top + y) * static_cast<size_t>(pitch) + left;
        const uint32_t* maskRow = mask + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x)
            row[x] = (row[x] & 0x00FFFFFFu) | (maskRow[x] & 0xFFu) << 24;
    }
}

} // namespace

ResourceManager::ResourceManager() = default;

// Every record of every table, atlas cells and animations included, gets its Unload before the
// tables are emptied, so sound samples and music streams are handed back to their managers rather
// than just forgotten.
ResourceManager::~ResourceManager()
{
    for (ResourceMap& table : tables_) {
        for (auto& [id, record] : table)
            record->Unload();
        table.clear();
    }
}

void ResourceManager::SoundRes::Unload()
{
    // -1 is the "not loaded" mark shared with IsLoaded and DoLoadSound, which makes a second
    // Unload do nothing.
    if (sampleId == -1)
        return;
    // Without a host or sound manager the id is only forgotten. It is reset to -1 in either case,
    // so the record counts as unloaded afterwards.
    if (SoundHost* host = GetSoundHost(); host && host->GetSoundManager())
        host->GetSoundManager()->ReleaseSample(sampleId);
    sampleId = -1;
}

void ResourceManager::MusicRes::Unload()
{
    // Same pattern as SoundRes::Unload, with streamId and the music manager.
    if (streamId == -1)
        return;
    if (SoundHost* host = GetSoundHost(); host && host->GetMusicManager())
        host->GetMusicManager()->UnloadStream(streamId);
    streamId = -1;
}

ResourceManager::MovieRes::MovieRes() = default;
ResourceManager::MovieRes::~MovieRes() = default;

void ResourceManager::MovieRes::Unload()
{
    // Destroys the movie object, so IsLoaded sees no movie and a later load opens the file again.
    movie.reset();
}

void ResourceManager::AnimationRes::Unload()
{
    // The frame list is filled only while parsing, so a record cleared here stays without frames
    // until its manifest is read again.
    frames.clear();
}

// ---------------------------------------------------------------------------------------------
// Errors

bool ResourceManager::Fail(const std::u16string& text)
{
    // Only the first error is kept. Each later call leaves errorText_ untouched yet still returns
    // false, so callers can write "return Fail(...)".
    if (failed_)
        return false;
    failed_ = true;
    errorText_ = text;
    // While a manifest is being read, the parser's line and file name are appended. Errors raised
    // during loading, after parser_ is reset, carry only their own text.
    if (parser_) {
        if (parser_->GetLineNumber() > 0)
            errorText_ += u" On Line " + WidenString(std::to_string(parser_->GetLineNumber()));
        if (!parser_->GetFileName().empty())
            errorText_ += u" in File '" + parser_->GetFileName() + u"'";
    }
    // Only messages that name "ResourceManager" (with or without "Zuvo::") are written to the log,
    // so plain texts such as "Failed to load image: ..." are kept for the box but not logged.
    if (errorText_.find(u"ResourceManager") != std::u16string::npos)
        logMessage("%s", NarrowString(errorText_).c_str());
    return false;
}

void ResourceManager::ShowErrorBox() const
{
    KMiscTools::messageBoxW(u"ResourceManager Error", errorText_.c_str());
}

bool ResourceManager::CheckPathInside(const char16_t* function, const std::u16string& path)
{
    // A path that stays inside the program folder passes. Otherwise the path is named in the
    // error, and this returns false through Fail.
    if (!PathLeavesProgramFolder(path))
        return true;
    return Fail(u"Zuvo::ResourceManager::" + std::u16string(function) + u" : ERROR : " +
                WidenString(kPathLeavesProgramFolder) + path);
}

// ---------------------------------------------------------------------------------------------
// Manifests

bool ResourceManager::ParseResourcesFile(const std::u16string& path)
{
    // Each call starts with a clean error state and a new parser. pathPrefix_, idPrefix_ and the
    // current group are not reset here, so they carry over from earlier files.
    errorText_.clear();
    failed_ = false;
    parser_ = std::make_unique<XMLParser>();
    const bool opened = parser_->OpenFile(path);
    // The open failure is recorded, but the loop below still runs and stops only through the
    // parser's own failed state.
    if (!opened)
        Fail(u"Zuvo::ResourceManager::ParseResourcesFile : ERROR : Resource file not found: " + path +
             (IsEmptyFile(path) ? u" (the file is empty)" : u""));
    bool result = false;
    XMLElement element;
    while (!parser_->HasFailed()) {
        if (!parser_->NextElement(element)) {
            Fail(u"Zuvo::ResourceManager::ParseResourcesFile : ERROR : " + parser_->GetErrorText());
            break;
        }
        // Anything before the first start tag, such as a declaration or comment, is skipped. The
        // first start tag must be ResourceManifest, and after it the loop always stops.
        if (element.type != XMLElement::StartTag)
            continue;
        if (element.value == u"ResourceManifest")
            result = DoParseResources() && ReachedManifestEnd();
        else
            Fail(u"Zuvo::ResourceManager::ParseResourceFile : ERROR : Expecting ResourceManifest tag.");
        break;
    }
    parser_.reset();
    // The damaged mark is sticky: once set it stays set. A missing file does not set it; only one
    // that opened but did not parse completely does.
    manifestDamaged_ = manifestDamaged_ || (opened && !result);
    return result;
}

bool ResourceManager::ReachedManifestEnd()
{
    if (parser_->GetOpenSection().empty())
        return true;
    // The rest of the file is lost: what came before is kept, and the cut is told.
    return Fail(u"Zuvo::ResourceManager::ParseResourcesFile : ERROR : the file ends inside '" + parser_->GetOpenSection() +
                u"'; it is cut short there, and what followed is missing");
}

bool ResourceManager::DoParseResources()
{
    XMLElement element;
    // End tags at this level, including the one closing ResourceManifest, are passed over. The
    // loop ends when the parser runs out of elements or fails.
    while (!parser_->HasFailed() && parser_->NextElement(element)) {
        if (element.type == XMLElement::StartTag) {
            if (element.value != u"Resources") {
                Fail(u"Zuvo::ResourceManager::DoParseResources : ERROR : Invalid Section '" + element.value + u"'");
                break;
            }
            // When a resource folder is being read, forcedGroup_ puts every Resources section into
            // the folder's group, and the section's own id is ignored.
            std::u16string name = forcedGroup_.empty() ? element.GetAttribute(u"id") : forcedGroup_;
            if (name.empty()) {
                Fail(u"Zuvo::ResourceManager::DoParseResources : ERROR : No id specified.");
                break;
            }
            SetCurrentGroup(name);
            if (!ParseResources())
                break;
        } else if (element.type == XMLElement::Text) {
            Fail(u"Zuvo::ResourceManager::DoParseResources : ERROR : Element Not Expected '" + element.value + u"'");
            break;
        }
    }
    // ParseResources returns false without calling Fail when the parser stops mid-section, so the
    // parser's own error is picked up here.
    if (parser_->HasFailed())
        Fail(u"Zuvo::ResourceManager::DoParseResources : ERROR : " + parser_->GetErrorText());
    // This reads failed_ rather than a local flag, so an earlier error, such as a file that did
    // not open, also makes this return false.
    return !failed_;
}

bool ResourceManager::ParseResources()
{
    XMLElement element;
    for (;;) {
        // Running out of elements inside a section returns false without an error of its own.
        // DoParseResources then reports the parser's failure.
        if (!parser_->NextElement(element))
            return false;
        // This end tag closes the Resources section.
        if (element.type == XMLElement::EndTag)
            return true;
        if (element.type == XMLElement::Text)
            return Fail(u"Zuvo::ResourceManager::ParseResources : ERROR : Element Not Expected '" + element.value + u"'");
        if (element.type != XMLElement::StartTag)
            continue;
        // Attributes are checked before the resource is parsed, so an unknown modifier stops the
        // manifest before any record for that element is made.
        if (!CheckResourceAttributes(element))
            return false;
        const std::u16string& name = element.value;
        bool parsed;
        if (name == u"Image")
            parsed = ParseImageResource(element);
        else if (name == u"Sound")
            parsed = ParseSoundResource(element);
        else if (name == u"Font")
            parsed = ParseFontResource(element);
        else if (name == u"SetDefaults")
            parsed = ParseSetDefaults(element);
        else if (name == u"Music")
            parsed = ParseMusicResource(element);
        else if (name == u"Movie")
            parsed = ParseMovieResource(element);
        else if (name == u"Animation")
            parsed = ParseAnimationResource(element);
        else
            return Fail(u"Zuvo::ResourceManager::ParseResources : ERROR : Invalid Section '" + name + u"'");
        if (!parsed)
            return false;
        // The element name is saved now, because the next NextElement call overwrites element.
        const bool animation = name == u"Animation";
        if (!parser_->NextElement(element))
            return false;
        // Each resource element must be followed directly by its end tag; a self-closing "<Sound
        // ... />" is expected to provide that end tag. Content nested inside a resource element
        // fails here.
        if (element.type != XMLElement::EndTag) {
            return Fail(animation ? u"Unexpected element found."
                                  : u"Zuvo::ResourceManager::ParseResources : ERROR : Unexpected element found '" +
                                        element.value + u"'");
        }
    }
}

bool ResourceManager::CheckResourceAttributes(const XMLElement& element)
{
    // Elements with no entry in attributeSets, such as Animation, pass without any check.
    for (const AttributeSet& set : attributeSets()) {
        if (set.element != element.value)
            continue;
        for (const auto& [name, value] : element.attributes) {
            // "/" is what the parser keeps of the blank in "<Sound path='a' />", not an attribute.
            if (name != u"/" && std::find(set.names.begin(), set.names.end(), name) == set.names.end()) {
                // Example: <Image idd="x"/> fails with "Unknown image modifier: 'idd'".
                return Fail(u"Zuvo::ResourceManager::CheckResourceAttributes : ERROR : Unknown " +
                            std::u16string(set.kind) + u" modifier: '" + name + u"'");
            }
        }
    }
    return true;
}

bool ResourceManager::ParseCommonResource(const XMLElement& element, std::unique_ptr<BaseRes> record,
                                          ResourceMap& table)
{
    std::u16string path = element.GetAttribute(u"path");
    // Every type except Animation needs a path.
    if (path.empty())
        return Fail(u"Zuvo::ResourceManager::ParseCommonResource : ERROR : No path specified.");
    record->attributes = element.attributes;
    record->programMade = false;
    // Only a path exactly equal to kProgramMadePath marks the record as program-made. Any other
    // path that starts with '!' is still neither prefixed nor checked against the program folder.
    if (path[0] == u'!')
        record->programMade = path == kProgramMadePath;
    else
        path = pathPrefix_ + path;
    // Language placeholders are replaced after the prefix is added, so a "($lg)" or "($l)" inside
    // a SetDefaults path is filled as well.
    replaceFirst(path, u"($lg)", languageGroup_);
    replaceFirst(path, u"($l)", language_);
    // The folder check comes after the placeholders are replaced, so the language values are
    // checked too.
    if (path[0] != u'!' && !CheckPathInside(u"ParseCommonResource", path))
        return false;
    record->path = path;
    // Without an id attribute, the id comes from the path through GetFileNameW. idPrefix_ is put
    // in front in both cases.
    record->id = idPrefix_ + (element.HasAttribute(u"id") ? element.GetAttribute(u"id") : GetFileNameW(true, path));
    record->group = currentGroup_;
    // Duplicate ids are refused per type table: an Image and a Sound may share an id.
    auto [entry, inserted] = table.try_emplace(record->id);
    if (!inserted)
        return Fail(u"Zuvo::ResourceManager::ParseCommonResource : ERROR : Resource already defined.");
    // The raw pointer goes into the group list before ownership moves into the table. The list
    // entry stays valid for as long as the table entry exists.
    currentGroupList_->push_back(record.get());
    entry->second = std::move(record);
    return true;
}

// A picture is cut into rows x cols cells; no cell (0, a negative count, or text, read as 0) would
// leave every frame number without a cell, so such a count is taken as 1 and reported.
int ResourceManager::cellCountAttribute(const XMLElement& element, const char16_t* name, const std::u16string& id) const
{
    const int count = intAttribute(element, name, 1);
    if (count >= 1)
        return count;
    ReportDataFileError(NarrowString(parser_ ? parser_->GetFileName() : std::u16string()),
                        StrFormat("line %d: image %s: %s=\"%s\" is no cell count; 1 is used", parser_ ? parser_->GetLineNumber() : 0,
                                  NarrowString(id).c_str(), NarrowString(name).c_str(),
                                  NarrowString(element.GetAttribute(name)).c_str()));
    return 1;
}

bool ResourceManager::ParseImageResource(const XMLElement& element)
{
    auto owned = std::make_unique<ImageRes>();
    // The reference stays valid after the move because the table now owns the record. If
    // ParseCommonResource fails, the record is destroyed and the reference is never used.
    ImageRes& image = *owned;
    image.type = kImageType;
    // From here on the record is already in its table and group. A later Fail leaves it
    // registered, with the fields set so far.
    if (!ParseCommonResource(element, std::move(owned), tables_[kImageType]))
        return false;

    static constexpr char16_t kFunction[] = u"ParseImageResource";
    image.sixteenBit = element.HasAttribute(u"16bit");
    // The atlas path gets pathPrefix_ added and is checked before its cells are read into the
    // atlas cell table under this image's id.
    if (std::u16string atlas = element.GetAttribute(u"atlasXml"); !atlas.empty()) {
        image.atlasPath = pathPrefix_ + atlas;
        if (!CheckPathInside(kFunction, image.atlasPath) || !ParseAtlasXml(image.atlasPath, image.id))
            return false;
    }
    // The collision mask file is loaded while the manifest is parsed, not when the group is
    // loaded.
    if (std::u16string mask = element.GetAttribute(u"colisionImage"); !mask.empty()) {
        mask = pathPrefix_ + mask;
        if (!CheckPathInside(kFunction, mask))
            return false;
        image.mask = LoadCollisionMask(platform::PathFromWide(mask));
    }
    image.purge = !element.HasAttribute(u"nopurge");
    image.useAlpha = !element.HasAttribute(u"noalpha");
    image.noBlend = element.HasAttribute(u"noblend");
    if (element.HasAttribute(u"wrapmode")) {
        std::u16string mode = element.GetAttribute(u"wrapmode");
        std::u16string lower = StringToLowerCopyW(mode);
        if (lower == u"repeat")
            image.wrapMode = 1;
        else if (lower == u"mirror")
            image.wrapMode = 2;
        else
            return Fail(u"Zuvo::ResourceManager::ParseImageResource : ERROR : Invalid wrap mode: '" + mode + u"'");
    }
    image.variant = element.GetAttribute(u"variant");
    // These two paths are taken as written, without pathPrefix_, and either one turns off the
    // image's own alpha.
    for (auto [name, target] : {std::pair{u"alphaimage", &image.alphaImagePath},
                                std::pair{u"alphagrid", &image.alphaGridPath}}) {
        if (!element.HasAttribute(name))
            continue;
        *target = element.GetAttribute(name);
        image.useAlpha = false;
        if (!CheckPathInside(kFunction, *target))
            return false;
    }
    image.rows = cellCountAttribute(element, u"rows", image.id);
    image.cols = cellCountAttribute(element, u"cols", image.id);
    // The product is computed in long long so that large counts do not overflow: rows=70000 and
    // cols=70000 give 4.9e9, which the clamp cuts to INT_MAX. "total" replaces the product when it
    // is present.
    const long long grid = static_cast<long long>(image.rows) * image.cols;
    image.celCount = intAttribute(element, u"total", static_cast<int>(std::clamp<long long>(grid, INT_MIN, INT_MAX)));
    if (std::u16string poly = element.GetAttribute(u"poly"); !poly.empty())
        ParsePolygon(poly, image.polygon);
    if (element.HasAttribute(u"anim")) {
        std::u16string anim = element.GetAttribute(u"anim");
        // Matching ignores case: "PingPong" gives index 2. The index in kAnimationTypes becomes
        // the type number.
        auto type = std::find(std::begin(kAnimationTypes), std::end(kAnimationTypes), StringToLowerCopyW(anim));
        if (type == std::end(kAnimationTypes))
            return Fail(u"Zuvo::ResourceManager::ParseImageResource : ERROR : Invalid animation type: '" + anim + u"'");
        image.animInfo.type = static_cast<int32_t>(type - std::begin(kAnimationTypes));
    }
    // The frame count is set even for a still image. Compute below works from it and from the
    // delays.
    image.animInfo.frameCount = image.celCount;
    if (image.animInfo.type != ImageAnimInfo::kNone) {
        ImageAnimInfo& anim = image.animInfo;
        anim.frameDelay = intAttribute(element, u"framedelay", anim.frameDelay);
        const int beginDelay = intAttribute(element, u"begindelay", 0);
        const int endDelay = intAttribute(element, u"enddelay", 0);
        if (element.HasAttribute(u"perframedelay"))
            ParseIntList(element.GetAttribute(u"perframedelay"), anim.perFrameDelays);
        if (element.HasAttribute(u"framemap"))
            ParseIntList(element.GetAttribute(u"framemap"), anim.frameMap);
        // When Compute returns false, the animation is still kept, within the limits named in the
        // warning, and parsing goes on.
        if (!anim.Compute(beginDelay, endDelay, image.celCount))
            logMessage("Zuvo::ResourceManager::ParseImageResource : WARNING : Animation of '%s' held to %d frames of at "
                       "most %d each.",
                       NarrowString(image.id).c_str(), ImageAnimInfo::kMaxFrames, ImageAnimInfo::kMaxFrameDelay);
    }
    if (element.HasAttribute(u"colorize")) {
        std::vector<int> color;
        ParseIntList(element.GetAttribute(u"colorize"), color);
        // An empty "colorize" reads as the single value 0 and fails the count check.
        if (color.size() != kColorComponents ||
            std::any_of(color.begin(), color.end(), [](int c) { return c < 0 || c > kMaxColorComponent; }))
            return Fail(u"Zuvo::ResourceManager::ParseImageResource : ERROR : Colorize color out of range.");
        image.colorize = Color{color[0], color[1], color[2], color[3]};
    }
    if (element.HasAttribute(u"rotation")) {
        // If the attribute is present it must be 90, 180 or 270; "0" fails too.
        image.rotation = readInt(element.GetAttribute(u"rotation"));
        if (image.rotation != 90 && image.rotation != 180 && image.rotation != 270)
            return Fail(u"Zuvo::ResourceManager::ParseImageResource : ERROR : Invalid rotation value.");
    }
    image.mirrorX = element.HasAttribute(u"mirrorx");
    image.mirrorY = element.HasAttribute(u"mirrory");
    image.hue = intAttribute(element, u"hue", 0);
    // Scale is stored as text and read at load time, because the "px" form needs the image's size
    // in pixels.
    image.scaleX = element.GetAttribute(u"scalex");
    image.scaleY = element.GetAttribute(u"scaley");
    return true;
}

bool ResourceManager::ParseSoundResource(const XMLElement& element)
{
    auto owned = std::make_unique<SoundRes>();
    SoundRes& sound = *owned;
    sound.type = kSoundType;
    if (!ParseCommonResource(element, std::move(owned), tables_[kSoundType]))
        return false;
    // A missing volume means full volume. A non-numeric value reads as 0 and is accepted as
    // silence; "150" fails.
    sound.volume = intAttribute(element, u"volume", kMaxVolume);
    if (sound.volume < kMinVolume || sound.volume > kMaxVolume) {
        return Fail(u"Zuvo::ResourceManager::ParseSoundResource : ERROR : Failed to load sound: " + sound.path +
                    u", modifier volume must be in range [MIN_VOLUME..MAX_VOLUME].");
    }
    return true;
}

bool ResourceManager::ParseMusicResource(const XMLElement& element)
{
    auto owned = std::make_unique<MusicRes>();
    MusicRes& music = *owned;
    music.type = kMusicType;
    if (!ParseCommonResource(element, std::move(owned), tables_[kMusicType]))
        return false;
    music.volume = intAttribute(element, u"volume", kMaxVolume);
    if (music.volume < kMinVolume || music.volume > kMaxVolume) {
        return Fail(u"Zuvo::ResourceManager::ParseMusicResource : ERROR : Failed to load stream: " + music.path +
                    u", modifier volume must be in range [MIN_VOLUME..MAX_VOLUME]");
    }
    // The forceload flag is passed to AutoLoadStream when the stream is loaded.
    music.forceLoad = element.HasAttribute(u"forceload");
    return true;
}

bool ResourceManager::ParseFontResource(const XMLElement& element)
{
    auto owned = std::make_unique<FontRes>();
    FontRes& font = *owned;
    font.type = kFontType;
    if (!ParseCommonResource(element, std::move(owned), tables_[kFontType]))
        return false;
    font.sixteenBit = element.HasAttribute(u"16bit");
    font.variant = element.GetAttribute(u"variant");
    size_t dot = font.path.rfind(u'.');
    // Only an extension of ".ttf", in any case, makes the font an outline font. For any other
    // file, "size" is ignored.
    font.trueType = dot != std::u16string::npos && StringToLowerCopyW(font.path.substr(dot)) == u".ttf";
    if (font.trueType) {
        if (!element.HasAttribute(u"size"))
            return Fail(u"Zuvo::ResourceManager::ParseFontResource : ERROR : FreeType Font needs modifier 'size'.");
        // "abc" reads as 0 and fails the range check below.
        font.size = readInt(element.GetAttribute(u"size"));
        if (font.size <= 0)
            return Fail(u"Zuvo::ResourceManager::ParseFontResource : ERROR : Free Type Font modifier 'size' out of range.");
    }
    return true;
}

bool ResourceManager::ParseMovieResource(const XMLElement& element)
{
    auto owned = std::make_unique<MovieRes>();
    MovieRes& movie = *owned;
    movie.type = kMovieType;
    if (!ParseCommonResource(element, std::move(owned), tables_[kMovieType]))
        return false;
    movie.preload = element.HasAttribute(u"preload");
    return true;
}

bool ResourceManager::ParseAnimationResource(const XMLElement& element)
{
    auto owned = std::make_unique<AnimationRes>();
    AnimationRes& animation = *owned;
    animation.type = kAnimationType;
    // Animations do not go through ParseCommonResource: they have no path and no folder check, and
    // a missing id leaves idPrefix_ alone as the id.
    animation.attributes = element.attributes;
    animation.id = idPrefix_ + element.GetAttribute(u"id");
    animation.group = currentGroup_;
    auto [entry, inserted] = tables_[kAnimationType].try_emplace(animation.id);
    if (!inserted)
        return Fail(u"Zuvo::ResourceManager::ParseAnimationResource : ERROR : Resource already defined.");
    // The record is registered before imgname and frames are checked, so a failure below leaves it
    // in the table and the group.
    entry->second = std::move(owned);
    currentGroupList_->push_back(&animation);

    animation.imageName = element.GetAttribute(u"imgname");
    if (animation.imageName.empty())
        return Fail(u"No imgname specified.");
    std::u16string frames = element.GetAttribute(u"frames");
    if (frames.empty())
        return Fail(u"No frames specified.");
    ParseFrameList(frames, animation.frames);
    double fps;
    // "fps" missing or not a number gives kDefaultFps; "0" or a negative value is kept as written.
    animation.fps = StringToDoubleW(element.GetAttribute(u"fps"), fps) ? static_cast<float>(fps) : kDefaultFps;
    animation.looped = element.HasAttribute(u"looped");
    animation.randomStart = element.HasAttribute(u"randomstart");
    return true;
}

bool ResourceManager::ParseSetDefaults(const XMLElement& element)
{
    // Trailing slashes are removed before exactly one is added: "gfx" and "gfx/" both give "gfx/".
    // The prefix stays in force for all later elements, sections and files until changed.
    if (element.HasAttribute(u"path"))
        pathPrefix_ = RemoveTrailingSlashW(WidenString(NarrowString(element.GetAttribute(u"path")))) + u"/";
    // The id prefix is used as written, minus trailing slashes, with no separator added: "ui/"
    // followed by id "btn" gives "uibtn".
    if (element.HasAttribute(u"idprefix"))
        idPrefix_ = RemoveTrailingSlashW(WidenString(NarrowString(element.GetAttribute(u"idprefix"))));
    return true;
}

void ResourceManager::ParseIntList(const std::u16string& text, std::vector<int>& list)
{
    list.clear();
    size_t start = 0;
    for (;;) {
        // readInt stops at the comma, so each entry is read from its own start. "1,2,,3" gives 1,
        // 2, 0, 3, and an empty text gives the single value 0.
        list.push_back(readInt(std::u16string_view(text).substr(start)));
        size_t comma = text.find(u',', start);
        if (comma == std::u16string::npos)
            break;
        start = comma + 1;
    }
}

void ResourceManager::ParseFrameList(const std::u16string& text, std::vector<int>& list)
{
    list.clear();
    size_t start = 0;
    for (;;) {
        list.push_back(readInt(std::u16string_view(text).substr(start)));
        // A '-' separator adds -1 after the number before it, and '^' adds -2: "0-3" gives 0, -1,
        // 3 and "2^4" gives 2, -2, 4. Consumers of the list read those negative values as markers.
        size_t mark = text.find_first_of(u",-^", start);
        if (mark == std::u16string::npos)
            break;
        if (text[mark] == u'-')
            list.push_back(-1);
        else if (text[mark] == u'^')
            list.push_back(-2);
        start = mark + 1;
    }
}

void ResourceManager::ParsePolygon(const std::u16string& text, std::vector<PolygonPoint>& points)
{
    points.clear();
    std::string narrow = NarrowString(text);
    std::vector<float> numbers;
    size_t start = 0;
    for (;;) {
        // atof reads each number from its own start, up to the comma. Text that is not a number
        // gives 0.
        numbers.push_back(static_cast<float>(std::atof(narrow.c_str() + start)));
        size_t comma = narrow.find(',', start);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // Numbers are taken in pairs as x, y: "10,20,30,40" gives points (10,20) and (30,40). With an
    // odd count, the last number is dropped.
    for (size_t i = 0; i + 1 < numbers.size(); i += 2)
        points.push_back({numbers[i], numbers[i + 1]});
    if (numbers.size() % 2 != 0)
        KMiscTools::messageBox("ee", "Dizainer Poc!!!Proverb Colisii");
}

bool ResourceManager::ParseAtlasXml(const std::u16string& atlasPath, const std::u16string& ownerId)
{
    std::vector<AtlasCell> cells;
    // Cells go into the output vector. The atlas switch from GetBtlAtlasSwitch is passed through
    // to the atlas parser.
    AtlasParser(atlasPath, GetBtlAtlasSwitch(), cells);
    ResourceMap& table = tables_[kAtlasCellType];
    // Cells are taken from last to first. Any id already in the cell table, from another atlas or
    // from a later cell of this one, stops parsing, and the cells added so far stay.
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
        std::u16string maskPath = cell->collisionImage.empty() ? u"" : pathPrefix_ + cell->collisionImage;
        if (!CheckPathInside(u"ParseAtlasXml", maskPath))
            return false;
        if (table.count(cell->id)) {
            return Fail(u"Zuvo::ResourceManager::ParseAtlasXml : ERROR : Resource already defined. [ " + cell->id +
                        u" ]");
        }
        auto record = std::make_unique<AtlasCellRes>();
        record->type = kAtlasCellType;
        record->id = cell->id;
        record->group = currentGroup_;
        record->ownerImageId = ownerId;
        record->left = cell->left;
        record->top = cell->top;
        record->width = cell->width;
        record->height = cell->height;
        record->polygon = cell->polygon;
        if (!maskPath.empty())
            record->mask = LoadCollisionMask(platform::PathFromWide(maskPath));
        // Cells are added only to the cell table, not to any group list. DeleteGroup removes them
        // through their owner image's id.
        table[cell->id] = std::move(record);
    }
    return true;
}

bool ResourceManager::ParseResourceFolder(const std::u16string& folder)
{
    // Example: root "data/" and folder "level1/" give group "data/level1", prefix "data/level1/"
    // and manifest "data/level1/resources.xml".
    forcedGroup_ = FolderGroup(folder);
    pathPrefix_ = forcedGroup_ + u"/";
    bool parsed = ParseResourcesFile(forcedGroup_ + u"/resources.xml");
    // The forced group and the prefix are cleared whatever the outcome, so later
    // ParseResourcesFile calls use section ids and unprefixed paths again.
    forcedGroup_.clear();
    pathPrefix_.clear();
    if (!parsed)
        ShowErrorBox();
    return parsed;
}

void ResourceManager::SetResourceRoot(const std::u16string& path)
{
    // "data" and "data/" both become "data/". FolderGroup adds a folder directly after it.
    resourceRoot_ = RemoveTrailingSlashW(path) + u"/";
}

std::u16string ResourceManager::FolderGroup(const std::u16string& folder) const
{
    return resourceRoot_ + RemoveTrailingSlashW(folder);
}

// ---------------------------------------------------------------------------------------------
// Groups and loading

void ResourceManager::SetCurrentGroup(const std::u16string& group)
{
    currentGroup_ = group;
    // operator[] creates an empty list for a new name. References to map elements stay valid until
    // the element is erased, which is why DeleteGroup clears this pointer when it erases the list.
    currentGroupList_ = &groups_[group];
}

const ResourceManager::ResourceList* ResourceManager::GetGroup(const std::u16string& group) const
{
    auto found = groups_.find(group);
    // An unknown group gives null.
    return found == groups_.end() ? nullptr : &found->second;
}

const ResourceManager::AnimationRes* ResourceManager::GetAnimation(const std::u16string& id) const
{
    auto found = tables_[kAnimationType].find(id);
    // The record is cast without checking its type; the animation table holds only AnimationRes
    // records.
    return found == tables_[kAnimationType].end() ? nullptr : static_cast<const AnimationRes*>(found->second.get());
}

const ResourceManager::AtlasCellRes* ResourceManager::GetAtlasCell(const std::u16string& id) const
{
    auto found = tables_[kAtlasCellType].find(id);
    return found == tables_[kAtlasCellType].end() ? nullptr : static_cast<const AtlasCellRes*>(found->second.get());
}

bool ResourceManager::LoadGroup(const std::u16string& group)
{
    // Loads the whole group in one call. Naming an unknown group creates an empty group, which
    // loads successfully.
    errorText_.clear();
    failed_ = false;
    StartLoadGroup(group);
    while (LoadNextResource()) {
    }
    if (failed_)
        return false;
    // A group is marked as loaded only when every record in it loaded.
    loadedGroups_.insert(group);
    return true;
}

void ResourceManager::StartLoadGroup(const std::u16string& group)
{
    errorText_.clear();
    failed_ = false;
    SetCurrentGroup(group);
    // Starts stepwise loading at the top of the group's list. Each LoadNextResource call then
    // handles at most one record.
    loadCursor_ = 0;
}

bool ResourceManager::IsLoaded(const BaseRes& record) const
{
    // Records that hold nothing loaded, such as animations and atlas cells, always count as
    // loaded.
    switch (record.type) {
    case kImageType:
        return static_cast<const ImageRes&>(record).image.Get() != nullptr;
    case kSoundType:
        return static_cast<const SoundRes&>(record).sampleId != -1;
    case kMusicType:
        return static_cast<const MusicRes&>(record).streamId != -1;
    case kFontType:
        return static_cast<const FontRes&>(record).font.Get() != nullptr;
    case kMovieType:
        return static_cast<const MovieRes&>(record).movie != nullptr;
    default:
        return true;
    }
}

bool ResourceManager::LoadRecord(BaseRes& record)
{
    switch (record.type) {
    case kImageType:
        return DoLoadImage(static_cast<ImageRes&>(record));
    case kSoundType:
        return DoLoadSound(static_cast<SoundRes&>(record));
    case kMusicType:
        return DoLoadMusic(static_cast<MusicRes&>(record));
    case kFontType:
        return DoLoadFont(static_cast<FontRes&>(record));
    case kMovieType:
        return DoLoadMovie(static_cast<MovieRes&>(record));
    default:
        return true;
    }
}

bool ResourceManager::LoadNextResource()
{
    // Stops after the first failure. currentGroupList_ is null after the current group has been
    // deleted.
    if (failed_ || !currentGroupList_)
        return false;
    while (loadCursor_ < currentGroupList_->size()) {
        BaseRes& record = *(*currentGroupList_)[loadCursor_++];
        if (record.programMade)
            continue;
        // An animation loads nothing but still ends the step with true, so a caller that advances
        // per step also counts animation records.
        if (record.type == kAnimationType)
            return true;
        // Records already loaded, for example through a lazy getter or a group sharing the same
        // file, are skipped without ending the step. The step returns the load's result, so a
        // failure ends the loop.
        if (!IsLoaded(record))
            return LoadRecord(record);
    }
    // False here means the list is finished. LoadGroup tells this apart from a failure by looking
    // at failed_.
    return false;
}

void ResourceManager::UnloadGroup(const std::u16string& group)
{
    // Animations and atlas cells are not in this list and keep their data.
    for (ResourceType type : {kImageType, kSoundType, kMusicType, kFontType, kMovieType})
        UnloadTypeGroup(tables_[type], group);
    loadedGroups_.erase(group);
}

void ResourceManager::UnloadTypeGroup(ResourceMap& table, const std::u16string& group)
{
    for (auto& [id, record] : table) {
        // An empty group name unloads every record of the table, whatever its group.
        if (group.empty() || record->group == group)
            record->Unload();
    }
}

void ResourceManager::DeleteAtlasCells(const std::u16string& ownerId)
{
    std::erase_if(tables_[kAtlasCellType], [&](const auto& entry) {
        return static_cast<const AtlasCellRes&>(*entry.second).ownerImageId == ownerId;
    });
}

void ResourceManager::DeleteGroup(const std::u16string& group)
{
    // Unloading first hands back samples and streams before their records are destroyed.
    UnloadGroup(group);
    auto found = groups_.find(group);
    if (found == groups_.end())
        return;
    for (BaseRes* record : found->second) {
        // Program-made records stay in their tables, but the group's list is removed below, so
        // they are no longer reachable through the group.
        if (record->programMade)
            continue;
        // Cells hold nothing loaded, so they go with their image's record, not with its unload:
        // a group unloaded and loaded again keeps its cells.
        if (record->type == kImageType && !static_cast<ImageRes&>(*record).atlasPath.empty())
            DeleteAtlasCells(record->id);
        // The cells are removed before this erase, because erase destroys the record whose id and
        // atlas path were just read.
        tables_[record->type].erase(record->id);
    }
    // Clearing this pointer stops LoadNextResource and AddImageResInfoToCurrentResGroup from using
    // the erased list.
    if (currentGroupList_ == &found->second)
        currentGroupList_ = nullptr;
    groups_.erase(found);
}

void ResourceManager::AddImageResInfoToCurrentResGroup(const std::u16string& id, const std::u16string& path)
{
    // Adds an image record by id and path at run time, into the current group. No folder prefix,
    // id prefix or folder check is applied, and no attributes are stored.
    auto record = std::make_unique<ImageRes>();
    record->type = kImageType;
    record->id = id;
    record->path = path;
    record->group = currentGroup_;
    auto [entry, inserted] = tables_[kImageType].try_emplace(id);
    if (!inserted) {
        // The record would be unreachable by its id, and deleting its group would take the older
        // record's table entry with it: it is dropped instead.
        KMiscTools::messageBoxW(u"err", u"ResourceManager::AddImageResInfoToCurrentResGroup : ERROR : Resource already defined.");
        return;
    }
    // If the current group's list was deleted, a new empty list is made under the same group name.
    if (!currentGroupList_)
        SetCurrentGroup(currentGroup_);
    currentGroupList_->push_back(record.get());
    entry->second = std::move(record);
}

bool ResourceManager::LoadResourceFolder(const std::u16string& folder)
{
    // The error state is cleared here as well as inside the parse, so a folder that cannot be
    // parsed reports only its own error.
    failed_ = false;
    if (!ParseResourceFolder(folder))
        return false;
    // The group name is rebuilt with FolderGroup, so it matches the forced group used while
    // parsing.
    return LoadGroup(FolderGroup(folder));
}

bool ResourceManager::UnloadResourceFolder(const std::u16string& folder)
{
    // Deletes the folder's group and its records. Returns true even when the group was not known.
    DeleteGroup(FolderGroup(folder));
    return true;
}

// ---------------------------------------------------------------------------------------------
// Per-type loaders

ImageManager* ResourceManager::GetImageManager() const
{
    // A manager stored in imageManager_ comes before the application's. With neither one, the
    // result is null and image loads fail.
    if (imageManager_)
        return imageManager_;
    return gApp ? gApp->GetImageManager() : nullptr;
}

FontManager* ResourceManager::GetFontManager() const
{
    if (fontManager_)
        return fontManager_;
    return gApp ? gApp->GetFontManager() : nullptr;
}

bool ResourceManager::DoLoadImage(ImageRes& record)
{
    ImageManager* cache = GetImageManager();
    SharedItemRef<ZuvoImage> handle;
    bool created = false;
    // The 16-bit request is a switch shared by all image creation, so it is set just around this
    // call and reset at once. Images created later are not affected.
    ZuvoImage::SetSixteenBitRequest(record.sixteenBit);
    if (cache)
        cache->GetImage(record.path, record.variant, record.useAlpha, handle, &created);
    ZuvoImage::SetSixteenBitRequest(false);
    ZuvoImage* image = handle.Get();
    if (!image) {
        // The file and reason are reported once per record, but every failed attempt still records
        // an error through Fail.
        if (!record.failureReported) {
            const auto [file, reason] = ZuvoImage::DescribeLoadFailure(record.path);
            ReportDataFileError(file, "image " + NarrowString(record.id) + " " + reason);
            record.failureReported = true;
        }
        return Fail(u"Failed to load image: " + record.path);
    }
    // What changes the pixels is done once, by the load that made the image: another record of
    // the same file and variant, or a load after an unload within the frame, gets the cached image
    // as it already is.
    if (created) {
        if (!record.alphaImagePath.empty() && !LoadAlphaImage(*image, record))
            return false;
        if (!record.alphaGridPath.empty() && !LoadAlphaGridImage(*image, record))
            return false;
        image->BitsChanged();
    }
    // The handle is stored before the per-record settings, so the record counts as loaded from
    // here on.
    record.image = handle;
    // These settings are applied on every load, even to a cached image, so the record loaded last
    // sets the image's rows, cels and animation.
    image->SetPurgeBits(record.purge);
    if (record.animInfo.type != ImageAnimInfo::kNone)
        image->SetAnimInfo(record.animInfo);
    image->SetRows(record.rows);
    image->SetCols(record.cols);
    image->SetCelCount(record.celCount);
    if (record.noBlend)
        image->SetNoBlend(true);
    if (record.wrapMode != 0)
        image->SetWrapMode(record.wrapMode);
    // Colour, rotation, mirroring, hue and scale change pixels, so only the load that created the
    // image applies them.
    if (created && !ApplyImageModifiers(*image, record))
        return false;
    OnResourceLoaded(&record);
    return true;
}

bool ResourceManager::ApplyImageModifiers(ZuvoImage& image, const ImageRes& record)
{
    // A red value of -1 means no colorize was given.
    if (record.colorize.red != -1)
        ImageManager::ColorizeImage(record.colorize, &image);
    if (record.rotation != 0)
        ImageManager::RotateImage(&image, record.rotation);
    if (record.mirrorX)
        ImageManager::MirrorImageX(&image);
    if (record.mirrorY)
        ImageManager::MirrorImageY(&image);
    if (record.hue != 0)
        ImageManager::HueShiftImage(&image, record.hue);
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    // Scale is read after the rotation, so a 90-degree turn makes the "scalex" pixel form measure
    // the rotated width.
    if (!record.scaleX.empty() && !readScale(record.scaleX, image.GetWidth(), scaleX))
        return Fail(u"Zuvo::ResourceManager::DoLoadImage : ERROR : Scale X out of range: " + record.id);
    if (!record.scaleY.empty() && !readScale(record.scaleY, image.GetHeight(), scaleY))
        return Fail(u"Zuvo::ResourceManager::DoLoadImage : ERROR : Scale Y out of range: " + record.id);
    // Any factor that differs from 1 on either axis triggers one resize for both axes.
    if (scaleX != 1.0f || scaleY != 1.0f)
        ImageManager::ScaleImage(&image, scaleX, scaleY);
    return true;
}

bool ResourceManager::LoadAlphaImage(ZuvoImage& image, const ImageRes& record)
{
    // The alpha image is freed when this function returns. Only its pixels are used.
    std::unique_ptr<ZuvoImage> alpha(ImageManager::CreateImageFromFile(record.alphaImagePath, false));
    if (!alpha)
        return Fail(u"Failed to load alpha image: " + record.alphaImagePath);
    uint32_t* pixels = image.GetBits();
    const uint32_t* mask = alpha->GetBits();
    // The alpha image must be exactly as large as the image, and both must expose their pixels.
    if (!pixels || !mask || alpha->GetWidth() != image.GetWidth() || alpha->GetHeight() != image.GetHeight()) {
        return Fail(u"Zuvo::ResourceManager::LoadAlphaImage : ERROR : AlphaImage size mismatch between " + record.path +
                    u" and " + record.alphaImagePath);
    }
    // Width is passed as the row pitch, so the image's rows are taken to be packed with no
    // padding.
    copyAlpha(pixels, image.GetWidth(), mask, 0, 0, image.GetWidth(), image.GetHeight());
    image.BitsChanged();
    return true;
}

bool ResourceManager::LoadAlphaGridImage(ZuvoImage& image, const ImageRes& record)
{
    std::unique_ptr<ZuvoImage> grid(ImageManager::CreateImageFromFile(record.alphaGridPath, false));
    if (!grid)
        return Fail(u"Failed to load AlphaGridImage: " + record.alphaGridPath);
    // A grid of no rows or columns has no cel size to compare.
    const int celWidth = record.cols > 0 ? image.GetWidth() / record.cols : -1;
    // Example: a 256x128 image with cols=4 and rows=2 has 64x64 cells, so the grid image must be
    // 64x64.
    const int celHeight = record.rows > 0 ? image.GetHeight() / record.rows : -1;
    uint32_t* pixels = image.GetBits();
    const uint32_t* mask = grid->GetBits();
    if (!pixels || !mask || grid->GetWidth() != celWidth || grid->GetHeight() != celHeight) {
        return Fail(u"Zuvo::ResourceManager::LoadAlphaGridImage : ERROR : AlphaGridImage size mismatch between " +
                    record.path + u" and " + record.alphaGridPath);
    }
    // The same mask goes into every cell. With the sizes above, it is copied 8 times, at x = 0,
    // 64, 128, 192 and y = 0, 64.
    for (int row = 0; row < record.rows; ++row)
        for (int col = 0; col < record.cols; ++col)
            copyAlpha(pixels, image.GetWidth(), mask, col * celWidth, row * celHeight, celWidth, celHeight);
    image.BitsChanged();
    return true;
}

bool ResourceManager::DoLoadSound(SoundRes& record)
{
    SoundHost* host = GetSoundHost();
    SoundManager* sounds = host ? host->GetSoundManager() : nullptr;
    // A missing host or sound manager also gives -1 and so fails like a file that did not load.
    int id = sounds ? sounds->AutoLoadSample(record.path, record.volume) : -1;
    if (id == -1)
        return Fail(u"Failed to load sound: " + record.path);
    record.sampleId = id;
    OnResourceLoaded(&record);
    return true;
}

bool ResourceManager::DoLoadMusic(MusicRes& record)
{
    SoundHost* host = GetSoundHost();
    MusicManager* music = host ? host->GetMusicManager() : nullptr;
    int id = music ? music->AutoLoadStream(record.path, record.forceLoad) : -1;
    if (id == -1)
        return Fail(u"Failed to load stream: " + record.path);
    // Volume is applied after the stream is loaded. The pointer is not null here, because a null
    // manager would have left id at -1.
    music->SetStreamVolume(id, record.volume);
    record.streamId = id;
    OnResourceLoaded(&record);
    return true;
}

bool ResourceManager::DoLoadFont(FontRes& record)
{
    FontManager* cache = GetFontManager();
    // The 16-bit switch is set only around the cache call, as in DoLoadImage.
    ZuvoImage::SetSixteenBitRequest(record.sixteenBit);
    SharedItemRef<ZuvoFont> handle = cache ? cache->GetFont(record.path, record.variant) : SharedItemRef<ZuvoFont>();
    ZuvoImage::SetSixteenBitRequest(false);
    ZuvoFont* font = handle.Get();
    // The size is applied before the height is checked, so the check measures the font at the
    // requested size.
    if (font && record.trueType)
        font->SetSize(record.size);
    // A description that did not read leaves a font without a face, and an outline font whose file
    // did not open comes with a face that measures nothing: both are failed loads.
    record.problem = font ? font->GetLoadProblem() : "cannot be read";
    if (record.problem.empty() && record.trueType && font->GetHeight() <= 0)
        record.problem = "gives no glyphs at size " + std::to_string(record.size);
    if (!record.problem.empty()) {
        // reportedFontFiles_ holds paths, so a file shared by several font records is reported
        // once, while each failed record still records its error.
        if (reportedFontFiles_.insert(record.path).second)
            ReportDataFileError(platform::PathFromWide(record.path), record.problem);
        return Fail(u"Failed to load font: " + record.path);
    }
    // The handle is stored only on success. A failed font therefore stays unloaded, and GetFont
    // will try it again.
    record.font = handle;
    OnResourceLoaded(&record);
    return true;
}

bool ResourceManager::DoLoadMovie(MovieRes& record)
{
    // Each load opens a new movie object, and a successful load replaces any previous one.
    auto movie = std::make_unique<ZuvoMovie>();
    if (!movie->OpenFile(record.path, record.preload, u""))
        return Fail(u"Zuvo::ResourceManager::DoLoadMovie : ERROR : Failed to load Movie: " + record.path);
    record.movie = std::move(movie);
    OnResourceLoaded(&record);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Getters

bool ResourceManager::ImageFailedToLoad(const std::u16string& id) const
{
    const auto found = tables_[kImageType].find(id);
    if (found == tables_[kImageType].end())
        return false;
    const auto& record = static_cast<const ImageRes&>(*found->second);
    // True also for an image that was never tried, since it only checks that a known, file-based
    // record is not loaded now.
    return !record.programMade && !IsLoaded(record);
}

SharedItemRef<ZuvoImage> ResourceManager::GetImage(const std::u16string& id, std::vector<PolygonPoint>* polygon)
{
    auto found = tables_[kImageType].find(id);
    if (found == tables_[kImageType].end())
        return {};
    ImageRes& record = static_cast<ImageRes&>(*found->second);
    if (!IsLoaded(record)) {
        // Loads on demand. A program-made record is never loaded here, and a failed load records
        // its error through Fail.
        if (record.programMade || !DoLoadImage(record))
            return {};
        // The texture is requested only right after a load made here; an image loaded earlier is
        // returned as it is.
        record.image->GetTexture();
    }
    // The polygon is copied only into an empty vector, so a caller's own points are never
    // replaced.
    if (polygon && polygon->empty())
        *polygon = record.polygon;
    return record.image;
}

SharedItemRef<ZuvoFont> ResourceManager::GetFont(const std::u16string& id)
{
    auto found = tables_[kFontType].find(id);
    if (found == tables_[kFontType].end())
        return {};
    FontRes& record = static_cast<FontRes&>(*found->second);
    // Same on-demand load as GetImage, without the texture step.
    if (!IsLoaded(record) && (record.programMade || !DoLoadFont(record)))
        return {};
    return record.font;
}

std::string ResourceManager::DescribeFontFailure(const std::u16string& id) const
{
    const auto found = tables_[kFontType].find(id);
    if (found == tables_[kFontType].end())
        return {};
    const auto& record = static_cast<const FontRes&>(*found->second);
    // Empty when the id is unknown or the font has no recorded problem; otherwise "path: problem".
    return record.problem.empty() ? std::string() : platform::PathFromWide(record.path) + ": " + record.problem;
}

SharedItemRef<ZuvoImage> ResourceManager::GetLoadedImage(const std::u16string& id) const
{
    auto found = tables_[kImageType].find(id);
    if (found == tables_[kImageType].end())
        return {};
    // Makes no load attempt, so an unloaded image gives an empty handle.
    return static_cast<const ImageRes&>(*found->second).image;
}

bool ResourceManager::PrepareGroupImages()
{
    // Walks every image record in the table, whatever its group, and asks each loaded image for
    // its texture. It returns true in every case.
    for (auto& [id, record] : tables_[kImageType]) {
        if (ZuvoImage* image = static_cast<ImageRes&>(*record).image.Get())
            image->GetTexture();
    }
    return true;
}

void ResourceManager::ThrowNotFound(const char16_t* text, const std::u16string& id)
{
    // The message is recorded through Fail only if no earlier error is kept, and the exception is
    // thrown in every case.
    const std::u16string message = text + id;
    Fail(message);
    // The exception names the id asked for even when an earlier error is the one kept.
    throw ResourceManagerException(message);
}

template <class Record>
Record* ResourceManager::FindLoaded(ResourceType type, const std::u16string& id) const
{
    // Unknown and not-loaded records both give null. The cast to Record is trusted to match the
    // table's type.
    auto found = tables_[type].find(id);
    if (found == tables_[type].end() || !IsLoaded(*found->second))
        return nullptr;
    return static_cast<Record*>(found->second.get());
}

SharedItemRef<ZuvoImage> ResourceManager::GetImageThrow(const std::u16string& id)
{
    // Unlike GetImage, this does not load: an image that is not loaded throws, and so does an
    // unknown id.
    if (const ImageRes* image = FindLoaded<ImageRes>(kImageType, id))
        return image->image;
    ThrowNotFound(u"Zuvo::ResourceManager::GetImageThrow : ERROR : Image resource not found: ", id);
}

SharedItemRef<ZuvoFont> ResourceManager::GetFontThrow(const std::u16string& id)
{
    if (const FontRes* font = FindLoaded<FontRes>(kFontType, id))
        return font->font;
    ThrowNotFound(u"Zuvo::ResourceManager::GetFontThrow : ERROR : Font resource not found: ", id);
}

int ResourceManager::GetSoundThrow(const std::u16string& id)
{
    if (const SoundRes* sound = FindLoaded<SoundRes>(kSoundType, id))
        return sound->sampleId;
    ThrowNotFound(u"Zuvo::ResourceManager::GetSoundThrow : ERROR : Sound resource not found: ", id);
}

int ResourceManager::GetMusicThrow(const std::u16string& id)
{
    if (const MusicRes* music = FindLoaded<MusicRes>(kMusicType, id))
        return music->streamId;
    ThrowNotFound(u"Zuvo::ResourceManager::GetMusicThrow : ERROR : Music resource not found: ", id);
}

ZuvoMovie* ResourceManager::GetMovieThrow(const std::u16string& id)
{
    if (const MovieRes* movie = FindLoaded<MovieRes>(kMovieType, id))
        return movie->movie.get();
    ThrowNotFound(u"Zuvo::ResourceManager::GetMovieThrow : ERROR : Movie resource not found: ", id);
}

} // namespace Zuvo
