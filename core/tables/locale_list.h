#pragma once

#include "platform/json/enum_names.h"

namespace lastwall {

// The interface languages. The index is the language everywhere: the saved choice, the selected
// language and the position of a text in a key's list of texts. Arabic has no texts.
enum class LOCALE_LIST : int {
    en_us = 0,
    ru = 1,
    ph = 2,
    indonesian = 3,
    pt = 4,
    fr = 5,
    qazaq = 6,
    zh = 7,
    de = 8,
    es = 9,
    ja = 10,
    ko = 11,
    it = 12,
    tur = 13,
    pol = 14,
    nl = 15,
    ar = 16,
};
LASTWALL_ENUM_NAMES(LOCALE_LIST, en_us, ru, ph, indonesian, pt, fr, qazaq, zh, de, es, ja, ko, it,
                    tur, pol, nl, ar)

// The same languages in the same order, named as the design tables' language columns and as the
// locale name sent to analytics.
enum class Avalable_Lang_keys : int {
    EN = 0,
    RU = 1,
    FIL = 2,
    INDONESIAN = 3,
    PT_BRAZIL = 4,
    FR = 5,
    QAZ = 6,
    ZH = 7,
    DE = 8,
    ES = 9,
    JA = 10,
    KO = 11,
    IT = 12,
    TUR = 13,
    POL = 14,
    NL = 15,
    AR = 16,
};
LASTWALL_ENUM_NAMES(Avalable_Lang_keys, EN, RU, FIL, INDONESIAN, PT_BRAZIL, FR, QAZ, ZH, DE, ES, JA,
                    KO, IT, TUR, POL, NL, AR)

// Languages that have texts: every one but Arabic.
inline constexpr int kLanguagesWithTexts = 16;

}  // namespace lastwall
