/*
 * Runs small scenes through the runtime and compares the order of component callbacks with
 * expected lists. The components append to one shared list, and taking the list also empties it,
 * so an expectation covers only what happened since the previous take. Further tests check on the
 * same runtime how handles expire, how objects are found and how templates are cloned. Each test
 * builds its runtime before it creates an object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"

using namespace engine;

namespace {

// Belongs to no runtime, so entries stay until something takes or clears them.
std::vector<std::string> calls;

// Records each callback as "<name>.<callback>".
class Recorder : public Component {
public:
    std::string label() const { return name(); }
    void Awake() override { calls.push_back(label() + ".Awake"); }
    void OnEnable() override { calls.push_back(label() + ".OnEnable"); }
    void Start() override { calls.push_back(label() + ".Start"); }
    void Update() override {
        // Updates are noted only up to frame 2; from frame 3 on the lists hold just the one-off
        // callbacks and stay short.
        if (Time::frameCount() <= 2) calls.push_back(label() + ".Update");
    }
    void OnDisable() override { calls.push_back(label() + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label() + ".OnDestroy"); }
};

// A manager that survives loads; the first copy wins and later copies destroy themselves.
class Manager : public Component {
public:
    // Being a handle, it reads as false once the manager is destroyed, so the test in Awake never
    // follows a dangling pointer.
    static inline Handle<Manager> Instance;
    // Below the order of the recorders, so the manager wakes first although the scene creates it
    // between two of them.
    static constexpr int kExecutionOrder = -100;
    void Awake() override {
        if (Instance) {
            calls.push_back("Manager.copy destroys itself");
            // Destroy does not take effect at once, so Awake must return here; otherwise the copy
            // would go on and replace the instance.
            Destroy(gameObject());
            return;
        }
        Instance = this;
        DontDestroyOnLoad(gameObject());
        calls.push_back("Manager.Awake");
    }
    void Start() override { calls.push_back("Manager.Start"); }
    void OnDestroy() override { calls.push_back("Manager.OnDestroy"); }
};

Recorder* AddRecorder(const std::string& name) {
    return CreateObject(name)->AddComponent<Recorder>();
}

std::vector<std::string> TakeCalls() {
    // The exchange hands over the entries and leaves an empty list in one step, so no entry is
    // checked twice.
    return std::exchange(calls, {});
}

// A runtime whose record of calls starts empty: the last test's teardown destroyed objects too.
struct FreshRuntime : Runtime {
    FreshRuntime() { calls.clear(); }
};

// The order is a template argument because it is read from a static constant: each N makes a
// separate component type.
template <int N>
class Ordered : public Component {
public:
    static constexpr int kExecutionOrder = N;
    void Update() override { calls.push_back(name()); }
};

}  // namespace

TEST(Lifecycle, TwoSceneLoadsWithAPersistentManagerAndALateCopy) {
    FreshRuntime runtime;
    for (const char* scene : {"First", "Second"}) {
        // The builder runs later, when the scene loads, so it keeps its own copy of the name
        // pointer; the loop variable is gone by then.
        SceneManager::Register(scene, scene == std::string("First") ? 0 : 1, [scene](Scene&) {
            AddRecorder(std::string(scene) + "A");
            CreateObject("Manager")->AddComponent<Manager>();
            AddRecorder(std::string(scene) + "B");
        });
    }
    runtime.LoadSceneNow("First");
    // Every object of the scene wakes before any starts; the manager wakes first by its order.
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{"Manager.Awake", "FirstA.Awake", "FirstA.OnEnable",
                                        "FirstB.Awake", "FirstB.OnEnable"}));
    runtime.Step();
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{"Manager.Start", "FirstA.Start", "FirstB.Start",
                                        "FirstA.Update", "FirstB.Update"}));
    // The load only takes place during the next step: the first scene still gets its updates, then
    // its objects are torn down, and then the second scene wakes.
    SceneManager::LoadScene("Second");
    runtime.Step();
    auto loadFrame = TakeCalls();
    // The copy acts first among the waking components because of its order, but its OnDestroy
    // comes last, since destruction waits for the end of the frame. The surviving manager adds no
    // entry: it is neither destroyed nor woken again.
    std::vector<std::string> expected = {"FirstA.Update",
                                         "FirstB.Update",
                                         "FirstA.OnDisable",
                                         "FirstA.OnDestroy",
                                         "FirstB.OnDisable",
                                         "FirstB.OnDestroy",
                                         "Manager.copy destroys itself",
                                         "SecondA.Awake",
                                         "SecondA.OnEnable",
                                         "SecondB.Awake",
                                         "SecondB.OnEnable",
                                         "Manager.OnDestroy"};
    EXPECT_EQ(loadFrame, expected);
    // This is frame 3, so the updates that follow the starts are not recorded.
    runtime.Step();
    // The late copy never starts; the first manager is still the instance.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"SecondA.Start", "SecondB.Start"}));
    ASSERT_TRUE(Manager::Instance);
    EXPECT_EQ(FindObjectsOfType<Manager>().size(), 1u);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
}

TEST(Lifecycle, InactiveObjectsWakeWhenFirstActivatedAndDisableStopsUpdates) {
    FreshRuntime runtime;
    SceneManager::Register("S", 0, [](Scene&) {
        auto* r = AddRecorder("Hidden");
        // A scene's objects wake after its builder has finished, so the object is already inactive
        // by then and gets no Awake.
        r->gameObject()->SetActive(false);
    });
    runtime.LoadSceneNow("S");
    runtime.Step();
    EXPECT_TRUE(TakeCalls().empty());
    // The argument true lets the search see inactive objects; with false the same search finds
    // nothing.
    auto* hidden = FindObjectOfType<Recorder>(true);
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(false), nullptr);
    hidden->gameObject()->SetActive(true);
    // Activation runs Awake and OnEnable inside the call, while Start waits for the next step.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Hidden.Awake", "Hidden.OnEnable"}));
    runtime.Step();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Hidden.Start", "Hidden.Update"}));
    hidden->SetEnabled(false);
    runtime.Step();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Hidden.OnDisable"}));
}

TEST(Lifecycle, ObjectsAddedDuringPlayWakeAtOnceAndChildrenFollowTheirParent) {
    FreshRuntime runtime;
    runtime.Step();
    auto* parent = AddRecorder("Parent");
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Parent.Awake", "Parent.OnEnable"}));
    auto* child = CreateObject("Child", parent->transform())->AddComponent<Recorder>();
    TakeCalls();
    parent->gameObject()->SetActive(false);
    // The child keeps its own active flag; only its effective state, which depends on the parents
    // too, turns false.
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    EXPECT_TRUE(child->gameObject()->activeSelf());
    // Destroying the parent takes the child along, even while both are inactive. The checks look
    // for both entries but leave their order open.
    Destroy(parent->gameObject());
    runtime.Step();
    auto destroyed = TakeCalls();
    EXPECT_NE(std::find(destroyed.begin(), destroyed.end(), "Child.OnDestroy"), destroyed.end());
    EXPECT_NE(std::find(destroyed.begin(), destroyed.end(), "Parent.OnDestroy"), destroyed.end());
}

TEST(Handles, ReadAsNoneOnceTheObjectIsDestroyed) {
    FreshRuntime runtime;
    auto* object = CreateObject("Thing");
    auto* recorder = object->AddComponent<Recorder>();
    Handle<GameObject> objectHandle = object;
    // Held as the base type, and never destroyed directly: it must expire because its object goes.
    Handle<Component> componentHandle = recorder;
    Destroy(object);
    EXPECT_TRUE(objectHandle);  // destruction waits for the end of the frame
    runtime.Step();
    EXPECT_FALSE(objectHandle);
    EXPECT_FALSE(componentHandle);
    EXPECT_EQ(objectHandle.get(), nullptr);
}

TEST(Handles, DelayedDestroyWaitsScaledTime) {
    FreshRuntime runtime;
    Handle<GameObject> object = CreateObject("Thing");
    Destroy(object.get(), 0.5f);
    // At 60 frames per second 20 frames are 0.33 s, short of the 0.5 s delay; the 15 that follow
    // bring the total to 0.58 s.
    runtime.RunFrames(20);
    EXPECT_TRUE(object);
    runtime.RunFrames(15);
    EXPECT_FALSE(object);
}

TEST(Find, ByNamePathTypeAndChild) {
    FreshRuntime runtime;
    auto* canvas = CreateObject("Canvas");
    auto* safe = CreateObject("SafeArea", canvas->transform());
    auto* button = CreateObject("Button", safe->transform());
    button->AddComponent<Recorder>();
    EXPECT_EQ(GameObject::Find("/Canvas/SafeArea"), safe);
    EXPECT_EQ(GameObject::Find("Canvas/SafeArea/Button"), button);
    EXPECT_EQ(GameObject::Find("Button"), button);
    // A leading slash ties the path to a root object, and SafeArea is not one; without the slash a
    // name is also found deeper down.
    EXPECT_EQ(GameObject::Find("/SafeArea"), nullptr);
    EXPECT_EQ(canvas->transform()->Find("SafeArea/Button"), button->transform());
    EXPECT_EQ(canvas->transform()->FindDeep("Button"), button->transform());
    EXPECT_EQ(canvas->GetComponentInChildren<Recorder>(), button->GetComponent<Recorder>());
    // The search through the parents begins at the object itself, so it returns the button's own
    // transform.
    EXPECT_EQ(button->GetComponentInParent<Transform>(), button->transform());
    // Switching off an object in the middle hides the button below it from lookups that do not ask
    // for inactive objects.
    safe->SetActive(false);
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
    EXPECT_EQ(canvas->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(canvas->GetComponentInChildren<Recorder>(true), nullptr);
}

TEST(Templates, CloneBuildsAFreshObjectThatWakesAtOnce) {
    FreshRuntime runtime;
    Template zombie{"Zombie", [](GameObject& go) {
                        CreateObject("Body", go.transform());
                        go.AddComponent<Recorder>();
                    }};
    auto* parent = CreateObject("Pool");
    parent->transform()->SetPosition({10, 0, 0});
    // The position is given in world space: under a parent at x = 10, a world x of 1 becomes a
    // local x of 1 - 10 = -9.
    auto* clone = Instantiate(zombie, {1, 2, 0}, Quat::Identity(), parent->transform());
    EXPECT_EQ(clone->name(), "Zombie(Clone)");
    EXPECT_EQ(clone->transform()->position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(clone->transform()->localPosition(), (Vec3{-9, 2, 0}));
    EXPECT_NE(clone->transform()->Find("Body"), nullptr);
    // Awake waits until the whole clone is built.
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{"Zombie(Clone).Awake", "Zombie(Clone).OnEnable"}));
    // Cloning a clone leads back to the template: the source is the address of zombie itself, not
    // of the first clone.
    auto* again = Instantiate(clone, {}, Quat::Identity());
    EXPECT_EQ(again->sourceTemplate(), &zombie);
}

TEST(Lifecycle, UpdatesRunByExecutionOrderThenByArrival) {
    FreshRuntime runtime;
    CreateObject("a0")->AddComponent<Ordered<0>>();
    CreateObject("b5")->AddComponent<Ordered<5>>();
    CreateObject("c-5")->AddComponent<Ordered<-5>>();
    runtime.Step();
    // These two arrive after the others have already run, so they must be merged in: e-5 goes
    // ahead of a0 by its order, yet behind c-5, which has the same order and came earlier.
    CreateObject("d0")->AddComponent<Ordered<0>>();
    CreateObject("e-5")->AddComponent<Ordered<-5>>();
    runtime.Step();
    // Drops the entries of the first two steps, so that only one full round is compared.
    TakeCalls();
    runtime.Step();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"c-5", "e-5", "a0", "d0", "b5"}));
}
