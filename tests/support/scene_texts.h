#pragma once

#include <string>
#include <vector>

namespace lastwall::testing {

// The texts of the loaded scenes that are not in the player's language, one line per label
// ("/Path/To/Label: text"). Every text component, shown or hidden, must hold one of:
// - a text of the localisation table in the selected language (its "{0}" any number), alone or
//   among numbers and signs ("(Уровень 3)"); a label that localises its key may still show the
//   key until its first frame;
// - the start of a line of the open dialogue in the selected language (its typewriter runs);
// - a text without letters (numbers, prices, counts, times, signs);
// - one of the few literals that are no words of a language: the version ("v1.0.71"), the
//   device code, the names "Facebook" and "Twitter", each language's own name on the language
//   chooser, the signs "i" and "x" ("x2"), numbers with their K, M or B, and the texts that the
//   game's design fixes as they stand ("MAX", "3/5 Days", "HEAD SHOT").
// The developer tools (the battle's spawn buttons, the hidden test panel, the dialogue layer's
// panel of the developer scene) are left out; the battle's finish buttons and the room scene's
// level strip, which a tap sequence on the pause panel shows to anyone, are not.
std::vector<std::string> ForeignTexts();

// The lines joined for a failure message.
std::string Listed(const std::vector<std::string>& lines);

}  // namespace lastwall::testing
