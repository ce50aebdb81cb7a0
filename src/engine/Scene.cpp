/*
 * Runs the start phases at most once; the flag is set before the first Awake, so a nested call
 * returns at once too.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <random>

namespace tycoon {

void Scene::Start(std::optional<std::uint32_t> shuffleSeed) {
  if (_started) return;
  _started = true;
  // Awake must not create or add objects: growing _order would invalidate this loop.
  for (SceneObject* object : _order) object->Awake();
  std::vector<SceneObject*> starts = _order;
  if (shuffleSeed) {
    std::mt19937 random(*shuffleSeed);
    std::shuffle(starts.begin(), starts.end(), random);
  }
  for (SceneObject* object : starts) object->Start();
}

}  // namespace tycoon
