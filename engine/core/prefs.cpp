/*
 * Keeps typed preferences in one in-memory map and mirrors them to a JSON file. PrefsStore::Open
 * fills the map, the Prefs setters change it and mark it dirty, and PrefsStore::Flush writes it
 * out if it is dirty and has a path. All of them share the single Store returned by S(), with no
 * locking. Until Open supplies a path, the values work in memory but are not written.
 */
#include "engine/core/prefs.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <variant>

#include "engine/core/file_replace.h"
#include "engine/core/log.h"
#include "engine/detail/prefs_store.h"

namespace engine {

namespace {
using Value = std::variant<int, float, std::string>;
struct Store {
    std::string path;
    std::map<std::string, Value> values;
    bool dirty = false;
};
Store& S() {
    static Store store;
    return store;
}

void Set(const std::string& key, Value value) {
    S().values[key] = std::move(value);
    S().dirty = true;
}

// Returns null both for a missing key and for a value of another type, so GetFloat on a key set
// with SetInt gives the fallback. The pointer refers into the map, so copy the value before the
// map changes.
template <class T>
const T* Get(const std::string& key) {
    auto it = S().values.find(key);
    if (it == S().values.end()) return nullptr;
    return std::get_if<T>(&it->second);
}

// Accepts the text only if each entry is an object with one member naming its type. A single bad
// entry rejects everything, possibly after `out` has been partly filled, so Open parses into a
// local map.
bool Parse(const std::string& text, std::map<std::string, Value>& out) {
    // The final false makes malformed text yield a discarded value instead of an exception.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return false;
    for (auto& [key, entry] : json.items()) {
        if (!entry.is_object() || entry.size() != 1) return false;
        const std::string& type = entry.begin().key();
        const nlohmann::json& value = entry.begin().value();
        if (type == "int" && value.is_number_integer())
            out[key] = value.get<int>();
        else if (type == "float" && value.is_number())
            out[key] = value.get<float>();
        else if (type == "string" && value.is_string())
            out[key] = value.get<std::string>();
        else
            return false;
    }
    return true;
}
}  // namespace

namespace detail {
void PrefsStore::Open(const std::string& path) {
    S() = Store{path, {}, false};
    if (path.empty() || !std::filesystem::exists(path)) return;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::map<std::string, Value> values;
    if (Parse(text.str(), values)) {
        S().values = std::move(values);
        return;
    }
    // Dividing by one second gives a plain count, which becomes the suffix of the renamed file.
    auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
    std::string aside = path + ".corrupt-" + std::to_string(stamp);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    Log::Error("Prefs:: the preference file ", path, " is corrupt; moved to ", aside,
               " and starting empty");
}

void PrefsStore::Flush() {
    auto& s = S();
    if (!s.dirty || s.path.empty()) return;
    nlohmann::json json = nlohmann::json::object();
    for (auto& [key, value] : s.values) {
        // The double braces build an object, so key "volume" with the int 5 is written as
        // {"volume": {"int": 5}}, the form Parse expects.
        if (auto* i = std::get_if<int>(&value)) json[key] = {{"int", *i}};
        if (auto* f = std::get_if<float>(&value)) json[key] = {{"float", *f}};
        if (auto* t = std::get_if<std::string>(&value)) json[key] = {{"string", *t}};
    }
    // After a failed write the store stays dirty, so the next Flush tries again.
    if (auto failure = ReplaceFileAtomically(s.path, json.dump(1))) {
        Log::Error("Prefs:: ", *failure);
        return;
    }
    s.dirty = false;
}

void PrefsStore::Close() {
    // Drops the values and the path without writing; call Flush first to keep pending changes.
    S() = Store{};
}
}  // namespace detail

void Prefs::SetInt(const std::string& key, int value) {
    Set(key, value);
}
int Prefs::GetInt(const std::string& key, int fallback) {
    const int* v = Get<int>(key);
    return v ? *v : fallback;
}
void Prefs::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
float Prefs::GetFloat(const std::string& key, float fallback) {
    const float* v = Get<float>(key);
    return v ? *v : fallback;
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}
std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    const std::string* v = Get<std::string>(key);
    return v ? *v : fallback;
}
bool Prefs::HasKey(const std::string& key) {
    return S().values.count(key) > 0;
}
void Prefs::DeleteKey(const std::string& key) {
    if (S().values.erase(key)) S().dirty = true;
}
void Prefs::DeleteAll() {
    S().values.clear();
    S().dirty = true;
}
void Prefs::Save() {
    detail::PrefsStore::Flush();
}

}  // namespace engine
