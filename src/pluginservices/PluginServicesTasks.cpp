#include <new>

#include <windows.h>

#include "app/loop/BackgroundTask.h"
#include "app/threads/Scheduler.h"
#include "core/containers/IntHashMap.h"
#include "core/plugins/PluginRecords.h"
#include "core/plugins/PluginRegistrations.h"
#include "core/timers/PeriodicTask.h"
#include "pluginservices/PluginServices.h"

// The framework's version, year.release; a build may set it.
#ifndef QV_FRAMEWORK_VERSION
#define QV_FRAMEWORK_VERSION 2026.1
#endif

namespace {

class PluginBackgroundTask : public PeriodicTask {
 public:
  PluginBackgroundTask(void (*function)(void*), uint32_t period, void* data)
      : PeriodicTask(static_cast<int32_t>(period)), data_(data), function_(function) {}
  void Fire() override {
    if (function_) function_(data_);
  }

 private:
  void* data_;
  void (*function_)(void*);
};

// Task ids to tasks; an unregistered id maps to 0.
struct BackgroundTasks {
  int32_t lastId = 0;
  IntHashMap tasks;
};

// Made once and kept for the process; null only when memory ran out.
BackgroundTasks* Registry() {
  static BackgroundTasks* registry = new (std::nothrow) BackgroundTasks;
  return registry;
}

bool gDebugRuntimeStarted = false;

}  // namespace

void MarkDebugRuntimeStarted() { gDebugRuntimeStarted = true; }

QV_EXPORT double MORVGetQVVersion() { return QV_FRAMEWORK_VERSION; }
QV_EXPORT bool MORVInDebugMode() { return gDebugRuntimeStarted; }
QV_EXPORT const char* MORVGetCommandLineForUnix() { return nullptr; }

QV_EXPORT void MORVYieldToQV() {
  if (OnMainThread()) FireDuePeriodicTasks(false);
  else RuntimeBackgroundTask();
}

QV_EXPORT void PluginMarkSocketUsage() {
  if (PluginRecord* record = CurrentPluginRecord()) record->usesSockets = 1;
}

QV_EXPORT int32_t PluginRegisterBackgroundTask(void (*function)(void*), uint32_t period, void* data) {
  BackgroundTasks* registry = Registry();
  if (!registry) return 0;
  int32_t id = ++registry->lastId;
  auto* task = new (std::nothrow) PluginBackgroundTask(function, period, data);
  if (task && !registry->tasks.Set(static_cast<uint32_t>(id), reinterpret_cast<uint32_t>(task))) delete task;
  return id;
}

QV_EXPORT void PluginUnregisterBackgroundTask(int32_t id) {
  BackgroundTasks* registry = Registry();
  uint32_t task = 0;
  if (!registry || !registry->tasks.Get(static_cast<uint32_t>(id), &task) || !task) return;
  registry->tasks.Set(static_cast<uint32_t>(id), 0);
  delete reinterpret_cast<PluginBackgroundTask*>(task);
}
