/*
 * Records the order in which the engine calls component hooks. A Probe writes each call it
 * receives to one global list, and the tests create, switch off, destroy, pause or step objects
 * and compare that list. Awake and OnEnable come as soon as a component is active, Start waits for
 * a frame, and disabled components are passed over. The last test leaves the probes aside and
 * checks the clocks under different time scales.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace hueleaf {
namespace {

// Global so that probes on different objects write into one sequence. It outlives each test, so
// SetUp has to empty it.
std::vector<std::string> g_calls;

class Probe : public Component {
    HUELEAF_COMPONENT(Probe)
public:
    // Can be changed only after AddComponent has returned, so on an active object Awake and
    // OnEnable are logged under the default tag.
    std::string tag = "p";

protected:
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override { g_calls.push_back(tag + (paused ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { g_calls.push_back(tag + ".Quit"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        engine.Scenes().Register("Main", [](Scene&) {});
        engine.Scenes().OpenFirstScene("Main");
    }
    Engine engine;
};

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    GameObject* object = GameObject::Create("A");
    object->AddComponent<Probe>();
    // No frame has run yet; both calls happened inside AddComponent.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", parent);
    child->AddComponent<Probe>();
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_TRUE(g_calls.empty());
    // Activating the parent wakes the child's component during this call. Start is not in the list
    // because no frame follows.
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivateAndDestroyRunDisableThenDestroy) {
    GameObject* object = GameObject::Create("A");
    object->AddComponent<Probe>();
    object->SetActive(false);
    // Brings a second OnEnable but no second Awake, which runs once per component.
    object->SetActive(true);
    Ref<GameObject> ref(object);
    Object::Destroy(object);
    // The reference reads as empty right after Destroy, before the next frame reclaims the object.
    EXPECT_FALSE(ref);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable", "p.OnEnable",
                                                 "p.OnDisable", "p.OnDestroy"}));
    engine.Frame(Engine::kHeadlessStep);  // reclaimed here; nothing more runs
    EXPECT_EQ(g_calls.back(), "p.OnDestroy");
}

TEST_F(LifecycleTest, PauseResumeAndQuitReachOnlyEnabledComponentsAndPauseOnlyWhenItChanges) {
    Probe* awake = GameObject::Create("A")->AddComponent<Probe>();
    awake->tag = "a";
    Probe* disabled = GameObject::Create("B")->AddComponent<Probe>();
    disabled->tag = "b";
    disabled->SetEnabled(false);
    engine.Frame(Engine::kHeadlessStep);
    // Drops the creation and first-frame entries, including those logged under the default tag, so
    // that the list holds just the pause and quit calls.
    g_calls.clear();
    engine.SetPaused(true);
    // The state is already paused, so no second "a.Pause" may appear.
    engine.SetPaused(true);
    engine.SetPaused(false);
    engine.ApplicationQuit();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Pause", "a.Resume", "a.Quit"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdates) {
    GameObject* object = GameObject::Create("A");
    Probe* probe = object->AddComponent<Probe>();
    probe->SetEnabled(false);
    // Creating and then disabling the probe has already logged entries; these are not what is
    // tested here.
    g_calls.clear();
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_TRUE(g_calls.empty());
    // OnEnable is logged at once. Start was held back while the component was disabled and comes
    // in the next frame, ahead of its first Update.
    probe->SetEnabled(true);
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, ClocksFollowTimeScale) {
    Time::SetTimeScale(0.0f);
    // Half a second passes on the real clock while the scaled step is 0.5 * 0 = 0.
    engine.Frame(0.5f);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 0.5);
    Time::SetTimeScale(2.0f);
    engine.Frame(0.5f);
    // The stopped frame added nothing and the second adds 0.5 * 2 = 1.0. The frame count below
    // still includes both.
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 1.0);
    EXPECT_EQ(Time::FrameCount(), 2);
}

}  // namespace
}  // namespace hueleaf
