#pragma once

#include <string>

#include "engine/core/component.h"
#include "platform/json/record.h"

namespace lastwall {

struct ObjToSave {
    std::string name;
    int age = 0;
};
LASTWALL_RECORD(ObjToSave, name, age)

// A stand-alone example of saving a small record to a JSON file; not connected to the game.
class SaveSystem : public engine::Component {
public:
    std::string filePath;
    ObjToSave data;

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void SetName(const std::string& name);
    void SetAge(const std::string& age);
    void Write() const;
};

}  // namespace lastwall
