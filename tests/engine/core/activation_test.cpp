// Showing and hiding objects while their own callbacks show or hide parts of the same branch.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/engine.h"

using namespace engine;

namespace {

// Keeps its enabled state from its own callbacks (a second OnEnable without an OnDisable between
// fails the test) and runs a scripted action once in the callback it is given.
class Probe : public Component {
public:
    enum class When { Never, Awake, OnEnable, OnDisable };
    When when = When::Never;
    std::function<void()> action;
    bool enabledNow = false;

    void Awake() override { Fire(When::Awake); }
    void OnEnable() override {
        EXPECT_FALSE(enabledNow) << name() << " enabled twice";
        enabledNow = true;
        Fire(When::OnEnable);
    }
    void OnDisable() override {
        EXPECT_TRUE(enabledNow) << name() << " disabled while not enabled";
        enabledNow = false;
        Fire(When::OnDisable);
    }

private:
    void Fire(When now) {
        if (now != when || !action) return;
        auto run = std::exchange(action, nullptr);
        run();
    }
};

// Root
// |- Branch
// |  |- First
// |  |  `- Leaf
// |  `- Second
// `- Side
struct Tree {
    Probe *root, *branch, *first, *leaf, *second, *side;
    // A hidden branch is hidden before its components are added: none of them has woken.
    explicit Tree(bool branchHidden) {
        root = Make("Root", nullptr);
        branch = Make("Branch", root, branchHidden);
        first = Make("First", branch);
        leaf = Make("Leaf", first);
        second = Make("Second", branch);
        side = Make("Side", root);
    }
    static Probe* Make(const std::string& name, Probe* parent, bool hidden = false) {
        GameObject* go = CreateObject(name, parent ? parent->transform() : nullptr);
        if (hidden) go->SetActive(false);
        return go->AddComponent<Probe>();
    }
    Probe* ByName(const std::string& name) const {
        for (Probe* p : {root, branch, first, leaf, second, side})
            if (p->name() == name) return p;
        return nullptr;
    }
    // Every object is active in the hierarchy exactly when it and all its parents are active
    // themselves, and its component is enabled exactly then.
    void ExpectConsistent() const {
        for (Probe* p : {root, branch, first, leaf, second, side}) {
            GameObject* go = p->gameObject();
            Transform* parent = go->transform()->parent();
            const bool expected =
                go->activeSelf() && (!parent || parent->gameObject()->activeInHierarchy());
            EXPECT_EQ(go->activeInHierarchy(), expected) << go->name();
            EXPECT_EQ(p->enabledNow, go->activeInHierarchy()) << go->name();
        }
    }
};

}  // namespace

TEST(Activation, CallbacksThatShowOrHideTheBranchLeaveEveryObjectConsistent) {
    using When = Probe::When;
    struct Case {
        const char* what;
        bool startHidden;  // Branch starts hidden, so it and its children have never woken
        const char* actor;
        When when;
        const char* target;
        bool show;  // what the actor does to the target
        bool branchActiveAfter;
    };
    const Case cases[] = {
        {"Branch hides itself as it wakes", true, "Branch", When::Awake, "Branch", false, false},
        {"Branch hides itself as it is enabled", true, "Branch", When::OnEnable, "Branch", false,
         false},
        {"the first child hides its parent as it wakes", true, "First", When::Awake, "Branch",
         false, false},
        {"the first child hides its parent as it is enabled", true, "First", When::OnEnable,
         "Branch", false, false},
        {"the leaf hides its grandparent as it is enabled", true, "Leaf", When::OnEnable, "Branch",
         false, false},
        {"the first child hides itself as it is enabled", true, "First", When::OnEnable, "First",
         false, true},
        {"the second child hides the root as it is enabled", true, "Second", When::OnEnable, "Root",
         false, false},
        {"Branch shows itself again as it is disabled", false, "Branch", When::OnDisable, "Branch",
         true, true},
        {"the first child shows its parent again as it is disabled", false, "First",
         When::OnDisable, "Branch", true, true},
        {"the leaf shows its grandparent again as it is disabled", false, "Leaf", When::OnDisable,
         "Branch", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime runtime;
        Tree tree(c.startHidden);
        runtime.Step();
        Probe* actor = tree.ByName(c.actor);
        GameObject* target = tree.ByName(c.target)->gameObject();
        actor->when = c.when;
        actor->action = [target, show = c.show] { target->SetActive(show); };
        tree.branch->gameObject()->SetActive(c.startHidden);
        EXPECT_EQ(actor->action, nullptr) << "the scripted callback never ran";
        tree.ExpectConsistent();
        EXPECT_EQ(tree.branch->gameObject()->activeInHierarchy(), c.branchActiveAfter);
        // The branch settles for good: shown again and stepped, it is consistent once more.
        for (Probe* p : {tree.root, tree.branch, tree.first}) p->gameObject()->SetActive(true);
        runtime.Step();
        tree.ExpectConsistent();
        EXPECT_TRUE(tree.leaf->gameObject()->activeInHierarchy());
    }
}
