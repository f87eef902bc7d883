#pragma once
#include <cstdint>
#include <memory>

#include "core/Export.h"
#include "core/objects/GlueDecl.h"
#include "core/objects/RuntimeObject.h"

// What a Timer of the newer layer does, behind its exports.
class TimerImp {
 public:
  virtual ~TimerImp() = default;
  virtual void Finalize() = 0;
  virtual int32_t GetMode() = 0;
  virtual void SetMode(int32_t mode) = 0;
  virtual int32_t GetPeriod() = 0;
  virtual void SetPeriod(int32_t period) = 0;
  virtual int32_t GetTolerance() = 0;
  virtual void SetTolerance(int32_t tolerance) = 0;
};

// The timer of this platform, with the classic Timer's meanings: mode 0 off,
// 1 fires once (then is off), 2 fires at every period; the period in
// milliseconds (below 1 runs as 1); the tolerance only stored. "Action" runs
// on the main thread through the application's exception helper.
class PelmTimerImp : public TimerImp {
 public:
  explicit PelmTimerImp(RuntimeObject* owner);
  ~PelmTimerImp() override;
  void Finalize() override;
  int32_t GetMode() override { return mode_; }
  void SetMode(int32_t mode) override;
  int32_t GetPeriod() override { return period_; }
  void SetPeriod(int32_t period) override;
  int32_t GetTolerance() override { return tolerance_; }
  void SetTolerance(int32_t tolerance) override { tolerance_ = tolerance; }

  // The Windows timer is due.
  void Due();

 private:
  class Task;
  void Arm();
  void Disarm();
  void FireAction();

  RuntimeObject* owner_;  // the Timer object, which owns this implementation
  std::unique_ptr<Task> task_;
  int32_t mode_ = 0;
  int32_t period_ = 0;
  int32_t tolerance_ = 0;
};

// The native data of a pelm.Core.Timer.
struct TimerData {
  TimerImp* imp;  // owned; nil before QVCoreTimerInitialize and after Finalize
};
static_assert(sizeof(TimerData) == 4);

// Destruct deletes an implementation that QVCoreTimerFinalize did not, so no
// timer fires on a dead object.
extern const GlueOperations kTimerOperations;

QV_EXPORT void QVCoreTimerInitialize(RuntimeObject* self);
QV_EXPORT void QVCoreTimerFinalize(RuntimeObject* self);
QV_EXPORT int32_t QVCoreTimerGetMode(RuntimeObject* self);
QV_EXPORT void QVCoreTimerSetMode(RuntimeObject* self, int32_t mode);
QV_EXPORT int32_t QVCoreTimerGetPeriod(RuntimeObject* self);
QV_EXPORT void QVCoreTimerSetPeriod(RuntimeObject* self, int32_t period);
QV_EXPORT int32_t PelmTimer_Tolerance(RuntimeObject* self);
QV_EXPORT void PelmTimer_SetTolerance(RuntimeObject* self, int32_t tolerance);
