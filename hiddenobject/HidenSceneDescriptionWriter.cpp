// The element a hidden-object scene writes for a pick-up object of its description, as the scene
// loader reads it back.

#include "app/TextTools.h"
#include "hiddenobject/HidenSceneBase.h"
#include "resources/XMLWriter.h"
#include "scene/ObjectDescription.h"

namespace Zuvo {
namespace {

constexpr char kPickUpType[] = "PickUpObj";

// The flags of a record, each written with an empty value when set: the loader takes a flag that is
// present for set, whatever its value.
struct RecordFlag {
    const char16_t* name;
    bool ObjectDescription::*field;
};
constexpr RecordFlag kFlags[] = {
    {u"zoom", &ObjectDescription::zoom},
    {u"take", &ObjectDescription::take},
    {u"goto", &ObjectDescription::goTo},
    {u"talk", &ObjectDescription::talk},
    {u"hidden", &ObjectDescription::hidden},
    {u"noframe", &ObjectDescription::noframe},
    {u"transitToSceneActivator", &ObjectDescription::transitToSceneActivator},
    {u"additiveMode", &ObjectDescription::additiveMode},
    {u"logic", &ObjectDescription::logic},
    {u"locked", &ObjectDescription::locked},
    {u"closeupNoBlockMouse", &ObjectDescription::closeupNoBlockMouse},
    {u"hoIsInContainer", &ObjectDescription::hoIsInContainer},
    {u"isIndoorScene", &ObjectDescription::isIndoorScene},
    {u"playAlways", &ObjectDescription::playAlways},
    {u"looped", &ObjectDescription::looped},
    {u"changeDefaultPos", &ObjectDescription::changeDefaultPos},
};

void WriteFlags(XMLWriter& writer, const ObjectDescription& description)
{
    if (description.forcedBlockMouse != 0)
        writer.WriteAttribute(u"forcedBlockMouse", u"");
    for (const RecordFlag& flag : kFlags)
        if (description.*flag.field)
            writer.WriteAttribute(flag.name, u"");
}

} // namespace

bool HidenSceneBase::WriteObjectDescription(XMLWriter& writer, const std::string& type,
                                            const ObjectDescription& description) const
{
    if (type != kPickUpType)
        return HoGameScene::WriteObjectDescription(writer, type, description);
    writer.StartElement(WidenString(kPickUpType));
    writer.WriteAttribute(u"id", WidenString(description.id));
    writer.WriteAttribute(u"image", WidenString(description.image));
    writer.WritePointAttribute(u"pos", description.x, description.y);
    writer.WritePointAttribute(u"size", description.width, description.height);
    writer.WriteIntAttribute(u"layer", description.layer);
    WriteFlags(writer, description);
    writer.StopElement();
    return true;
}

} // namespace Zuvo
