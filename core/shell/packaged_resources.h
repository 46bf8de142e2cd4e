#pragma once

#include <string>

namespace lastwall {

// The first part of the packaged resources that `folder` lacks (a file or folder below it, or the
// folder itself), empty when it holds them all: a start with a folder that does not hold them
// would show placeholder boxes and an error for every resource.
std::string MissingPackagedResource(const std::string& folder);

}  // namespace lastwall
