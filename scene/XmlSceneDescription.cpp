// The reading of scene descriptions: XmlScene's file and element parsers.

#include "scene/XmlScene.h"

#include "app/DataFileError.h"
#include "app/KMiscTools.h"
#include "app/Log.h"
#include "app/TextTools.h"
#include "resources/XmlAttributes.h"
#include "scene/SceneFiles.h"

#include <tinyxml.h>

#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>

namespace Zuvo {
namespace {

// Appended after the scene or close-up folder by SceneFilePath.
constexpr char kSceneFileName[] = "/scene_base.xml";
// Filled with the scene name only; the full path goes to the log.
constexpr char kMissingSceneText[] = "can't open \"%s\" scene file";
constexpr char kBadAlignText[] = "unknown text align %s by object %s";
// Caption of the box ReadTextAlign shows for an unknown value.
constexpr char kBadAlignCaption[] = "Error Xml scene text parser";

// What a record holds for an attribute the element does not give.
constexpr char kDefaultId[] = "UNKNOWN_ID";
constexpr char kDefaultImage[] = "UNKNOWN_IMAGE";
constexpr char kDefaultAnimName[] = "UNKNOWN_ANIM";
constexpr char kDefaultMovie[] = "UNKNOWN_MOVIE";
constexpr char kDefaultParticle[] = "UNKNOWN_PARTICLE";
constexpr char kDefaultSceneId[] = "UNKNOWN_SCENE_ID";
constexpr char kDefaultCloseUpId[] = "UNKNOWN_CLOSEUP_ID";
constexpr char kDefaultLightMapType[] = "lm2";
constexpr char kDefaultFrameType[] = "square";
constexpr char kDefaultPlayType[] = "none";
constexpr char kDefaultFontId[] = "FONT_DEFAULT";
constexpr char kDefaultImageParamXml[] = "UNKNOWN_IMAGE_PARAM_XML";
constexpr char kDefaultAnimation[] = "UNKNOWN_ANIMATION";
constexpr int kDefaultTeleportDirection = 2;
constexpr int kDefaultBaseAlpha = 250;
constexpr int kDefaultFlickedAlpha = 20;
constexpr float kDefaultTime = 1.3f;
constexpr float kDefaultTickTime = 0.5f;
constexpr float kDefaultMinAlpha = 20.0f;
constexpr float kDefaultMaxAlpha = 250.0f;
constexpr float kDefaultMinTime = 1.3f;
constexpr float kDefaultMaxTime = 0.5f;
constexpr float kDefaultFontSize = 16.0f;
constexpr float kDefaultScaling = -1.0f;
constexpr int kDefaultFps = -1;

// The attribute that names what the object shows, and its default, by element type.
struct NameAttribute {
    // Compared with the element's name, which becomes the record's type.
    const char* type;
    const char* attribute;
    // Stored in the record's image field when the attribute is missing.
    const char* fallback;
};
// Searched in order by ReadName; a type not listed here reads its name from the image attribute.
constexpr NameAttribute kNameAttributes[] = {
    {"VertexAnimObj", "animName", kDefaultAnimName},
    {"VertexAnimObjLm", "animName", kDefaultAnimName},
    {"MovieObj", "movieName", kDefaultMovie},
    {"MagicParticleObj", "ptcName", kDefaultParticle},
};

std::string ReadString(const TiXmlElement* element, const char* name, const char* fallback)
{
    return GetXmlAttrString(element, name, fallback);
}

// "%d" without its undefined cases: leading blanks, a sign and digits; text that does not start with
// a number, and a number beyond the int range, give the default.
int ReadInt(const TiXmlElement* element, const char* name, int fallback)
{
    // An absent attribute gives the default at once.
    const char* text = element->Attribute(name);
    if (!text)
        return fallback;
    while (std::isspace(static_cast<unsigned char>(*text)))
        ++text;
    // Example: " -42" skips the blank, records the sign and reads 42, giving -42; "12px" reads 12
    // and ignores the rest; "px" gives the default.
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    if (!std::isdigit(static_cast<unsigned char>(*text)))
        return fallback;
    long long value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
        value = value * 10 + (*text - '0');
        // Stopping just past INT_MAX + 1 keeps a long digit run from overflowing long long, while
        // still letting -2147483648 through.
        if (value > static_cast<long long>(INT_MAX) + 1)
            return fallback;
    }
    value = negative ? -value : value;
    // Example: 2147483648 survives the loop but is above INT_MAX when positive, so it gives the
    // default; -2147483648 gives INT_MIN.
    return value < INT_MIN || value > INT_MAX ? fallback : static_cast<int>(value);
}

// "%lf" stored as float; a value that is no finite float gives the default.
float ReadFloat(const TiXmlElement* element, const char* name, float fallback)
{
    // Read as a double and then range-checked, so a value such as 1e39, finite as a double but
    // beyond float, gives the default, as do infinity and NaN.
    const double value = GetXmlAttrDouble(element, name, fallback);
    return std::isfinite(value) && std::fabs(value) <= FLT_MAX ? static_cast<float>(value) : fallback;
}

// Two numbers "x y"; absent or malformed leaves (0, 0).
void ReadPoint(const TiXmlElement* element, const char* name, float& x, float& y)
{
    // Read into locals so that a failed read leaves the caller's fields as they were;
    // ParseObjectElement has already reset them to 0.
    float readX = 0.0f;
    float readY = 0.0f;
    if (GetXmlAttrPoint(element, name, readX, readY) != XmlAttrRead)
        return;
    // Each coordinate is checked on its own: a non-finite x becomes 0 while a finite y is kept.
    x = std::isfinite(readX) ? readX : 0.0f;
    y = std::isfinite(readY) ? readY : 0.0f;
}

// Present is true, whatever the value.
bool ReadFlag(const TiXmlElement* element, const char* name)
{
    // So hidden="false" still sets the flag.
    return element->Attribute(name) != nullptr;
}

int ReadTextAlign(const TiXmlElement* element, const std::string& id)
{
    const char* text = element->Attribute("textAlign");
    // An absent attribute means centre, with no message.
    if (!text)
        return ObjectDescription::kAlignCentre;
    // Compared exactly, so Center or LEFT count as unknown.
    const std::string value = text;
    if (value == "center")
        return ObjectDescription::kAlignCentre;
    if (value == "left")
        return ObjectDescription::kAlignLeft;
    if (value == "right")
        return ObjectDescription::kAlignRight;
    // One box for each element with an unknown value, naming the value and the element's id;
    // parsing goes on with centre.
    KMiscTools::messageBox(kBadAlignCaption, StrFormat(kBadAlignText, value.c_str(), id.c_str()).c_str());
    return ObjectDescription::kAlignCentre;
}

void ReadName(const TiXmlElement* element, ObjectDescription& record)
{
    // The first table entry whose type matches wins, and its default replaces UNKNOWN_IMAGE.
    // Example: a MovieObj element's movieName becomes record.image, or UNKNOWN_MOVIE when it is
    // absent.
    for (const NameAttribute& entry : kNameAttributes)
        if (record.type == entry.type) {
            record.image = ReadString(element, entry.attribute, entry.fallback);
            return;
        }
    record.image = ReadString(element, "image", kDefaultImage);
}

} // namespace

