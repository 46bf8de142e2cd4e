/*
 * Loads a text by its name inside a resource folder, then tries names that lead out of that
 * folder. Such names give no text and log an error.
 */
#include "engine/core/resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/engine.h"
#include "support/temp_dir.h"

using namespace engine;

TEST(Resources, NamesStayInsideTheResourceFolder) {
    lastwall::testing::TempDir root;
    std::filesystem::create_directories(root.path() / "pack" / "Dialogues");
    std::ofstream(root.path() / "pack" / "Dialogues" / "a.txt") << "inside";
    // Lies beside pack, where all three names below would lead, so a refusal cannot be confused
    // with a file that does not exist.
    std::ofstream(root.path() / "secret.txt") << "outside";
    Runtime runtime({.resourceDir = (root.path() / "pack").string()});
    EXPECT_EQ(Resources::LoadText("Dialogues/a"), "inside");
    for (const std::string& name : {std::string("../secret"), std::string("Dialogues/../../secret"),
                                    (root.path() / "secret").string()}) {
        LogCapture log;
        EXPECT_FALSE(Resources::LoadText(name)) << name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Resources: refused the resource name")) << name;
    }
    EXPECT_FALSE(Resources::SpriteExists("CharactersEmotions/../x"));
}
