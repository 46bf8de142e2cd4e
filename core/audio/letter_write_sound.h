#pragma once

#include "engine/core/event.h"

namespace lastwall {

// The typewriters that sound their letters raise this per letter tick; the sound manager plays
// its letter sound on it while enabled.
struct LetterWriteSound {
    static inline engine::Event<> OnLetterTick;
};

}  // namespace lastwall
