// The --input script reader.
#include "engine/input/input_script.h"
#include "fuzz_support.h"

// The first Get() builds the runtime; later inputs share it, each with a timeline of its own.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    lastwall::fuzz::Scratch::Get();
    engine::InputTimeline timeline;
    engine::ReadInputScript(lastwall::fuzz::Text(bytes, size), "fuzz", timeline);
    return 0;
}
