/*
 * Turns one JSON document into the settings that the network, ad, remote configuration and store
 * code share as static state. Load resets that state, parses the file and hands the result to
 * Apply, which resets again and sends each section to its reader through ReadMembers. A reader
 * checks a value before writing it, so a rejected one leaves what Reset put there. Values set in
 * code must be set after Load or Apply, since both overwrite them.
 */
#include "platform/services/services_settings.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/log.h"
#include "platform/net/network.h"
#include "platform/services/app_update_service.h"
#include "platform/services/local_ad_mediation_service.h"
#include "platform/services/stand_in_settings.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

void Bad(const std::string& where, const std::string& why) {
    engine::Log::Error("ServicesSettings:: ", ServicesSettings::kFileName, ": ", where, " ", why,
                       "; the default stays");
}

// Reads the members of `object` through the readers named by key; unknown keys are errors.
using Reader = std::function<void(const Json& value, const std::string& where)>;
// Walks the members present in the object, not the list of readers, so an absent key keeps its
// default without a message. The path grows with each level: fill inside ads is reported as
// ads.fill.
void ReadMembers(const Json& object, const std::string& where,
                 const std::vector<std::pair<std::string, Reader>>& readers) {
    if (!object.is_object()) {
        Bad(where.empty() ? "the file" : where, "is not a JSON object");
        return;
    }
    for (const auto& [key, value] : object.items()) {
        const std::string path = where.empty() ? key : where + "." + key;
        bool known = false;
        for (const auto& [name, reader] : readers)
            if (name == key) {
                reader(value, path);
                // Set even when the reader rejected the value, so a bad value is not reported a
                // second time as an unknown key.
                known = true;
            }
        if (!known) Bad(path, "is not a known setting");
    }
}

const std::string* Text(const Json& value, const std::string& where) {
    // Points into the JSON value without a copy, so the result is usable only while that value
    // lives.
    if (value.is_string()) return value.get_ptr<const std::string*>();
    Bad(where, "is not a text");
    return nullptr;
}

void ReadNetwork(const Json& value, const std::string& where) {
    const std::string* text = Text(value, where);
    if (!text) return;
    if (*text == "auto")
        Network::mode = NetworkMode::automatic;
    else if (*text == "offline")
        Network::mode = NetworkMode::offline;
    else if (*text == "online")
        Network::mode = NetworkMode::online;
    else
        Bad(where, "\"" + *text + "\" is not auto, offline or online");
}

// The reader keeps a reference to the target string, which must therefore outlive it.
Reader UrlInto(std::string& url) {
    return [&url](const Json& value, const std::string& where) {
        const std::string* text = Text(value, where);
        if (!text) return;
        if (text->starts_with("http://") || text->starts_with("https://"))
            url = *text;
        else
            Bad(where, "\"" + *text + "\" is not an http:// or https:// address");
    };
}

void ReadFill(const Json& value, const std::string& where) {
    const std::string* text = Text(value, where);
    if (!text) return;
    AdStandInModes& modes = LocalAdMediationService::modes;
    if (*text == "always") {
        modes.fill = AdStandInModes::Fill::always;
    } else if (*text == "never") {
        modes.fill = AdStandInModes::Fill::never;
    } else {
        int every = 0;
        const char* digits = text->data() + 6;
        const char* end = text->data() + text->size();
        // A number too large for int leaves every at 0, and "every " without digits does the same,
        // so the lower bound rejects both. The end check refuses trailing characters: "every 3"
        // gives 3, "every 3x" is an error.
        if (text->starts_with("every ") && std::from_chars(digits, end, every).ptr == end &&
            every >= 1) {
            modes.fill = AdStandInModes::Fill::every;
            modes.fillEvery = every;
        } else {
            Bad(where, "\"" + *text + "\" is not always, never or every N (N from 1)");
        }
    }
}

// Holds the flag by reference but both words by copy, so the reader does not depend on the strings
// passed in. With "ok" and "fail", the first sets true, the second false, and other text leaves
// the flag alone.
Reader Choice(bool& flag, const std::string& yes, const std::string& no) {
    return [&flag, yes, no](const Json& value, const std::string& where) {
        const std::string* text = Text(value, where);
        if (!text) return;
        if (*text == yes || *text == no)
            flag = *text == yes;
        else
            Bad(where, "\"" + *text + "\" is not " + yes + " or " + no);
    };
}

Reader Seconds(double& seconds, bool zeroAllowed) {
    return [&seconds, zeroAllowed](const Json& value, const std::string& where) {
        // The type is tested before the conversions, which need a number. The upper end counts:
        // 3600 passes, and 0 passes for loadSeconds but not for showSeconds.
        if (!value.is_number() || value.get<double>() < 0 ||
            (!zeroAllowed && value.get<double>() == 0) || value.get<double>() > 3600) {
            Bad(where, std::string("is not a number of seconds ") +
                           (zeroAllowed ? "from 0" : "above 0") + " to 3600");
            return;
        }
        seconds = value.get<double>();
    };
}

void ReadAds(const Json& value, const std::string& where) {
    AdStandInModes& modes = LocalAdMediationService::modes;
    ReadMembers(value, where,
                {{"fill", ReadFill},
                 {"show", Choice(modes.showOk, "ok", "fail")},
                 {"reward", Choice(modes.rewardEarned, "earned", "none")},
                 {"loadSeconds", Seconds(modes.loadSeconds, true)},
                 {"showSeconds", Seconds(modes.showSeconds, false)}});
}

void ReadProbeUrls(const Json& value, const std::string& where) {
    ReadMembers(value, where,
                {{"profile", UrlInto(Network::profileProbeUrl)},
                 {"checker", UrlInto(Network::checkerProbeUrl)},
                 {"remoteSettings", UrlInto(RemoteConfigSettings::Current().probeUrl)}});
}

// Assigns into the existing objects, so references to them stay valid and see the defaults.
void Reset() {
    Network::mode = NetworkMode::automatic;
    Network::profileProbeUrl = LASTWALL_PROBE_URL_PROFILE;
    Network::checkerProbeUrl = LASTWALL_PROBE_URL_CHECKER;
    LocalAdMediationService::modes = {};
    RemoteConfigSettings::Current() = {};
    StoreSettings::Current() = {};
}

}  // namespace

void ServicesSettings::Apply(const Json& root) {
    Reset();
    // One reader per section; a new section of the file adds its line here.
    ReadMembers(root, "",
                {{"network", ReadNetwork},
                 {"probeUrls", ReadProbeUrls},
                 {"ads", ReadAds},
                 {"remoteConfig",
                  [](const Json& value, const std::string&) {
                      ReadRemoteConfigSection(value, RemoteConfigSettings::Current());
                  }},
                 {"store", [](const Json& value, const std::string&) {
                      ReadStoreSection(value, StoreSettings::Current());
                  }}});
}

void ServicesSettings::Load(const std::string& folder) {
    // Comes before the search for the file, so a missing or unreadable one cannot leave values
    // from an earlier Load.
    Reset();
    const fs::path file = fs::path(folder) / kFileName;
    std::error_code missing;
    // With the error_code a failed lookup counts as no file instead of throwing. An empty folder
    // would make the path relative to the working directory.
    if (folder.empty() || !fs::exists(file, missing)) return;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    Json root;
    std::string error;
    if (!in || !json_detail::Parse(text.str(), root, &error)) {
        engine::Log::Error("ServicesSettings:: cannot read ", file.string(), ": ", error,
                           "; every service setting keeps its default");
        return;
    }
    Apply(root);
    engine::Log::Debug("ServicesSettings:: read ", file.string());
}

}  // namespace platform
