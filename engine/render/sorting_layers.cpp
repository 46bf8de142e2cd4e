/*
 * Keeps the layer names in drawing order in one static list and turns a name into its position
 * there. Define replaces the whole list, so an index taken earlier may no longer match.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"

namespace engine {
namespace {

std::vector<std::string>& layers() {
    static std::vector<std::string> names{"Default"};
    return names;
}

}  // namespace

void SortingLayers::Define(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    layers() = std::move(names);
}

int SortingLayers::IndexOf(const std::string& name) {
    auto& list = layers();
    if (auto it = std::find(list.begin(), list.end(), name); it != list.end())
        return static_cast<int>(it - list.begin());
    static std::set<std::string> warned;
    // The insert succeeds only the first time, so each unknown name warns once.
    if (warned.insert(name).second)
        Log::Warning("SortingLayers: unknown layer \"", name, "\", drawing it with Default");
    // Goes one level deep at most, since the starting list and Define both guarantee this name.
    return IndexOf("Default");
}

const std::vector<std::string>& SortingLayers::names() {
    return layers();
}

}  // namespace engine
