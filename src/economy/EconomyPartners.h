#pragma once

#include "economy/EconomyAnalytics.h"
#include "economy/IncomeAccelerator.h"
#include "economy/SoundEffects.h"
#include "economy/StaffAdRequests.h"
#include "economy/StaffDialogs.h"
#include "economy/TutorialTriggers.h"

namespace tycoon {

// The objects of later layers that mines and locks call. Any of them may be absent: the call
// then has no effect, and an absent accelerator counts as not running.
struct EconomyPartners {
  IncomeAccelerator* incomeMultiplier = nullptr;
  StaffAdRequests* appoint = nullptr;
  StaffDialogs* dialogController = nullptr;
  TutorialTriggers* tutorialStateMachine = nullptr;  // acted on by the mine with save id 1 only
  EconomyAnalytics* analytics = nullptr;
  SoundEffects* audioPlayer = nullptr;
};

}  // namespace tycoon
