#include "core/events/EventBinding.h"

#include "core/AsciiCase.h"
#include "core/exceptions/Assert.h"

namespace {

// Positions of the events a class adds to its base's, in order; a pair takes
// the first whose name matches.
void BindDeclaredEvents(const RuntimeClass* cls, EventNameBinding* pairs, int32_t count) {
  uint32_t first = cls->base ? cls->base->events.count : 0;
  for (int32_t i = 0; i < count; ++i) {
    if (!pairs[i].name) continue;
    for (uint32_t position = first; position < cls->events.count; ++position) {
      const char* name = cls->events.items[position].member.name;
      if (!AsciiEqualIgnoringCase(name ? name : "", pairs[i].name)) continue;
      pairs[i].hook = static_cast<int32_t>(position) + 1;
      break;
    }
  }
}

}  // namespace

void BindClassEvents(ClassRef* ref, EventNameBinding* pairs, int32_t count) {
  RuntimeClass* cls = ResolveClassRef(ref);
  if (!cls || count < 1) return;
  BindDeclaredEvents(cls, pairs, count);
}

void BindEventNames(RuntimeClass* cls, EventNameBinding* pairs, int32_t count) {
  if (!QV_CHECK_TEXT(cls, "classPtr")) return;
  BindDeclaredEvents(cls, pairs, count);
}
