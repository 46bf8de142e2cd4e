#pragma once

#include <string>
#include <vector>

#include "platform/json/record.h"

namespace lastwall {

// The localisation table, the single resource Locale/loc0. The language fields are declared in
// their own order; localisation places each one at its LOCALE_LIST index.
struct LocaleData {
    struct LocaleInfo {
        std::string key_name;  // begins with "_"
        std::string en_us;
        std::string ru;
        std::string fil;
        std::string indonesian;
        std::string pt_brazil;
        std::string fr;
        std::string qaz;
        std::string es;
        std::string de;
        std::string it;
        std::string pl;
        std::string zh;
        std::string ja;
        std::string ko;
        std::string nl;
        std::string tr;
    };
    std::vector<LocaleInfo> localeTable;
};
LASTWALL_RECORD(LocaleData::LocaleInfo, key_name, en_us, ru, fil, indonesian, pt_brazil, fr, qaz,
                es, de, it, pl, zh, ja, ko, nl, tr)
LASTWALL_RECORD(LocaleData, localeTable)

}  // namespace lastwall
