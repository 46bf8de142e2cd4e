#pragma once

namespace lastwall::testing {

// Puts every remote setting (and the ad-mediation wrapper's key) back to the value the program
// starts with, so that a test sharing its process with others sees none of their settings.
void RestoreBuiltInSettings();

}  // namespace lastwall::testing
