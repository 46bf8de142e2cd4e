#pragma once

#include <memory>
#include <string>

#include "engine/anim/skeleton_data.h"

namespace engine {

// Reads skeleton descriptions: JSON objects of this form (every number optional unless said,
// times in seconds, angles in degrees anticlockwise, lengths in world units):
//
//   "bones":  [{"name", "parent" (an earlier bone; none for a root), "x", "y", "rotation",
//               "scaleX", "scaleY"}, ...]                       setup pose, parents first
//   "slots":  [{"name", "bone", "attachment" (shown in the setup pose)}, ...]  drawing order
//   "skins":  {skin: {slot: {attachment: {"sprite" (resource path, required), "width" and
//               "height" (required, above 0), "x", "y", "rotation"}}}}    "default" is the base
//   "events": [name, ...]
//   "animations": {name: {"duration" (default: the last key),
//       "bones":  {bone: {"rotate": [{"time", "angle"}], "translate": [{"time", "x", "y"}],
//                         "scale": [{"time", "x", "y"}]}},   linear keys over the setup pose
//       "slots":  {slot: [{"time", "attachment" (a name, or null for none)}]},
//       "events": [{"time", "name"}]}}
//
// A file that is missing or breaks this form logs an error naming the file and the field and
// gives a placeholder skeleton (one box named after the file). A key or skin entry naming an
// unknown bone, slot, attachment or event logs a warning and is skipped.
class SkeletonJson {
public:
    static std::shared_ptr<const SkeletonData> Parse(const std::string& text,
                                                     const std::string& file);
    static std::shared_ptr<const SkeletonData> ReadFile(const std::string& file);
    // A resource by path without extension ("Skeletons/walker" is <resources>/Skeletons/
    // walker.json), read once and shared.
    static std::shared_ptr<const SkeletonData> Load(const std::string& path);
    static void ClearCache();
    // What stands in for a missing or invalid file.
    static std::shared_ptr<const SkeletonData> Placeholder(const std::string& file);
};

}  // namespace engine
