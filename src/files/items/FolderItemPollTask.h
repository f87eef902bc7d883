#pragma once
#include "core/timers/PeriodicTask.h"

class FolderItemImp;

// Retries a failed deletion every 200 ms until it succeeds, then deletes its
// target and itself.
class FolderItemPollTask : public PeriodicTask {
 public:
  static constexpr int32_t kPeriodMilliseconds = 200;

  explicit FolderItemPollTask(FolderItemImp* target);
  ~FolderItemPollTask() override;
  void Fire() override;

 private:
  FolderItemImp* target_;  // owned
};
