#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/SceneObject.h"

namespace tycoon {

// Owns the scene's objects and runs the two start phases: every object's Awake, in creation
// order, then every object's Start, in creation order or, to prove that nothing depends on it,
// in an order shuffled by a seed.
class Scene {
 public:
  Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  // Newest first: an object may hold on to the ones made before it (a mine to its wallet).
  ~Scene() {
    while (!_objects.empty()) _objects.pop_back();
  }

  template <typename T, typename... Args>
  T& Create(Args&&... args) {
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *object;
    _objects.push_back(std::move(object));
    _order.push_back(&ref);
    return ref;
  }

  // For objects owned elsewhere that still take part in the start phases.
  void Add(SceneObject& object) { _order.push_back(&object); }

  void Start(std::optional<std::uint32_t> shuffleSeed = std::nullopt);
  bool Started() const { return _started; }
  std::size_t Size() const { return _order.size(); }

 private:
  std::vector<std::unique_ptr<SceneObject>> _objects;
  std::vector<SceneObject*> _order;  // creation order, owned and borrowed alike
  bool _started = false;
};

}  // namespace tycoon
