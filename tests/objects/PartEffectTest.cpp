// The built-in particle system on a scene: emission over the stepped 10 ms clock with the seeded
// generator, pooling, the cycle modes, stopping and removal, single particles, and what a draw
// hands the shared particle batch.

#include "objects/PartEffect.h"
#include "objects/PartEmmiter.h"
#include "objects/ParticleEmitterBatch.h"
#include "gfx/ZuvoImage.h"
#include "objects/Sprite.h"
#include "tests/scene/SceneTestSupport.h"

#include <algorithm>

using scenetest::SceneFixture;
using Zuvo::PartEffect;
using Zuvo::PartEmmiter;
using Zuvo::PartParticle;

namespace {

// Fixture that builds effects on the shared test scene; every helper works on the effect's first
// emitter, so each test relies on a built effect having at least one.
class PartEffectTest : public SceneFixture {
protected:
    // Puts the effect on the scene at the point (300, 200), where the motion and draw tests expect
    // particles to start, and flushes the scene's queues so the queued addition has taken effect
    // before the test steps or draws.
    PartEffect* Make(const std::string& name = "fx")
    {
        auto* effect = new PartEffect(scene.get());
        effect->SetId(name);
        effect->Place(0, 300, 200, 100, 60);
        effect->AddToScene(0);
        effect->emitters.front()->SetImage(u"IMAGE_SHEET");
        scene->FlushQueues();
        return effect;
    }

    // Dereferences the first emitter without a check, so a call on an effect with no emitters is
    // undefined.
    static PartEmmiter& Emitter(PartEffect* effect) { return *effect->emitters.front(); }

    // Quantity per second without variation, particles living the given seconds.
    static void SetRate(PartEffect* effect, float perSecond, float lifeSeconds)
    {
        PartEmmiter& emitter = Emitter(effect);
        // A single key at time 0 gives the curve that value at every time, so the rate and the
        // life stay constant for the whole run.
        emitter.Graph(PartEmmiter::kQuantityBase).AddKey(0, perSecond);
        emitter.Graph(PartEmmiter::kParticleLifeBase).AddKey(0, lifeSeconds);
    }

    // Passes the effect's own current time to each Update, so each call advances one of its 10 ms
    // steps: 100 calls make one second.
    static void Steps(PartEffect* effect, int count)
    {
        for (int i = 0; i < count; ++i)
            effect->Update(effect->GetTime());
    }

