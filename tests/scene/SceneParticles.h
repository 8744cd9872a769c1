#pragma once
// The particle kit at work over a test's program folder: small effect files under the given names, so
// that the particle effects a scene description names get emitters that start and stop. Made after the
// folder's application, and gone before the next test makes its own.

#include "gfx/RenderObjects.h"
#include "objects/MP_Platform_ZUVO.h"
#include "particlekit/MP_Manager.h"
#include "scene/ParticleBatch.h"
#include "tests/particlekit/PtcTestSupport.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <initializer_list>
#include <string>

namespace scenetest {

class SceneParticles {
public:
    // The effects are written into the folder's "res/particles", their texture from its sheet.
    SceneParticles(const testsupport::TempDir& program, std::initializer_list<const char*> effects)
    {
        MP_Manager::GetInstance().Initialization(&platform_, 1.0f, 0.1f);
        const std::filesystem::path texture = program.path() / "res/particles/textures/dot.png";
        std::filesystem::create_directories(texture.parent_path());
        std::filesystem::copy_file(program.path() / "res/sheet.png", texture,
                                   std::filesystem::copy_options::overwrite_existing);
        for (const char* name : effects)
            program.write(std::string("res/particles/") + name + ".ptc", ptctest::Bytes(ptctest::SmallEmitter()));
        delete Zuvo::ReplaceParticleBatchForTests(Zuvo::MakeBatch());
    }
    ~SceneParticles()
    {
        MP_Manager::GetInstance().Destroy();
        MP_Manager::GetInstance().Initialization(nullptr, 1.0f, 0.1f);
        delete Zuvo::ReplaceParticleBatchForTests(nullptr);
    }
    SceneParticles(const SceneParticles&) = delete;
    SceneParticles& operator=(const SceneParticles&) = delete;

private:
    MP_Platform_ZUVO platform_;
};

} // namespace scenetest
