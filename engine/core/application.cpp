#include "engine/core/application.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

std::string Application::version() {
    return LASTWALL_APP_VERSION;
}

const std::string& Application::persistentDataPath() {
    return Runtime::Current().options().dataDir;
}

bool Application::isHeadless() {
    return Runtime::Current().options().headless;
}

int Application::targetFrameRate() {
    return Runtime::Current().time().targetFrameRate;
}

void Application::SetTargetFrameRate(int fps) {
    Runtime::Current().time().targetFrameRate = fps;
}

void Application::Quit() {
    Runtime::Current().RequestQuit();
}

std::string Application::systemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "C";
}

void Application::OpenURL(const std::string& url) {
    Log::Debug("Application:: open ", url);
}

int Screen::width() {
    return Runtime::Current().screen().width;
}
int Screen::height() {
    return Runtime::Current().screen().height;
}

void Screen::SetResolution(int width, int height) {
    auto& s = Runtime::Current().screen();
    s.width = width;
    s.height = height;
    s.safeX = s.safeY = 0;
    s.safeW = static_cast<float>(width);
    s.safeH = static_cast<float>(height);
}

Rect Screen::safeArea() {
    auto& s = Runtime::Current().screen();
    return {s.safeX, s.safeY, s.safeW, s.safeH};
}

void Screen::SetSafeArea(Rect area) {
    auto& s = Runtime::Current().screen();
    s.safeX = area.x;
    s.safeY = area.y;
    s.safeW = area.width;
    s.safeH = area.height;
}

}  // namespace engine
