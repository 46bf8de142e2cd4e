// The skeleton description reader.
#include "engine/anim/skeleton_json.h"
#include "fuzz_support.h"

// Nothing is checked after the parse, so an input fails only inside the reader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    lastwall::fuzz::Scratch::Get();
    engine::SkeletonJson::Parse(lastwall::fuzz::Text(bytes, size), "fuzz.json");
    return 0;
}
