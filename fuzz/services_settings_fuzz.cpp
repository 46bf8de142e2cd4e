// The services.json settings of the outside-service stand-ins, read from the data folder.
#include "fuzz_support.h"
#include "platform/services/services_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    auto& scratch = lastwall::fuzz::Scratch::Get();
    scratch.WriteFile(scratch.data() / platform::ServicesSettings::kFileName, bytes, size);
    platform::ServicesSettings::Load(scratch.data().string());
    return 0;
}
