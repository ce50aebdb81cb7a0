#include "ui/model/DialogController.h"

#include <string>

#include "economy/Mine.h"
#include "engine/Log.h"

namespace tycoon {

void DialogController::OpenManagerDialog(const ManagerAsset& record, bool isHired, Mine& mine) {
  _currentMine = &mine;
  ManagerDialogEvent.Raise(record, isHired);
}

void DialogController::OpenOptimizerDialog(const OptimizerAsset& record, bool isHired,
                                           Mine& mine) {
  _currentMine = &mine;
  OptimizerDialogEvent.Raise(record, isHired);
}

void DialogController::OpenInsiderDialog(const InsiderAsset& record, bool isHired, Mine& mine) {
  _currentMine = &mine;
  InsiderDialogEvent.Raise(record, isHired);
}

// A dialog is shown only in answer to an open request, so a buy press always finds a mine; the
// check keeps a press that comes some other way from touching nothing.
void DialogController::HireManagerClick() {
  if (_currentMine) _currentMine->HireManager();
}

void DialogController::HireOptimizerClick() {
  if (_currentMine) _currentMine->HireOptimizer();
}

void DialogController::HireInsiderClick() {
  if (_currentMine) _currentMine->HireInsider();
}

void DialogController::CloseManagerDialog() { CloseManagerDialogEvent.Raise(); }

void DialogController::CloseOptimizerDialog() { CloseOptimizerDialogEvent.Raise(); }

void DialogController::CloseInsiderDialog() { CloseInsiderDialogEvent.Raise(); }

void DialogController::ShowCurrentScreenDialog(CurrentScreenEnum screen) {
  Log::Info("[DialogController] show dialog " + ToString(screen));
  CurrentScreenDialogEvent.Raise(screen);
}

std::string ToString(DialogController::CurrentScreenEnum screen) {
  using Screen = DialogController::CurrentScreenEnum;
  switch (screen) {
    case Screen::AssetScreen: return "AssetScreen";
    case Screen::InvestorsScreen: return "InvestorsScreen";
    case Screen::CoinsScreen: return "CoinsScreen";
    case Screen::NftScreen: return "NftScreen";
    case Screen::IcoScreen: return "IcoScreen";
    case Screen::BusinessScreen: return "BusinessScreen";
  }
  // A value outside the members prints as its number, as an enum without a name does.
  return std::to_string(static_cast<std::int32_t>(screen));
}

}  // namespace tycoon
