#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/SceneObject.h"
#include "game/GameModel.h"
#include "game/GameServices.h"
#include "game/MotionContent.h"
#include "game/ScreenPictures.h"
#include "platform/StringTables.h"
#include "services/ServiceSettings.h"
#include "toolkit/StringLocalizer.h"
#include "toolkit/WidgetTree.h"

namespace tycoon {

// The game's views: each makes its widgets on the widget tree (its static Build), joined to the
// models and services, and told whether they are visible once every object's creation
// phase has run and before any start phase. Made after the model and the services and before
// the model's Start; they must outlive it.
//
//   GameScene scene(model, services, tree, strings, pictures, motion, settings);
//   model.Start();   // creation phases, then visibility told, then start phases
//
// Adding a view (docs/structure.md, "Adding a panel or a dialog"): call its Build in the
// constructor, under the parent its place in the scene asks for, and Keep() the view. Views that
// take part in the start phases are also added to the model's scene (Join).
class GameScene {
 public:
  GameScene(GameModel& model, GameServices& services, WidgetTree& tree, StringTables& strings,
            const ScreenPictures& pictures, const MotionContent& motion,
            const ServiceSettings& settings);
  // Views go newest first, so that one made later may hold on to one made before.
  ~GameScene();
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;

  WidgetTree& Tree() { return _tree; }
  StringLocalizer& Localizer() { return _localizer; }
  // The parent of each mine's panel, by mine index.
  const std::vector<Widget*>& MineParents() const { return _mineParents; }
  // Every hint arrow of the scene (the tutorial mine's six, one per staff dialog, the Assets
  // hint panel's two, the Investors screen's three); each swings while shown.
  const std::vector<Widget*>& HintArrows() const { return _hintArrows; }

 private:
  // Tells the views whether they are visible: the last object of the creation phase.
  class VisibilityAnnouncer final : public SceneObject {
   public:
    explicit VisibilityAnnouncer(WidgetTree& tree) : _tree(tree) {}
    void Awake() override { _tree.AnnounceVisibility(); }

   private:
    WidgetTree& _tree;
  };

  template <typename T, typename... Args>
  T& Keep(Args&&... args) {
    auto view = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *view;
    _views.push_back(std::move(view));
    return ref;
  }
  void Join(SceneObject& object) { _model.Objects().Add(object); }

  GameModel& _model;
  WidgetTree& _tree;
  StringLocalizer _localizer;
  std::vector<Widget*> _mineParents;
  std::vector<Widget*> _hintArrows;
  std::vector<std::shared_ptr<void>> _views;  // creation order
  VisibilityAnnouncer _announcer;
};

}  // namespace tycoon
