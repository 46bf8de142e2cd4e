// Opening addresses and minimising, as a headless run does them.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"

TEST(ApplicationOpenURL, OnlyHttpAndHttpsAddressesAreOpened) {
    engine::Runtime runtime;
    engine::LogCapture log;
    struct Case {
        const char* url;
        bool opened;
    };
    for (const Case& c : {Case{"https://store.example/app", true}, Case{"HTTP://example.org", true},
                          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                          Case{"intent://x", false}, Case{"https://", false}, Case{"", false},
                          Case{"example.org", false}}) {
        // Needed for the short cases: the text sought for "" is just the "Application:: open "
        // prefix, which an earlier opened address would already have logged.
        log.Clear();
        EXPECT_EQ(engine::Application::OpenURL(c.url), c.opened) << c.url;
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "refused to open"), !c.opened) << c.url;
        EXPECT_EQ(log.Contains(std::string("Application:: open ") + c.url), c.opened) << c.url;
    }
}

// With no window to minimise, the log line is the effect a test can see.
TEST(ApplicationMinimizeWindow, AHeadlessRunLogsIt) {
    engine::Runtime runtime;
    engine::LogCapture log;
    engine::Application::MinimizeWindow();
    EXPECT_TRUE(log.Contains("Application:: minimise the window"));
}
