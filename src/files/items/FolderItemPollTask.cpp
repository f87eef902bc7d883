#include "files/items/FolderItemPollTask.h"

#include "files/items/FolderItemImp.h"

FolderItemPollTask::FolderItemPollTask(FolderItemImp* target)
    : PeriodicTask(kPeriodMilliseconds), target_(target) {}

FolderItemPollTask::~FolderItemPollTask() { delete target_; }

void FolderItemPollTask::Fire() {
  if (!target_) return;
  target_->Delete();
  if (target_->mLastError == 0) delete this;
}
