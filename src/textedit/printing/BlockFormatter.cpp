#include "textedit/printing/BlockFormatter.h"

#include <new>

#include "core/objects/WeakRefRegistry.h"
#include "textedit/styled/StyledTextFields.h"

BlockFormatter::~BlockFormatter() {
  for (uint32_t i = 0; i < printers_.Count(); ++i) {
    RuntimeObject** slot = printers_[i];
    if (RuntimeObject* printer = *slot) {
      StyledFieldsOf<StyledTextPrinterFields>(printer)->editControl = nullptr;
      WeakRefRegistryRemove(printer, slot);
    }
    delete slot;
  }
}

bool BlockFormatter::AddPrinter(RuntimeObject* printer) {
  // Slots of printers already gone are reused.
  RuntimeObject** slot = nullptr;
  for (uint32_t i = 0; i < printers_.Count() && !slot; ++i)
    if (!*printers_[i]) slot = printers_[i];
  if (!slot) {
    slot = new (std::nothrow) RuntimeObject*(nullptr);
    if (!slot) return false;
    if (!printers_.Append(slot)) {
      delete slot;
      return false;
    }
  }
  *slot = printer;
  WeakRefRegistryAdd(printer, slot);
  return true;
}
