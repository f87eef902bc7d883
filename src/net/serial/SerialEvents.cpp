/*
 * Looks up the handler a Serial object has for one of three events and calls it with the object
 * first, and with the line array for LineStateChanged. SerialClassRef ties the event table to the
 * class, and the hooks in that table are the keys for each lookup.
 */
#include "net/serial/SerialEvents.h"

#include "core/events/Events.h"
#include "core/objects/FrameworkClasses.h"
#include "net/NetClassRefs.h"

namespace {

enum SerialEvent { kDataAvailable, kError, kLineStateChanged };
// Indexed by SerialEvent, so rows and enumerators must keep the same order.
EventNameBinding gSerialEvents[] = {{"DataAvailable", 0}, {"Error", 0}, {"LineStateChanged", 0}};
ClassRef gSerialClass, gSerialPortClass;

template <typename Handler>
Handler HandlerOf(RuntimeObject* serial, SerialEvent which) {
  // A null object has no handler, so the Fire functions then do nothing.
  if (!serial) return nullptr;
  SerialClassRef();  // binds the hooks once the class resolves
  return reinterpret_cast<Handler>(EventHandlerForHook(serial, gSerialEvents[which].hook));
}

}  // namespace

ClassRef* SerialClassRef() { return BindFrameworkClassRef(&gSerialClass, "Serial", gSerialEvents); }

ClassRef* SerialPortClassRef() {
  return NamedClassRef(&gSerialPortClass, "SerialPort");
}

void FireSerialDataAvailable(RuntimeObject* serial) {
  if (auto handler = HandlerOf<void (*)(RuntimeObject*)>(serial, kDataAvailable)) handler(serial);
}

QV_EXPORT void FireSerialError(RuntimeObject* serial) {
  if (auto handler = HandlerOf<void (*)(RuntimeObject*)>(serial, kError)) handler(serial);
}

void FireSerialLineStateChanged(RuntimeObject* serial, ArrayObject* lines) {
  using Handler = void (*)(RuntimeObject*, ArrayObject*);
  if (auto handler = HandlerOf<Handler>(serial, kLineStateChanged)) handler(serial, lines);
}

namespace {

// Start-up binds this class by name.
FrameworkClassRow gSerialRow{"Serial", SerialClassRef};

}  // namespace
