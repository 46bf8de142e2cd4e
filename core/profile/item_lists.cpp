/*
 * Logs the errors for refused lookups in the saved item lists; stopping the access itself is the
 * caller's part.
 */
#include "core/profile/item_lists.h"

#include "engine/core/log.h"

namespace lastwall {

void ReportBadIndex(std::string_view operation, int index, size_t size) {
    engine::Log::Error("PlayerProfile::", operation, ":: id ", index,
                       " is outside its saved list of ", size, " entries; nothing changes");
}

// `typeIt` is the kind whose list was looked up, not the record type asked for.
void ReportRecordKindMismatch(std::string_view operation, TYPE_ITEM typeIt) {
    engine::Log::Error("PlayerProfile::", operation, ":: the record type asked for is not the one ",
                       platform::EnumName(typeIt), " items are saved as");
}

}  // namespace lastwall
