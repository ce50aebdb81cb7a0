/*
 * Checks the order in which a Scene awakens, starts and destroys its objects. Each Probe writes
 * its lifecycle calls into a log owned by the test, and the assertions read that log afterwards.
 * The log is declared before the scene, so it still exists when the probes' destructors write to
 * it.
 */
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace tycoon {
namespace {

struct Probe : SceneObject {
  Probe(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
  ~Probe() override { log.push_back("gone " + name); }
  void Awake() override { log.push_back("awake " + name); }
  void Start() override { log.push_back("start " + name); }
  std::string name;
  std::vector<std::string>& log;
};

TEST(Scene, EveryObjectIsCreatedBeforeAnyStartsAndEachStartsOnce) {
  for (std::uint32_t seed : {1u, 2u, 3u, 99u}) {
    std::vector<std::string> log;
    Scene scene;
    scene.Create<Probe>("a", log);
    scene.Create<Probe>("b", log);
    Probe borrowed("c", log);
    scene.Add(borrowed);
    scene.Start(seed);
    // The second start must add nothing: three awakes and three starts make the 6 entries.
    scene.Start(seed);
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3),
              (std::vector<std::string>{"awake a", "awake b", "awake c"}));
    // The seed may shuffle the starts, so they are sorted before the comparison.
    std::vector<std::string> starts(log.begin() + 3, log.end());
    std::sort(starts.begin(), starts.end());
    EXPECT_EQ(starts, (std::vector<std::string>{"start a", "start b", "start c"}));
  }
}

TEST(Scene, ObjectsGoAwayNewestFirstSoThatNoneOutlivesWhatItHoldsOnTo) {
  std::vector<std::string> log;
  {
    Scene scene;
    scene.Create<Probe>("wallet", log);
    scene.Create<Probe>("mine", log);
    scene.Create<Probe>("view", log);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"gone view", "gone mine", "gone wallet"}));
}

}  // namespace
}  // namespace tycoon
