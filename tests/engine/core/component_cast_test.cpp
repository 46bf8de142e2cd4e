/*
 * Compares ComponentCast with dynamic_cast, on the first ask and again once an answer has been
 * kept. The classes cover a plain base chain, an unrelated type and an interface whose address
 * differs from the component's.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"

using namespace engine;

namespace {

struct Greeter {
    virtual ~Greeter() = default;
    virtual std::string Greet() const = 0;
    // Makes the interface part larger, so the component part of Speaker starts well behind it.
    std::string padding = "the interface lies past the component part";
};

class Base : public Component {};
class Derived : public Base {};
// The interface comes first, so its part does not start where the component part does.
class Speaker : public Greeter, public Component {
public:
    std::string Greet() const override { return "hello from " + name(); }
};

}  // namespace

TEST(ComponentCast, EachAnswerHoldsOnEveryLaterAsk) {
    Runtime runtime;
    GameObject* first = CreateObject("first");
    GameObject* second = CreateObject("second");
    Component* derived = first->AddComponent<Derived>();
    Component* speaker = first->AddComponent<Speaker>();
    second->AddComponent<Speaker>();
    // Asked twice: the first answer comes from the cast, the second from what it kept.
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_EQ(ComponentCast<Base>(derived), dynamic_cast<Base*>(derived));
        EXPECT_EQ(ComponentCast<Derived>(derived), dynamic_cast<Derived*>(derived));
        // A refusal has to hold on the second ask too, as a success does.
        EXPECT_EQ(ComponentCast<Speaker>(derived), nullptr);
        EXPECT_EQ(ComponentCast<Greeter>(derived), nullptr);
        EXPECT_EQ(ComponentCast<Base>(speaker), nullptr);
        Greeter* greeter = ComponentCast<Greeter>(speaker);
        ASSERT_EQ(greeter, dynamic_cast<Greeter*>(speaker));
        EXPECT_EQ(greeter->Greet(), "hello from first");
        // Another object of the same class: a kept answer must fit its own address and not return
        // the first object's.
        EXPECT_EQ(second->GetComponent<Greeter>()->Greet(), "hello from second");
    }
    // Derived counts as a Base; Speaker does not.
    EXPECT_EQ(first->GetComponents<Base>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Greeter>().size(), 2u);
}
