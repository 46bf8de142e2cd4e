/*
 * Builds two default texts for the design-time record, each once on first use; later calls return
 * the same static string.
 */
#include "services/remote/remote_config_linker.h"

#include "core/settings/plr_remote_settings.h"

namespace lastwall {

const std::string& RemoteConfigLinker::DifficultyList() {
    static const std::string list = [] {
        std::string text =
            "1.7,1.7,1.5,1.5,1.3,1.5,1.3,1.2,1.2,1.7,1.8,1.8,1.7,1.7,1.6,1.3,1.2,1.2,1.1,1.1";
        // The literal holds entries 0 to 19; the loop adds 20 to 99, for 100 in all.
        for (int i = 20; i < 100; ++i) text += ",1";
        return text;
    }();
    return list;
}

// The built-in helmet text with entries two to six replaced.
const std::string& RemoteConfigLinker::levelsHelmetCorrectParamsString() {
    static const std::string text = [] {
        const std::string& builtIn = PlrRemoteSettings::levelsHelmetCorrectParamsString;
        const size_t first = builtIn.find(',');
        size_t sixth = first;
        // Five more searches lead from the first comma to the sixth, so "a,b,c,d,e,f,g" becomes
        // "a,15,12,8,10,6,g". The built-in text must have at least six commas.
        for (int i = 0; i < 5; ++i) sixth = builtIn.find(',', sixth + 1);
        return builtIn.substr(0, first) + ",15,12,8,10,6" + builtIn.substr(sixth);
    }();
    return text;
}

}  // namespace lastwall
