#include "pelm/timers/PelmTimer.h"

#include <new>

#include "core/events/Events.h"
#include "core/exceptions/RuntimeException.h"
#include "core/objects/StaticDescriptors.h"
#include "core/timers/PeriodicTask.h"
#include "pelm/core/PelmExceptions.h"
#include "pelm/core/PelmFrame.h"

namespace {

const PelmClass kTimerClass("pelm.Core.Timer");

enum Mode : int32_t { kOff = 0, kSingle = 1, kMultiple = 2 };

void* CallAction(void* owner) {
  GlueDecl* decl = kTimerClass.Decl();
  auto* object = static_cast<RuntimeObject*>(owner);
  if (decl && decl->eventCount && decl->events[0].hook > 0)
    if (auto action =
            reinterpret_cast<void (*)(RuntimeObject*)>(GlueEventHandler(object, decl->events[0])))
      action(object);
  return nullptr;
}

void ConstructTimer(RuntimeObject* object) { OwnNativeData<TimerData>(object)->imp = nullptr; }

void DestroyTimer(RuntimeObject* object) {
  auto* data = OwnNativeData<TimerData>(object);
  delete data->imp;
  data->imp = nullptr;
}

}  // namespace

// A running Windows timer of the main thread's timer window.
class PelmTimerImp::Task : public PeriodicTask {
 public:
  Task(PelmTimerImp* timer, int32_t period) : PeriodicTask(period), timer_(timer) {}
  void Fire() override { timer_->Due(); }

 private:
  PelmTimerImp* timer_;
};

PelmTimerImp::PelmTimerImp(RuntimeObject* owner) : owner_(owner) {}

PelmTimerImp::~PelmTimerImp() = default;

void PelmTimerImp::Finalize() { Disarm(); }

void PelmTimerImp::Arm() {
  task_.reset(new (std::nothrow) Task(this, period_ > 0 ? period_ : 1));
}

void PelmTimerImp::Disarm() { task_.reset(); }

void PelmTimerImp::SetMode(int32_t mode) {
  mode_ = mode;
  Disarm();
  if (mode_ == kSingle || mode_ == kMultiple) Arm();
}

void PelmTimerImp::SetPeriod(int32_t period) {
  period_ = period;
  if (task_) Arm();
}

void PelmTimerImp::Due() {
  if (mode_ != kMultiple) {
    mode_ = kOff;
    Disarm();  // the task firing now: it is not touched once this returns
  }
  FireAction();
}

// The handler may drop the last other reference to the Timer, whose death
// deletes this implementation: the object is held until the very end.
void PelmTimerImp::FireAction() {
  RuntimeObject* owner = owner_;
  RuntimeLockObject(owner);
  RuntimeObject* escaped = nullptr;
  CallThroughExceptionHelper(&escaped, {CallAction, owner});
  if (escaped) {
    RuntimeUnhandledException(escaped);
    RuntimeUnlockObject(escaped);
  }
  RuntimeUnlockObject(owner);
}

const GlueOperations kTimerOperations = {ConstructTimer, DestroyTimer};

namespace {

template <typename Call>
auto CallTimer(RuntimeObject* self, Call call) {
  return FrameCall(kTimerClass, self, &TimerData::imp,
                   [&](TimerImp& imp) { return ErrorOrFromValue(call(imp)); });
}

}  // namespace

// Only the compiled constructor and destructor call these, on live objects.
QV_EXPORT void QVCoreTimerInitialize(RuntimeObject* self) {
  auto* data = self ? FrameData<TimerData>(kTimerClass, self) : nullptr;
  if (!data) return;
  delete data->imp;
  data->imp = new (std::nothrow) PelmTimerImp(self);
}

QV_EXPORT void QVCoreTimerFinalize(RuntimeObject* self) {
  auto* data = self ? FrameData<TimerData>(kTimerClass, self) : nullptr;
  if (!data || !data->imp) return;
  data->imp->Finalize();
  delete data->imp;
  data->imp = nullptr;
}

QV_EXPORT int32_t QVCoreTimerGetMode(RuntimeObject* self) {
  return CallTimer(self, [](TimerImp& imp) { return imp.GetMode(); });
}

QV_EXPORT void QVCoreTimerSetMode(RuntimeObject* self, int32_t mode) {
  CallTimer(self, [=](TimerImp& imp) { return imp.SetMode(mode), true; });
}

QV_EXPORT int32_t QVCoreTimerGetPeriod(RuntimeObject* self) {
  return CallTimer(self, [](TimerImp& imp) { return imp.GetPeriod(); });
}

QV_EXPORT void QVCoreTimerSetPeriod(RuntimeObject* self, int32_t period) {
  CallTimer(self, [=](TimerImp& imp) { return imp.SetPeriod(period), true; });
}

QV_EXPORT int32_t PelmTimer_Tolerance(RuntimeObject* self) {
  return CallTimer(self, [](TimerImp& imp) { return imp.GetTolerance(); });
}

QV_EXPORT void PelmTimer_SetTolerance(RuntimeObject* self, int32_t tolerance) {
  CallTimer(self, [=](TimerImp& imp) { return imp.SetTolerance(tolerance), true; });
}

namespace {

// The events native code fires on this class; hooks are set at binding.
EventNameBinding gTimerEvents[] = {{"Action", 0}};
const StaticDescriptorRow kTimerRows[] = {
    {35, "pelm.Core.Timer", nullptr, sizeof(TimerData), &kTimerOperations,
     gTimerEvents, std::size(gTimerEvents)},
};
QV_STATIC_DESCRIPTORS(gTimerDescriptors, kTimerRows);

}  // namespace
