#pragma once

#include "economy/InsiderAsset.h"
#include "economy/ManagerAsset.h"
#include "economy/OptimizerAsset.h"

namespace tycoon {

class Mine;

// The dialog controller as the mines see it: opens a staff hire dialog for a mine (which becomes
// the mine the dialog's buy button acts on) and closes it once the staff member is hired.
class StaffDialogs {
 public:
  virtual ~StaffDialogs() = default;

  virtual void OpenManagerDialog(const ManagerAsset& record, bool isHired, Mine& mine) = 0;
  virtual void OpenOptimizerDialog(const OptimizerAsset& record, bool isHired, Mine& mine) = 0;
  virtual void OpenInsiderDialog(const InsiderAsset& record, bool isHired, Mine& mine) = 0;

  virtual void CloseManagerDialog() = 0;
  virtual void CloseOptimizerDialog() = 0;
  virtual void CloseInsiderDialog() = 0;
};

}  // namespace tycoon
