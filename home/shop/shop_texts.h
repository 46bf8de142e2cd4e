#pragma once

#include <string>

namespace engine {
class Text;
}

namespace lastwall {

// Small pieces of text the shop's cards share.

// "(" + the translated "_ttlLevel" with the level as its {0} + ")".
std::string LevelText(int level);
// The count in white, or red at 0 and below.
void ShowCount(engine::Text* label, int count);
// True, with an error line naming the item, when a catalogue record has fewer than one level.
bool LevelCountFault(const std::string& what, int id, const std::string& name, int levelCount);

}  // namespace lastwall
