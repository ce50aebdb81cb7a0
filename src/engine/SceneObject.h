#pragma once

namespace tycoon {

// Something created with the scene and living for the whole run. Creation happens for every
// object before any object starts; the order of starts among objects is not fixed, so Start must
// not rely on another object having started.
class SceneObject {
 public:
  virtual ~SceneObject() = default;

  // Creation phase: set itself up without touching other objects.
  virtual void Awake() {}
  // Start phase: load saved state, publish it, subscribe, start timed routines.
  virtual void Start() {}
};

}  // namespace tycoon
