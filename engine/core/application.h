#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

class Application {
public:
    // The application version (a build setting).
    static std::string version();
    // The folder of persistent data: the save file, preferences and logs.
    static const std::string& persistentDataPath();
    static bool isHeadless();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Ends the run after the current frame; components get OnApplicationQuit first.
    static void Quit();
    // The environment's locale, e.g. "ru_RU.UTF-8" (LC_ALL, LC_MESSAGES, then LANG; "C" when none).
    static std::string systemLocale();
    // Opens an http or https address in the system's browser (a log line in headless runs);
    // any other address is refused with an error. True when it was handed on.
    static bool OpenURL(const std::string& url);
    // Sends the game's window to the background; the pause callback follows from the window.
    // A log line in headless runs.
    static void MinimizeWindow();
    static void SetClipboardText(const std::string& text);
    static std::string GetClipboardText();
};

// Size of the game's screen in pixels and its safe area (set by the front end).
class Screen {
public:
    static int width();
    static int height();
    static void SetResolution(int width, int height);
    static Rect safeArea();
    static void SetSafeArea(Rect area);
};

}  // namespace engine
