#pragma once

#include <cstdint>
#include <string>

#include "economy/InsiderAsset.h"
#include "economy/ManagerAsset.h"
#include "economy/OptimizerAsset.h"
#include "economy/StaffDialogs.h"
#include "engine/Event.h"
#include "engine/SceneObject.h"

namespace tycoon {

class Mine;

// The one road between the mines, the staff hire dialogs and the navigation buttons. It holds no
// view and decides nothing: it republishes each request as an event that the matching dialog
// subscribes to while visible, and remembers the mine whose hire dialog was opened last, which is
// the mine the dialogs' buy buttons act on.
//
//   subscriptions.Add(dialogs.ManagerDialogEvent, [this](const ManagerAsset& offer, bool hired) {
//     ShowDialog(offer, hired);
//   });
//   buyButton.OnPress([&dialogs] { dialogs.HireManagerClick(); });
class DialogController : public SceneObject, public StaffDialogs {
 public:
  enum class CurrentScreenEnum : std::int32_t {
    AssetScreen = 0,
    InvestorsScreen = 1,
    CoinsScreen = 2,
    NftScreen = 3,
    IcoScreen = 4,
    BusinessScreen = 5,
  };

  DialogController() = default;
  DialogController(const DialogController&) = delete;
  DialogController& operator=(const DialogController&) = delete;

  void OpenManagerDialog(const ManagerAsset& record, bool isHired, Mine& mine) override;
  void OpenOptimizerDialog(const OptimizerAsset& record, bool isHired, Mine& mine) override;
  void OpenInsiderDialog(const InsiderAsset& record, bool isHired, Mine& mine) override;

  // The buy buttons: hire on the mine whose dialog was opened last.
  void HireManagerClick();
  void HireOptimizerClick();
  void HireInsiderClick();

  void CloseManagerDialog() override;
  void CloseOptimizerDialog() override;
  void CloseInsiderDialog() override;

  // The player chose the screen or tab that is already shown.
  void ShowCurrentScreenDialog(CurrentScreenEnum screen);

  // None until a hire dialog has been opened; never cleared.
  Mine* CurrentMine() const { return _currentMine; }

  Event<const ManagerAsset&, bool> ManagerDialogEvent;
  Event<const OptimizerAsset&, bool> OptimizerDialogEvent;
  Event<const InsiderAsset&, bool> InsiderDialogEvent;
  Event<> CloseManagerDialogEvent;
  Event<> CloseOptimizerDialogEvent;
  Event<> CloseInsiderDialogEvent;
  Event<CurrentScreenEnum> CurrentScreenDialogEvent;

 private:
  Mine* _currentMine = nullptr;
};

// The member's name, as the log shows it ("NftScreen"); a value outside the members as its number.
std::string ToString(DialogController::CurrentScreenEnum screen);

}  // namespace tycoon
