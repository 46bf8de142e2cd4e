#include "engine/core/application.h"

#include <cctype>
#include <cstdlib>

#include "engine/core/front_end.h"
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
        // A variable that is set but empty counts as unset, and the search moves on to the next
        // name.
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "C";
}

namespace {
bool IsWebAddress(const std::string& url) {
    std::string scheme = url.substr(0, url.find("://"));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return url.find("://") != std::string::npos && (scheme == "http" || scheme == "https") &&
           url.size() > scheme.size() + 3;
}
// The front end that answers for the operating system; a run without one is headless.
FrontEnd& SystemSide() {
    // Overrides just these three methods; the URL, window and clipboard calls fall through to
    // FrontEnd's own versions.
    static struct : FrontEnd {
        void PollInput(Runtime&) override {}
        void Draw(Runtime&) override {}
        bool QuitRequested() const override { return false; }
    } headless;
    FrontEnd* front = Runtime::HasCurrent() ? Runtime::Current().frontEnd() : nullptr;
    return front ? *front : headless;
}
}  // namespace

bool Application::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Error("Application:: refused to open '", url,
                   "': only http and https addresses are opened");
        return false;
    }
    return SystemSide().OpenURL(url);
}

void Application::MinimizeWindow() {
    SystemSide().MinimizeWindow();
}

void Application::SetClipboardText(const std::string& text) {
    SystemSide().SetClipboardText(text);
}

std::string Application::GetClipboardText() {
    return SystemSide().GetClipboardText();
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
    // A new resolution resets the safe area to the full screen, so a narrower one must be set
    // again afterwards with SetSafeArea.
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
