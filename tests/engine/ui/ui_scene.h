/*
 * Gives UI tests a running engine driven by a scripted input timeline instead of a real window.
 * The constructor sets the screen size, installs the front end and creates the event system; a
 * test then adds a canvas and hangs images and buttons under its transform. Tests advance the
 * public runtime themselves and can read what was drawn through the front end pointer. Button
 * clicks are gathered by name in a list that the test owns.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/sdl/headless_front_end.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

// A headless runtime with an event system, and helpers that build small UI trees in an
// overlay canvas whose units are screen pixels (origin bottom left).
struct UiScene {
    explicit UiScene(engine::InputTimeline timeline = {}, int width = 1280, int height = 720)
        : runtime(Options(width, height)) {
        auto front = std::make_unique<engine::HeadlessFrontEnd>(std::move(timeline));
        // The raw pointer is taken before the move, which leaves the unique_ptr empty. The runtime
        // receives the ownership, so frontEnd must not be deleted and is usable only while the
        // runtime keeps it.
        frontEnd = front.get();
        runtime.SetFrontEnd(std::move(front));
        engine::CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    }

    // Static because it runs in the constructor's initializer list, before the runtime member
    // exists.
    static engine::RuntimeOptions Options(int width, int height) {
        engine::RuntimeOptions o;
        o.screenWidth = width;
        o.screenHeight = height;
        return o;
    }

    engine::Canvas* AddCanvas(const std::string& name, int sortingOrder, bool raycaster = true) {
        engine::GameObject* go = engine::CreateObject(name);
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->sortingOrder = sortingOrder;
        // Reference and screen are equal, so one canvas unit is one pixel and timeline positions
        // can be compared with rectangles directly. A test that needs another scale sets its own
        // reference afterwards.
        canvas->referenceResolution = {static_cast<float>(engine::Screen::width()),
                                       static_cast<float>(engine::Screen::height())};
        if (raycaster) go->AddComponent<engine::GraphicRaycaster>();
        canvas->FitToScreen();
        return canvas;
    }

    // A square image with its bottom left corner at `corner` (canvas units from the canvas's
    // bottom left).
    engine::Image* AddImage(engine::Transform* parent, const std::string& name, engine::Vec2 corner,
                            engine::Vec2 size) {
        engine::GameObject* go = engine::CreateObject(name, parent);
        // With anchors and pivot all at zero, corner is measured from the parent's bottom left:
        // {0, 400} with size {200, 40} covers y 400 to 440 and is centred on (100, 420).
        go->AddComponent<engine::RectTransform>()->Set({0, 0}, {0, 0}, {0, 0}, corner, size);
        return go->AddComponent<engine::Image>();
    }

    engine::Button* AddButton(engine::Transform* parent, const std::string& name,
                              engine::Vec2 corner, engine::Vec2 size,
                              std::vector<std::string>& clicks) {
        engine::Image* image = AddImage(parent, name, corner, size);
        auto* button = image->gameObject()->AddComponent<engine::Button>();
        // The name is copied but the list is held by reference, so the list must outlive any click
        // on this button.
        button->onClick.AddListener([&clicks, name] { clicks.push_back(name); });
        return button;
    }

    engine::Runtime runtime;
    engine::HeadlessFrontEnd* frontEnd = nullptr;
};
