#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"

#include <string>
#include <vector>

namespace bg::test {

/// Writes each lifecycle call it receives, with its object's name, into the journal of the running test.
/// The journal is shared, not a field, because Awake and OnEnable run inside AddComponent.
class Recorder : public Component {
public:
    static inline std::vector<std::string>* journal = nullptr;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& what) {
        if (journal) journal->push_back(GetObject().Name() + "." + what);
    }
};

} // namespace bg::test
