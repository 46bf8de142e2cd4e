#pragma once

#include <string>

namespace engine::detail {

// The file behind Prefs. Open reads it (a corrupt file is logged, moved aside and the store
// starts empty); Flush writes pending changes atomically (see ReplaceFileAtomically).
class PrefsStore {
public:
    static void Open(const std::string& path);
    static void Flush();
    static void Close();
};

}  // namespace engine::detail
