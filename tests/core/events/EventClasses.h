#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "core/TestClasses.h"
#include "support/AssertionWatcher.h"

// Class records with events, made and filled as compiled code does: a class's
// events begin with copies of its base's, followed by those it declares.
class EventClasses {
 public:
  EventClasses() = default;
  EventClasses(const EventClasses&) = delete;
  EventClasses& operator=(const EventClasses&) = delete;
  ~EventClasses() {
    for (RuntimeClass* cls : classes_) RuntimeDestroyClass(cls);
  }

  RuntimeClass* Make(const char* name, RuntimeClass* base, std::initializer_list<const char*> own,
                     uint32_t size = sizeof(TestObject)) {
    uint32_t inherited = base ? base->events.count : 0;
    RuntimeClass* cls =
        RuntimeNewClass(base, 0, 0, inherited + static_cast<uint32_t>(own.size()), 0, 0, 0);
    cls->name = name;
    cls->size = size;
    uint32_t position = inherited;
    for (const char* event : own) cls->events.items[position++].member.name = event;
    classes_.insert(classes_.begin(), cls);  // subclasses are destroyed first
    return cls;
  }

 private:
  std::vector<RuntimeClass*> classes_;
};

// Whether a watcher saw a report with this condition and, when given, message.
inline bool WasReported(const AssertionWatcher& watcher, const std::string& condition,
                        const std::string& message = "") {
  for (const std::string& report : watcher.Reports())
    if (report.find("Failure Condition: " + condition + "\n" + message) != std::string::npos)
      return true;
  return false;
}
