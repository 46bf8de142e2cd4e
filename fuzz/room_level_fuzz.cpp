// The room level file: read, checked, and written back.
#include "fuzz_support.h"
#include "rooms/board/level_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    lastwall::fuzz::Scratch::Get();
    // The result holds no level when the text could not be read as one, and such input ends here.
    lastwall::LevelReadResult read = lastwall::LevelFromJson(lastwall::fuzz::Text(bytes, size));
    if (!read.level) return 0;
    lastwall::CheckLevel(*read.level, 1);
    const std::string written = lastwall::LevelToJson(*read.level);
    lastwall::LevelReadResult again = lastwall::LevelFromJson(written);
    // Compared with the first written text, not the input, whose layout may differ.
    if (!again.level || lastwall::LevelToJson(*again.level) != written) abort();
    return 0;
}