    // Keeps the emitter's iteration order, so comparing two results checks the order of the
    // particles as well as their places.
    static std::vector<std::pair<float, float>> Positions(PartEffect* effect)
    {
        std::vector<std::pair<float, float>> out;
        Emitter(effect).ForEachParticle([&](const PartParticle& p) { out.emplace_back(p.x, p.y); });
        return out;
    }
};

// A built effect is not running until Restart, so 50 steps emit nothing even though its curves are
// set.
TEST_F(PartEffectTest, ABuiltEffectIsIdleWithOneEmitterAndItsCurvesRanged)
{
    PartEffect* effect = Make();
    EXPECT_EQ(effect->typeName, u"PartEffect");
    ASSERT_EQ(effect->emitters.size(), 1u);
    EXPECT_FALSE(effect->running);
    Steps(effect, 50);
    EXPECT_EQ(effect->GetLiveCount(), 0);

    EXPECT_FLOAT_EQ(effect->Graph("emissionforce_base")->Evaluate(0), 5);
    EXPECT_FLOAT_EQ(effect->Graph("emissionangle_base")->minValue, -3600);
    EXPECT_FLOAT_EQ(effect->Graph("emissionarc_base")->Evaluate(0), 360);
    PartEmmiter& emitter = Emitter(effect);
    EXPECT_FLOAT_EQ(emitter.Graph("emissionangle_var")->Evaluate(0), 10);
    EXPECT_FLOAT_EQ(emitter.Graph("sizex_life")->maxTime, 1);
    // The emitter's curve list starts with the particle life and ends with the visibility curve.
    EXPECT_EQ(emitter.graphs.front().name, "particlelife_base");
    EXPECT_EQ(emitter.graphs.back().name, "visibility_life");

    emitter.SelectGraph("speed_var");
    EXPECT_EQ(emitter.selectedGraph, emitter.Graph("speed_var"));
    EXPECT_EQ(emitter.selectedGraphName, "speed_var");
    // Names are matched case for case: a differently cased name clears the selection to null.
    emitter.SelectGraph("Speed_Var");
    EXPECT_EQ(emitter.selectedGraph, nullptr);
}

// At 5 a second one particle is due every 0.2 s, which is 20 steps. The gathered fraction can need
// a 21st step, so 1000 steps (10 s) give 49 or 50 births, and a 100 s life means none die.
TEST_F(PartEffectTest, FivePerSecondSpawnsOneEveryFifthOfASecondAndNeverTwoInAStep)
{
    PartEffect* effect = Make();
    SetRate(effect, 5, 100);
    effect->Restart(true);
    int previous = 0;
    std::vector<int> spawnSteps;
    for (int step = 1; step <= 1000; ++step) {
        Steps(effect, 1);
        const int now = effect->GetLiveCount();
        // Checked on every step, so two births in one step fail at once.
        ASSERT_LE(now - previous, 1) << "step " << step;
        if (now > previous)
            spawnSteps.push_back(step);
        previous = now;
    }
    ASSERT_GE(spawnSteps.size(), 49u);
    ASSERT_LE(spawnSteps.size(), 50u);
    for (size_t i = 1; i < spawnSteps.size(); ++i) {
        const int gap = spawnSteps[i] - spawnSteps[i - 1];
        EXPECT_TRUE(gap == 20 || gap == 21) << "gap " << gap;
    }
}

TEST_F(PartEffectTest, ASeededRunRepeatsParticleForParticle)
{
    // Seeding before Make means every random draw of a run comes from the same sequence, so equal
    // seeds must give equal positions.
    const auto run = [this](unsigned seed) {
        Zuvo::CrtSrand(seed);
        PartEffect* effect = Make();
        PartEmmiter& emitter = Emitter(effect);
        emitter.emitterType = PartEmmiter::kAreaEmitter;
        emitter.Graph(PartEmmiter::kQuantityVar).AddKey(0, 30);
        emitter.Graph(PartEmmiter::kSpeedVar).AddKey(0, 8);
        emitter.Graph(PartEmmiter::kRandomMotionBase).AddKey(0, 40);
        SetRate(effect, 40, 1.5f);
        effect->Restart(true);
        Steps(effect, 300);
        auto positions = Positions(effect);
        effect->Remove();
        effect->Stop(false, true);
        return positions;
    };
    const auto first = run(11);
    // 40 a second, varied by up to 30, over 3 s with a 1.5 s life leaves well over 20 alive.
    ASSERT_GT(first.size(), 20u);
    EXPECT_EQ(run(11), first);
    EXPECT_NE(run(12), first);
    // Area particles start inside the effect's rectangle and drift from there.
    for (const auto& [x, y] : first) {
        EXPECT_GT(x, 100.0f);
        EXPECT_LT(x, 500.0f);
    }
}

// 50 a second living 0.5 s keeps about 25 alive. After 2 s the pool has reached that size, and 20
// more seconds must reuse dead slots rather than grow it.
TEST_F(PartEffectTest, DeadParticlesAreReusedSoTheSteadyStateDoesNotGrowThePool)
{
    PartEffect* effect = Make();
    SetRate(effect, 50, 0.5f);
    effect->Restart(true);
    Steps(effect, 200);
    PartEmmiter& emitter = Emitter(effect);
    const size_t capacity = emitter.GetPoolCapacity();
    // The pool grows only in whole blocks of kDefaultPoolBlockSize.
    EXPECT_EQ(capacity % PartEmmiter::kDefaultPoolBlockSize, 0u);
    EXPECT_GE(capacity, static_cast<size_t>(emitter.GetLiveCount()));
    for (int i = 0; i < 20; ++i) {
        Steps(effect, 100);
        ASSERT_EQ(emitter.GetPoolCapacity(), capacity);
        ASSERT_GE(emitter.GetLiveCount(), 20);
    }
    // Clearing drops the live particles but keeps the pool, so restarting and running 3 s more
    // needs no new block.
    emitter.ClearParticles();
    EXPECT_EQ(emitter.GetLiveCount(), 0);
    effect->Restart(false);
    Steps(effect, 300);
    EXPECT_EQ(emitter.GetPoolCapacity(), capacity);
}

TEST_F(PartEffectTest, ParticlesAgeOutOldestFirstAndMoveAlongTheirEmission)
{
    PartEffect* effect = Make();
    PartEmmiter& emitter = Emitter(effect);
    // A zero arc and no angle variation send every particle along the base angle exactly.
    emitter.Graph(PartEmmiter::kEmissionAngleVar).AddKey(0, 0);
    emitter.Graph(PartEmmiter::kEmissionArcBase).AddKey(0, 0);
    emitter.Graph(PartEmmiter::kEmissionAngleBase).AddKey(0, 90); // to the right
    emitter.Graph(PartEmmiter::kSpeedBase).AddKey(0, 10);
    SetRate(effect, 10, 1);
    effect->Restart(true);
    Steps(effect, 11); // one particle, born once a tenth of a second has gathered
    ASSERT_EQ(effect->GetLiveCount(), 1);
    Steps(effect, 50);
    std::vector<PartParticle> seen;
    emitter.ForEachParticle([&](const PartParticle& p) { seen.push_back(p); });
    ASSERT_GE(seen.size(), 5u);
    // Speed 10 x emission force 5 = 50 units a second to the right, at the effect's height.
    EXPECT_NEAR(seen.front().x, 300 + 0.5f * 50, 1.0f);
    EXPECT_NEAR(seen.front().y, 200, 0.01f);
    // Iteration runs oldest first, so the front is the first particle born and has the largest
    // age.
    EXPECT_GT(seen.front().age, seen.back().age);
    // 61 + 51 steps is 1.12 s; the first particle, born after 0.1 s, has passed its 1 s life and
    // is gone.
    Steps(effect, 51); // the first one has lived past its second
    std::vector<float> ages;
    emitter.ForEachParticle([&](const PartParticle& p) { ages.push_back(p.age); });
    EXPECT_LE(*std::max_element(ages.begin(), ages.end()), 1.0f);
}

TEST_F(PartEffectTest, CycleModeRestartsAndClearsEveryLife)
{
    PartEffect* effect = Make();
    SetRate(effect, 20, 10);
    // In cycle mode the effect restarts every life, here 2 s, and clears its particles.
    effect->lifeMode = PartEffect::kLifeCycle;
    effect->life = 2;
    effect->Restart(true);
    std::vector<int> restarts;
    int most = 0;
    for (int step = 1; step <= 700; ++step) {
        const float before = effect->age;
        most = std::max(most, effect->GetLiveCount());
        Steps(effect, 1);
        // The age falling between two steps marks a restart. At most one particle is alive right
        // after it, because the new cycle can already have emitted one.
        if (effect->age < before) {
            restarts.push_back(step);
            EXPECT_LE(effect->GetLiveCount(), 1) << "cleared at step " << step;
        }
    }
    // Every 2 s of 10 ms steps; the float age may need one step more to reach 2.
    ASSERT_EQ(restarts.size(), 3u);
    int previous = 0;
    for (int step : restarts) {
        EXPECT_TRUE(step - previous == 200 || step - previous == 201) << "restart at step " << step;
        previous = step;
    }
    // 20 a second over a 2 s cycle with a 10 s life comes close to 40 before the clear.
    EXPECT_GE(most, 39);
    EXPECT_TRUE(effect->running);
}

TEST_F(PartEffectTest, StopModesEndEmissionAndTheEffectWithItsParticles)
{
    struct Case {
        int lifeMode;
        bool removed;
    };
    for (const Case& c : {Case{PartEffect::kLifeKill, true}, Case{PartEffect::kLifeStop, false}}) {
        // The journal is cleared per case, and the object name carries the mode, so each count
        // sees only this case's deletion.
        journal.clear();
        PartEffect* effect = Make("mode" + std::to_string(c.lifeMode));
        SetRate(effect, 20, 0.5f);
        effect->lifeMode = c.lifeMode;
        effect->life = 1;
        effect->Restart(true);
        // Scene ticks are 10 ms, so 102 ticks pass the 1 s life. Emission is then ending, but
        // particles with a 0.5 s life are still alive.
        Ticks(102);
        EXPECT_TRUE(effect->stopping);
        EXPECT_GT(effect->GetLiveCount(), 0);
        Ticks(60);
        const bool deleted = std::count(journal.begin(), journal.end(),
                                        "Scene.OnObjectDeleted(mode" + std::to_string(c.lifeMode) + ")") == 1;
        EXPECT_EQ(deleted, c.removed);
        if (!deleted) {
            EXPECT_FALSE(effect->running);
            EXPECT_EQ(effect->GetLiveCount(), 0);
            // Once the effect is no longer running, Remove deletes it at once; the extra tick lets
            // the scene carry that out.
            effect->Remove(); // not running: removed at once
            Ticks(1);
        }
    }
}

TEST_F(PartEffectTest, RemoveOnARunningEffectWaitsForItsParticles)
{
    PartEffect* effect = Make();
    SetRate(effect, 20, 1);
    effect->Restart(true);
    Ticks(50);
    // On a running effect, Remove only marks it to go once its particles are done.
    effect->Remove();
    EXPECT_TRUE(effect->removeWhenDone);
    Ticks(50);
    EXPECT_GT(effect->GetLiveCount(), 0);
    // Half a second after Remove, the 1 s particles are still alive, so no deletion has been
    // recorded.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Scene.OnObjectDeleted(fx)"), 0);
    effect->Remove(); // asked again meanwhile: nothing changes
    Ticks(60);
    // Exactly one deletion shows that the second Remove queued nothing more.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Scene.OnObjectDeleted(fx)"), 1);
}

TEST_F(PartEffectTest, StopAtOnceClearsAndStopOfAnIdleEffectDoesNothing)
{
    PartEffect* effect = Make();
    SetRate(effect, 20, 1);
    // Stopping an effect that is not running sets nothing.
    effect->Stop(true, false); // idle, no kill: nothing
    EXPECT_FALSE(effect->stopping);
    effect->Restart(true);
    Steps(effect, 40);
    // Without the first flag, Stop clears the particles, stops the effect and resets its age at
    // once. The following steps then emit nothing.
    effect->Stop(false, false);
    EXPECT_EQ(effect->GetLiveCount(), 0);
    EXPECT_FALSE(effect->running);
    EXPECT_FLOAT_EQ(effect->age, 0);
    Steps(effect, 40);
    EXPECT_EQ(effect->GetLiveCount(), 0);
}

TEST_F(PartEffectTest, ASingleParticleStaysAliveAndStill)
{
    PartEffect* effect = Make();
    PartEmmiter& emitter = Emitter(effect);
    // A single particle ignores its 0.5 s life: it stays alive and at the effect's point through
    // 300 steps.
    emitter.singleParticle = true;
    emitter.Graph(PartEmmiter::kParticleLifeBase).AddKey(0, 0.5f);
    effect->Restart(true);
    for (int i = 0; i < 300; ++i) {
        Steps(effect, 1);
        ASSERT_EQ(effect->GetLiveCount(), 1);
    }
    EXPECT_EQ(Positions(effect), (std::vector<std::pair<float, float>>{{300, 200}}));
    effect->Stop(true, false);
    // Ordinary particles are left to age out after a stop, but a single particle is removed along
    // with the emission.
    EXPECT_EQ(effect->GetLiveCount(), 0); // a single particle goes with the emission
}

TEST_F(PartEffectTest, PrewarmRunsTheStepsButNotTheTimers)
{
    PartEffect* effect = Make();
    SetRate(effect, 10, 100);
    // Adds a timer with id 3 to the effect's timers.
    effect->SetTimer(0.05f, 3);
    effect->Restart(true);
    // Prewarm advances the effect by about 2 s of steps at once. At 10 a second with a 100 s life,
    // that gives at least 19 particles.
    effect->Prewarm(2.0f);
    EXPECT_NEAR(effect->age, 2.0f, 0.02f);
    EXPECT_GE(effect->GetLiveCount(), 19);
    EXPECT_FALSE(effect->prewarming);
    EXPECT_TRUE(Zuvo::HasTimer(effect->timers, 3)); // its clock did not run
    // One Update a second later fires the timer that Prewarm left pending.
    effect->Update(effect->GetTime() + 1);
    EXPECT_FALSE(Zuvo::HasTimer(effect->timers, 3));
}

TEST_F(PartEffectTest, CopyToCarriesSettingsAndCurves)
{
    PartEffect* effect = Make();
    PartEmmiter& source = Emitter(effect);
    source.additive = true;
    source.SetPivot(0.25f, 1);
    source.Graph(PartEmmiter::kSpinBase).AddKey(3, 90);
    PartEmmiter copy(effect);
    // CopyTo carries the flags, the corners set by SetPivot, the curve keys and the sprite's
    // picture.
    source.CopyTo(copy);
    EXPECT_TRUE(copy.additive);
    EXPECT_EQ(copy.corners, source.corners);
    EXPECT_EQ(copy.Graph(PartEmmiter::kSpinBase).GetKeys(), source.Graph(PartEmmiter::kSpinBase).GetKeys());
    EXPECT_EQ(copy.GetSprite()->GetImageId(), u"IMAGE_SHEET");
}

class PartEffectDrawTest : public PartEffectTest {
protected:
    // The particle batch is global, so the fixture installs a recording batch for each draw test
    // and clears it afterwards, leaving none behind for other tests.
    PartEffectDrawTest() { Zuvo::SetParticleEmitterBatch(Zuvo::MakeBatch()); }
    ~PartEffectDrawTest() override { Zuvo::SetParticleEmitterBatch(nullptr); }