std::u16string XmlScene::SceneFilePath(const std::string& sceneName, const std::string& closeUpId)
{
    std::string path = kScenesFolder + sceneName;
    if (!closeUpId.empty())
        path += kCloseUpsFolder + closeUpId;
    return WidenString(path + kSceneFileName);
}

void XmlScene::ReadSceneFile(const std::string& sceneName, const std::string& closeUpId,
                             std::vector<ObjectDescription>& records)
{
    TiXmlDocument document;
    const std::u16string path = SceneFilePath(sceneName, closeUpId);
    std::string problem;
    // Only a file that cannot be opened takes this path: it logs the path with the loader's
    // message, shows a box naming the scene and returns without adding records.
    if (!LoadXmlDocument(document, path, TIXML_DEFAULT_ENCODING, &problem) &&
        document.ErrorId() == TiXmlBase::TIXML_ERROR_OPENING_FILE) {
        logMessage("XmlScene::ReadSceneFile: %s: %s", NarrowString(path).c_str(), problem.c_str());
        KMiscTools::messageBox(kMissingFileCaption, StrFormat(kMissingSceneText, sceneName.c_str()).c_str());
        return;
    }
    // A damaged description is refused whole: half a scene can strand the player or confuse its
    // code, while the objects the scene builds in code (its way back among them) stay usable.
    if (problem.empty() && !document.FirstChildElement(kContentElement))
        problem = StrFormat("no %s element", kContentElement);
    // Any other problem, a parse error from the loader or the missing content element, goes to
    // ReportDataFileError with the path; records already in the vector stay as they were.
    if (!problem.empty()) {
        ReportDataFileError(NarrowString(path), problem + "; the scene is built without it");
        return;
    }
    // Reached only with a document that parsed and has the content element.
    ReadSceneDocument(document, records);
}

