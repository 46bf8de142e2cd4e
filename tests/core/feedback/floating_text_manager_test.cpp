/*
 * Runs FloatingTextManager in small built scenes and checks where its texts end up, how large they
 * are and what remains once they have played. ShowText reuses a copy from the pool that
 * SpawnSystemHelper preloads and puts it under the scene's menu manager, while MenuShowText adds
 * one more copy under the SafeArea of a menu canvas. A scene must be loaded and stepped once
 * before ShowText is called, since the pool fills on its first frame. The tests find the texts
 * again by searching for FloatingText components and tell the copies apart by parent or active
 * state.
 */
#include "core/feedback/floating_text_manager.h"

#include <gtest/gtest.h>

#include "battle/ui/menu_manager.h"
#include "content/templates/floating_text.h"
#include "content/ui/ui_builder.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/sdl/headless_front_end.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "rooms/ui/room_menu_manager.h"

using namespace engine;
using lastwall::FloatingTextManager;
using lastwall::content::FloatingTextTemplate;

namespace {
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};

// A scene with the floating-text manager and its pool, a menu manager of the given kind and a
// menu canvas of the given name (none when empty).
template <class Menu>
void BuildScene(const std::string& canvasName) {
    auto* go = CreateObject("FloatingTextManager");
    auto* pool = go->AddComponent<lastwall::SpawnSystemHelper>();
    // The two lists run in parallel: the template at an index is preloaded as often as the number
    // at the same index says, here twice.
    pool->objectsToPreload = {&FloatingTextTemplate()};
    pool->objectsToPreloadTimes = {2};
    go->AddComponent<FloatingTextManager>()->FloatingText = &FloatingTextTemplate();
    CreateObject("MenuCanvas")->AddComponent<Menu>();
    if (!canvasName.empty()) {
        auto* canvas = lastwall::content::MakeCanvas(canvasName, 0);
        // MenuShowText parents its text to this child, so the name has to match the paths that the
        // menu test looks up.
        lastwall::content::MakeRect(canvas->transform(), "SafeArea",
                                    lastwall::content::Place::Stretch());
    }
}

// The runtime is a member, so it exists before the constructor body registers the front end and
// the scenes with it.
struct Fixture {
    Runtime runtime{{.fixedDt = 0.1}};
    Fixture() {
        // The front end lays the canvases out every frame.
        runtime.SetFrontEnd(std::make_unique<HeadlessFrontEnd>());
        SceneManager::Register(
            "Playing", 2, [](Scene&) { BuildScene<lastwall::MenuManager>("CanvasMenuManager$$"); });
        // This scene gets no menu canvas at all, which gives the menu test its error case.
        SceneManager::Register("RoomGame", 3,
                               [](Scene&) { BuildScene<lastwall::RoomMenuManager>(""); });
        SceneManager::Register("Menu", 1,
                               [](Scene&) { BuildScene<lastwall::MenuManager>("HomeMenu$$"); });
    }
    void Enter(const std::string& scene) {
        runtime.LoadSceneNow(scene);
        runtime.Step();  // the pool preloads on its first frame
    }
    // The search without an argument skips inactive objects, so copies resting in the pool are not
    // returned. Null means that no text is showing.
    GameObject* ShownText() {
        for (auto* text : FindObjectsOfType<lastwall::FloatingText>()) return text->gameObject();
        return nullptr;
    }
};
}  // namespace

TEST(FloatingTexts, PooledTextsGoUnderTheBattleOrTheRoomMenuManager) {
    Fixture f;
    for (const char* scene : {"Playing", "RoomGame"}) {
        f.Enter(scene);
        FloatingTextManager::Instance->ShowText("+5", {2, 1}, {0, 0.5f}, kYellow, 6);
        GameObject* shown = f.ShownText();
        ASSERT_NE(shown, nullptr) << scene;
        // The name is wrapped in a std::string because comparing two char pointers would compare
        // addresses, not letters.
        Transform* expected = scene == std::string("RoomGame")
                                  ? lastwall::RoomMenuManager::Instance->transform()
                                  : lastwall::MenuManager::Instance->transform();
        EXPECT_EQ(shown->transform()->parent(), expected) << scene;
        EXPECT_NEAR(shown->transform()->position().x, 2, 1e-4) << scene;
        // The offset is added to the point: 1 + 0.5 = 1.5 in y, while x stays at 2.
        EXPECT_NEAR(shown->transform()->position().y, 1.5f, 1e-4) << scene;
    }
}

