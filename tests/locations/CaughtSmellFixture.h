#pragma once
// A location's state fixture with the particle kit at work, for the catch of the location's smell:
// the smell catcher usable, taken into the hand, and the smell's zone clicked. The location's scene
// names its smell's particles with SmellParticles so that they get a running emitter.

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "hud/smell/SmellCatcher.h"
#include "hud/smell/SmellTypes.h"
#include "objects/MagicParticleEffect_ext.h"
#include "particlekit/MP_Emitter.h"
#include "particlekit/MagicTypes.h"
#include "tests/locations/LocationStateFixture.h"
#include "tests/scene/SceneParticles.h"

#include <string>

namespace scenetest {

// The scene element of a smell's particles, on the one effect the fixture writes.
inline LocationElement SmellParticles(const char* id)
{
    return {"MagicParticleObj", id, " ptcName=\"SparkleBurst\""};
}

// The global keys under which the smell catcher and its box are in the game.
inline LocationKeys SmellCatcherUsable()
{
    return {{}, {}, {}, {Zuvo::kTolvarenBoxEnabledKey, Zuvo::kSmellCatcherEnabledKey}};
}

template <class StateFixture>
class CaughtSmellFixture : public StateFixture {
protected:
    // The location's effects go before the particle kit they run in.
    ~CaughtSmellFixture() override { this->location.reset(); }

    // With the loaded location's smell particles running, the smell catcher taken into the hand
    // catches the smell from its zone: the smell counts as caught, the zone takes no more clicks and
    // the particles are cleared at once, none left to die out.
    void ExpectCaughtSmellVanishesAtOnce(const std::string& zone, const char* particles, int smellId)
    {
        Zuvo::MagicParticleEffect_ext* effect = this->location->FindParticleEffect(particles);
        ASSERT_TRUE(effect && effect->GetEmitter()) << particles;
        ASSERT_EQ(effect->GetEmitter()->GetState(), MAGIC_STATE_UPDATE);
        Zuvo::SmellCatcher* catcher = this->location->GetSmellCatcher();
        ASSERT_NE(catcher, nullptr);
        catcher->OnMouseDown(catcher, catcher->x, catcher->y, 0, 1);
        ASSERT_TRUE(catcher->IsCatching());

        this->location->OnCatcherAction(zone, true);
        EXPECT_TRUE(Zuvo::GetGlobalBool(u"ENABLED_SMELL_TYPE_ID_" + Zuvo::WidenString(std::to_string(smellId)), false));
        EXPECT_FALSE(this->Enabled(zone));
        EXPECT_EQ(effect->GetEmitter()->GetState(), MAGIC_STATE_STOP);
    }

private:
    SceneParticles particles_{this->program, {"SparkleBurst"}};
};

} // namespace scenetest
