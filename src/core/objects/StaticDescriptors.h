#pragma once
// Subsystems put their native-data descriptors on the process-wide descriptor
// list through this header, each from the folder that builds the class.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "core/events/EventBinding.h"
#include "core/loader/StartupRegistration.h"
#include "core/objects/GlueDecl.h"

// One static descriptor. The rows of every subsystem are pushed together,
// after the exception descriptors, in ascending place, so the highest place
// ends at the head of the list. The library's fixed order takes places 1 to
// 53; a descriptor added beside them takes a place below 1, so that a look-up
// by name meets the fixed ones first.
struct StaticDescriptorRow {
  int32_t place;
  const char* name;
  const char* super;  // the name of a descriptor of a lower place, or nil
  uint32_t dataSize;
  const GlueOperations* operations;
  EventNameBinding* events = nullptr;
  uint32_t eventCount = 0;
};

// A subsystem's rows and the descriptors made of them; constructing one
// registers it. Use StaticDescriptors below.
class StaticDescriptorGroup {
 public:
  StaticDescriptorGroup(const StaticDescriptorRow* rows, GlueDecl* decls, uint32_t count);
  StaticDescriptorGroup(const StaticDescriptorGroup&) = delete;
  StaticDescriptorGroup& operator=(const StaticDescriptorGroup&) = delete;

  const StaticDescriptorRow* rows;
  GlueDecl* decls;
  uint32_t count;
  StaticDescriptorGroup* next;
};

template <size_t N>
class StaticDescriptors : public StaticDescriptorGroup {
 public:
  explicit StaticDescriptors(const StaticDescriptorRow (&rows)[N])
      : StaticDescriptorGroup(rows, decls_, N) {}

 private:
  GlueDecl decls_[N];
};

// Registers a group of rows in its row of the start-up order, before the list
// is linked:
//   QV_STATIC_DESCRIPTORS(gThreadDescriptors, kThreadRows);
#define QV_STATIC_DESCRIPTORS(group, rows) \
  StaticDescriptors<std::size(rows)> group QV_STARTUP(DescriptorRows) { rows }

// Pushes every registered row on the descriptor list in the order above.
void LinkStaticDescriptors();
