#include "engine/FrameLoop.h"

#include <algorithm>

namespace tycoon {

void FrameLoop::Tick(double realDeltaSeconds) {
  _deltaTime = std::clamp(realDeltaSeconds, 0.0, _maxDelta);
  ++_frameCount;
  _routines.AdvanceTo(_routines.Now() + _deltaTime);
  _routines.RunDue();
  DispatchPhase.Raise();
  UpdatePhase.Raise(_deltaTime);
  RenderPhase.Raise();
  EndOfFramePhase.Raise();
}

}  // namespace tycoon