// The requested size is added to the template's size, not to what the copy had from its last
// showing. If it piled up, a reused copy would be 12 above the template on its second showing
// instead of 6.
TEST(FloatingTexts, APooledCopyShownTenTimesKeepsTheTemplateSizePlusTheRequest) {
    Fixture f;
    f.Enter("Playing");
    // Reading the size through Instantiate leaves an extra active copy without a parent in the
    // scene. The loop below skips it by its missing parent, and the final count includes it.
    const int templateSize =
        Instantiate(FloatingTextTemplate())->GetComponentInChildren<Text>()->fontSize;
    for (int i = 0; i < 10; ++i) {
        FloatingTextManager::Instance->ShowText("+1", {0, 0}, {0, 0.5f}, kYellow, 6);
        for (auto* t : FindObjectsOfType<lastwall::FloatingText>())
            if (t->transform()->parent()) {
                EXPECT_EQ(t->floatingText->fontSize, templateSize + 6);
            }
        // Twenty frames are two seconds, enough for the copy to go back to the pool. Without the
        // wait the pool could run out of its two copies, and the final count of three would no
        // longer hold.
        f.runtime.RunFrames(20);  // each showing ends before the next
    }
    // The pool's two copies and the one made above to read the template.
    EXPECT_EQ(FindObjectsOfType<lastwall::FloatingText>(true).size(), 3u);
}

TEST(FloatingTexts, MenuTextsFindTheirCanvasAndAreRemovedWhenTheyHavePlayed) {
    Fixture f;
    struct Case {
        const char* scene;
        const char* parent;
    };
    for (Case c :
         {Case{"Menu", "/HomeMenu$$/SafeArea"}, Case{"Playing", "/CanvasMenuManager$$/SafeArea"}}) {
        f.Enter(c.scene);
        auto* owner = CreateObject("PriceButton")->transform();
        // Passing true counts the inactive pooled copies as well, so the later comparisons show
        // exactly what the menu text adds and removes.
        size_t pooled = FindObjectsOfType<lastwall::FloatingText>(true).size();
        FloatingTextManager::Instance->MenuShowText("-100", owner, {0, 0.5f, 0}, kYellow, 6);
        auto all = FindObjectsOfType<lastwall::FloatingText>(true);
        ASSERT_EQ(all.size(), pooled + 1) << c.scene;
        Transform* menuCopy = nullptr;
        // The pooled copies are all inactive here, so the one active text must be the menu copy.
        for (auto* t : all)
            if (t->gameObject()->activeSelf()) menuCopy = t->transform();
        ASSERT_NE(menuCopy, nullptr);
        EXPECT_EQ(menuCopy->parent()->gameObject(), GameObject::Find(c.parent)) << c.scene;
        // After 1.5 s the count is back at its old value: a menu copy is destroyed when it has
        // played, not kept inactive like a pooled one.
        f.runtime.RunFrames(15);
        EXPECT_EQ(FindObjectsOfType<lastwall::FloatingText>(true).size(), pooled) << c.scene;
    }
    // No menu canvas: an error, and the text is still shown.
    f.Enter("RoomGame");
    LogCapture log;
    FloatingTextManager::Instance->MenuShowText("+1", CreateObject("Owner")->transform(),
                                                {0, 0.5f, 0}, kYellow, 6);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Not find eny canvas for show bonus text"));
}

