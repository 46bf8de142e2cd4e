#pragma once

#include <string>

namespace engine {

// The device's unique identifier: 32 hex digits made once per installation and kept in the file
// "install_id" of the persistent data folder (deleting the preferences keeps it).
std::string DeviceUniqueIdentifier();

}  // namespace engine
