// The JSON reader of one data-table record kind (FUZZ_RECORD, set by the build); a record that
// reads is written and must read back to the same text.
#include "core/tables/booster_data.h"
#include "core/tables/defender_data.h"
#include "core/tables/level_wave_data.h"
#include "core/tables/locale_data.h"
#include "core/tables/unit_data.h"
#include "core/tables/weapon_data.h"
#include "fuzz_support.h"
#include "platform/json/record.h"
#include "services/dialogue/dialogue_records.h"

namespace {
template <class T>
void Read(const std::string& text) {
    T record;
    if (!platform::FromJson(text, record)) return;
    if constexpr (std::is_same_v<T, lastwall::DialogueMain>) lastwall::CleanLayouts(record);
    const std::string written = platform::ToJson(record);
    T again;
    if (!platform::FromJson(written, again) || platform::ToJson(again) != written) abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    lastwall::fuzz::Scratch::Get();
    Read<lastwall::FUZZ_RECORD>(lastwall::fuzz::Text(bytes, size));
    return 0;
}