// On a menu canvas the text of a world point shows where the battle camera shows that point.
TEST(FloatingTexts, ATextUnderAMenuCanvasShowsOverItsWorldPoint) {
    // This test builds its own scene because it needs a main camera to compare with, and a
    // MenuManager that sits on the canvas itself, so that the text's parent is laid out as UI.
    Runtime runtime{{.fixedDt = 0.1}};
    runtime.SetFrontEnd(std::make_unique<HeadlessFrontEnd>());
    SceneManager::Register("Playing", 2, [](Scene&) {
        GameObject* eye = CreateObject("Main Camera");
        eye->SetTag("MainCamera");
        auto* camera = eye->AddComponent<Camera>();
        camera->orthographicSize = 5;
        camera->transform()->SetPosition({0, 0, -10});
        auto* go = CreateObject("FloatingTextManager");
        auto* pool = go->AddComponent<lastwall::SpawnSystemHelper>();
        pool->objectsToPreload = {&FloatingTextTemplate()};
        pool->objectsToPreloadTimes = {1};
        go->AddComponent<FloatingTextManager>()->FloatingText = &FloatingTextTemplate();
        lastwall::content::MakeCanvas("CanvasMenuManager$$", 0)
            ->gameObject()
            ->AddComponent<lastwall::MenuManager>();
    });
    runtime.LoadSceneNow("Playing");
    runtime.Step();
    // Point and offset add up to (-7, 0), the world point that the camera is asked about below.
    FloatingTextManager::Instance->ShowText("6", {-7, -2}, {0, 2}, {1, 0, 0, 1}, 0);
    GameObject* shown = nullptr;
    for (auto* text : FindObjectsOfType<lastwall::FloatingText>()) shown = text->gameObject();
    ASSERT_NE(shown, nullptr);
    // Where the frame's layout leaves it, on the first showing of its pooled copy.
    runtime.Step();
    const Vec3 screen = Camera::main()->WorldToScreenPoint({-7, 0, 0});
    // The text's position is in canvas units, so it is converted to screen pixels before it is
    // compared with the camera's answer.
    const Vec2 drawn = CanvasSpace::For(*shown->GetComponentInParent<Canvas>())
                           .ToScreen(shown->transform()->position());
    EXPECT_NEAR(drawn.x, screen.x, 0.5f);
    // The camera counts screen y from the bottom and the canvas conversion from the top, so one of
    // them is flipped by the screen height. Half a pixel of difference is allowed.
    EXPECT_NEAR(drawn.y, static_cast<float>(Screen::height()) - screen.y, 0.5f);
}

// A menu text shows at the pressed button plus its offset, also after the frame's layout.
TEST(FloatingTexts, AMenuTextStaysAtItsButtonThroughTheLayout) {
    Fixture f;
    f.Enter("Menu");
    Transform* area = GameObject::Find("/HomeMenu$$/SafeArea")->transform();
    RectTransform* button = lastwall::content::MakeRect(
        area, "PriceButton", lastwall::content::Place::At({0, 0}, {523, 120}, {140, 40}));
    // One frame of layout gives the button its final position; read earlier, the expected point
    // could be wrong.
    f.runtime.Step();
    const Vec3 at = button->transform()->position() + Vec3{0, 0.5f, 0};
    FloatingTextManager::Instance->MenuShowText("-500", button->transform(), {0, 0.5f, 0}, kYellow,
                                                6);
    // The text must still be in place after the layout has run with it on the canvas, so the check
    // waits two frames.
    f.runtime.RunFrames(2);
    GameObject* shown = nullptr;
    // Only the menu copy has the safe area as its parent, which sets it apart from any pooled
    // text.
    for (auto* t : FindObjectsOfType<lastwall::FloatingText>())
        if (t->transform()->parent() == area) shown = t->gameObject();
    ASSERT_NE(shown, nullptr);
    EXPECT_NEAR(shown->transform()->position().x, at.x, 1e-3f);
    EXPECT_NEAR(shown->transform()->position().y, at.y, 1e-3f);
}