    // Takes, and so empties, the renderer's record, keeping only the batch, quad, colour and blend
    // lines.
    std::vector<std::string> BatchLines()
    {
        std::vector<std::string> lines;
        for (const std::string& line : renderer.take()) {
            if (line.find("Batch") != std::string::npos || line.find("addQuad") != std::string::npos ||
                line.find("setTextureColor") != std::string::npos || line.find("setBlendMode") != std::string::npos)
                lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(PartEffectDrawTest, OneParticleIsOneQuadOfTheSpriteCellAroundItsPoint)
{
    PartEffect* effect = Make();
    // Alpha 128 becomes 128/255 = 0.501961, and the green life curve at 0.5 halves green to
    // 0.498039.
    effect->SetColor(255, 255, 255, 128);
    PartEmmiter& emitter = Emitter(effect);
    emitter.singleParticle = true;
    emitter.additive = true;
    emitter.fixedAngle = 90;
    // Size 20 makes the quad 20 x 20 around (300, 200), spanning 290..310 and 190..210 on screen.
    emitter.Graph(PartEmmiter::kSizeXBase).AddKey(0, 20);
    emitter.Graph(PartEmmiter::kGreenLife).AddKey(0, 0.5f);
    emitter.GetSprite()->SetFrame(4); // the cell at (16, 16) of the sheet
    effect->Restart(true);
    Steps(effect, 1);
    // Discards the records made before the draw.
    renderer.take();
    effect->Draw(&graphics);
    const std::vector<std::string> lines = BatchLines();
    // The reference casts throw std::bad_cast unless the recording types are installed. Their
    // names label the expected lines.
    const std::string batch = dynamic_cast<gfxtest::RecordingBatch&>(*Zuvo::GetParticleEmitterBatch()).name();
    const std::string picture =
        dynamic_cast<gfxtest::RecordingPicture&>(*emitter.GetSprite()->image->GetTexture()).name();
    // Turned a quarter clockwise: the top-left corner of the cell lands top-right of the point.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         picture + ".setBlendMode 0",
                         batch + ".beginBatch " + picture,
                         picture + ".setTextureColor 1 0.498039 1 0.501961",
                         batch + ".addQuad 16,16 32,16 32,32 16,32 -> 310,190 310,210 290,210 290,190",
                         batch + ".endBatch",
                         picture + ".setBlendMode 1",
                     }));
}

TEST_F(PartEffectDrawTest, TheColourIsSetOnlyWhenItChangesAndNewestFirstReversesTheOrder)
{
    PartEffect* effect = Make();
    PartEmmiter& emitter = Emitter(effect);
    emitter.Graph(PartEmmiter::kEmissionAngleVar).AddKey(0, 0);
    emitter.Graph(PartEmmiter::kEmissionArcBase).AddKey(0, 0);
    // A zero arc and no variation send all three particles straight along 180.
    emitter.Graph(PartEmmiter::kEmissionAngleBase).AddKey(0, 180); // down the screen
    SetRate(effect, 10, 100);
    effect->Restart(true);
    // At 10 a second, births come after steps 11, 21 and 31, so 31 steps give three particles.
    Steps(effect, 31); // three particles, all white
    const auto drawOrder = [&] {
        renderer.take();
        effect->Draw(&graphics);
        std::vector<std::string> quads;
        int colours = 0;
        for (const std::string& line : BatchLines()) {
            if (line.find("addQuad") != std::string::npos)
                quads.push_back(line.substr(line.find("->")));
            colours += line.find("setTextureColor") != std::string::npos;
        }
        // Three white particles share one colour, so it is set once per draw.
        EXPECT_EQ(colours, 1);
        return quads;
    };
    const std::vector<std::string> oldestFirst = drawOrder();
    ASSERT_EQ(oldestFirst.size(), 3u);
    emitter.newestFirst = true;
    std::vector<std::string> newestFirst = drawOrder();
    std::reverse(newestFirst.begin(), newestFirst.end());
    EXPECT_EQ(newestFirst, oldestFirst);
}

TEST_F(PartEffectDrawTest, NothingIsDrawnWithoutParticlesOrBatch)
{
    PartEffect* effect = Make();
    renderer.take();
    effect->Draw(&graphics);
    // With no particles, a draw makes no batch calls.
    EXPECT_TRUE(BatchLines().empty());
    SetRate(effect, 100, 1);
    effect->Restart(true);
    Steps(effect, 10);
    // With particles but no batch installed, the draw makes no batch calls either.
    Zuvo::SetParticleEmitterBatch(nullptr);
    renderer.take();
    effect->Draw(&graphics);
    EXPECT_TRUE(BatchLines().empty());
}

} // namespace
