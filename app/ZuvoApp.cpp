#include "app/ZuvoApp.h"

#include "app/KMiscTools.h"
#include "app/StringManager.h"
#include "app/TextTools.h"
#include "app/Widget.h"
#include "audio/SoundEffectList.h"
#include "objects/ParticleEmitterBatch.h"
#include "render/KWindow.h"
#include "resources/ResourceManager.h"

namespace Zuvo {
namespace {

const char16_t* const kDefaultManifestPath = u"Res/resdb/resources.xml";
const char16_t* const kStringTablePath = u"Res/resdb/strings.xml";
const char16_t* const kStringTableLanguage = u"en";
const char* const kManifestErrorCaption = "Resourse.xml Error!!!";

} // namespace

ZuvoApp::ZuvoApp() = default;

ZuvoApp::~ZuvoApp()
{
    // The batch belongs to the window's renderer, which goes with the framework's part.
    SetParticleEmitterBatch(nullptr);
    delete stringManager_;
}

bool ZuvoApp::LoadResources(const std::u16string& manifestPath)
{
    const std::u16string manifest = manifestPath.empty() ? kDefaultManifestPath : manifestPath;
    ResourceManager* resources = GetResourceManager();
    const bool manifestRead = resources && resources->ParseResourcesFile(manifest);
    if (resources && !manifestRead)
        KMiscTools::messageBox(kManifestErrorCaption, NarrowString(resources->GetErrorText()).c_str());
    delete stringManager_;
    stringManager_ = new StringManager(kStringTablePath, kStringTableLanguage);
    SetParticleEmitterBatch(CreateQuadBatch(kParticleEmitterBatchQuads));
    LoadSfxList();
    return manifestRead;
}

bool ZuvoApp::IsWindowedMode() const
{
    return IsWindowed();
}

void ZuvoApp::SetScreenMode(bool windowed)
{
    // Only a request for the windowed mode while windowed is a no-op for the window; a request for
    // full screen goes to the window even when it is full screen already.
    if (!(windowed && windowed_) && window_ && window_->toggleFullScreen(!windowed))
        windowed_ = windowed;
    for (Widget* widget : TopLevelWidgets())
        widget->OnScreenResized(width_, height_);
}

void ZuvoApp::PlayMusic(int streamId, float fadeInSpeed, bool loop, bool useSoundVolume)
{
    sound_.PlayMusic(streamId, fadeInSpeed, loop, useSoundVolume);
}

} // namespace Zuvo
