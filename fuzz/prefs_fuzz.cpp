// The preference file: read at start, written back after a change.
#include "engine/core/prefs.h"
#include "engine/detail/prefs_store.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    auto& scratch = lastwall::fuzz::Scratch::Get();
    const std::filesystem::path file = scratch.root() / "prefs" / "prefs.json";
    std::filesystem::remove_all(file.parent_path());
    scratch.WriteFile(file, bytes, size);
    engine::detail::PrefsStore::Open(file.string());
    engine::Prefs::SetInt("fuzz", engine::Prefs::GetInt("fuzz", 0) + 1);
    engine::Prefs::Save();
    engine::detail::PrefsStore::Open(file.string());
    if (engine::Prefs::GetInt("fuzz", 0) < 1) abort();  // the written file reads back
    engine::detail::PrefsStore::Close();
    return 0;
}