void XmlScene::ReadSceneDocument(const TiXmlDocument& document, std::vector<ObjectDescription>& records)
{
    // Checked again because this entry point can be given any parsed document; without the element
    // nothing is appended.
    const TiXmlElement* content = document.FirstChildElement(kContentElement);
    if (!content)
        return;
    // Only element children count, so comments and text between them are skipped.
    for (const TiXmlElement* element = content->FirstChildElement(); element; element = element->NextSiblingElement()) {
        ObjectDescription record;
        ParseObjectElement(element, record);
        // Appended, not assigned, so records the caller already holds stay in front.
        records.push_back(std::move(record));
    }
}

void XmlScene::ParseObjectElement(const TiXmlElement* element, ObjectDescription& record)
{
    // The reset gives every field this function does not read ObjectDescription's own default, and
    // lets the point reads below fall back to 0.
    record = ObjectDescription{};
    // The type must be set before ReadName, which picks the name attribute by it.
    record.type = element->Value();
    // The id is read before the text alignment, whose message names it.
    record.id = ReadString(element, "id", kDefaultId);
    ReadName(element, record);
    ReadPoint(element, "pos", record.x, record.y);
    ReadPoint(element, "size", record.width, record.height);
    record.layer = ReadInt(element, "layer", 0);
    // Stored as 1 or 0 instead of a bool.
    record.forcedBlockMouse = ReadFlag(element, "forcedBlockMouse") ? 1 : 0;
    record.poly = ReadString(element, "poly", "");
    ReadPoint(element, "glintPoint", record.glintX, record.glintY);
    record.zoom = ReadFlag(element, "zoom");
    record.take = ReadFlag(element, "take");
    record.goTo = ReadFlag(element, "goto");
    record.talk = ReadFlag(element, "talk");
    record.hidden = ReadFlag(element, "hidden");
    record.noframe = ReadFlag(element, "noframe");
    record.teleportDirection = ReadInt(element, "teleportDirection", kDefaultTeleportDirection);
    record.sceneId = ReadString(element, "sceneId", kDefaultSceneId);
    record.closeUpId = ReadString(element, "closeUpId", kDefaultCloseUpId);
    record.transitToSceneActivator = ReadFlag(element, "transitToSceneActivator");
    record.additiveMode = ReadFlag(element, "additiveMode");
    record.lmType = ReadString(element, "lmType", kDefaultLightMapType);
    record.baseAlpha = ReadInt(element, "baseAlpha", kDefaultBaseAlpha);
    record.flickedAlpha = ReadInt(element, "flickedAlpha", kDefaultFlickedAlpha);
    record.time = ReadFloat(element, "time", kDefaultTime);
    record.tickTime = ReadFloat(element, "tickTime", kDefaultTickTime);
    record.logic = ReadFlag(element, "logic");
    record.locked = ReadFlag(element, "locked");
    record.closeupNoBlockMouse = ReadFlag(element, "closeupNoBlockMouse");
    record.frameType = ReadString(element, "frameType", kDefaultFrameType);
    record.hoIsInContainer = ReadFlag(element, "hoIsInContainer");
    record.isIndoorScene = ReadFlag(element, "isIndoorScene");
    record.playAlways = ReadFlag(element, "playAlways");
    record.playType = ReadString(element, "playType", kDefaultPlayType);
    record.looped = ReadFlag(element, "looped");
    record.changeDefaultPos = ReadFlag(element, "changeDefaultPos");
    record.minAlpha1 = ReadFloat(element, "minAlpha1", kDefaultMinAlpha);
    record.maxAlpha1 = ReadFloat(element, "maxAlpha1", kDefaultMaxAlpha);
    record.minAlpha2 = ReadFloat(element, "minAlpha2", kDefaultMinAlpha);
    record.maxAlpha2 = ReadFloat(element, "maxAlpha2", kDefaultMaxAlpha);
    record.minTime = ReadFloat(element, "minTime", kDefaultMinTime);
    record.maxTime = ReadFloat(element, "maxTime", kDefaultMaxTime);
    record.textID = ReadString(element, "textID", "");
    record.fontID = ReadString(element, "fontID", kDefaultFontId);
    record.rotateAngle = ReadFloat(element, "rotateAngle", 0.0f);
    record.fontSize = ReadFloat(element, "fontSize", kDefaultFontSize);
    record.kerning = ReadFloat(element, "kerning", 1.0f);
    record.ySpacing = ReadFloat(element, "ySpacing", 1.0f);
    GetXmlAttrColor(element, record.color);
    record.textAlign = ReadTextAlign(element, record.id);
    record.scaling = ReadFloat(element, "scaling", kDefaultScaling);
    record.timeJump = ReadFloat(element, "timeJump", 0.0f);
    record.imageParamXml = ReadString(element, "imageParamXml", kDefaultImageParamXml);
    record.animation = ReadString(element, "animation", kDefaultAnimation);
    record.fps = ReadInt(element, "fps", kDefaultFps);
}

} // namespace Zuvo
