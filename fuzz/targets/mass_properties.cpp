// Any bytes are read as mass-property records against a class of one
// property per type character (and one read-only, one of another type):
// every value read lies inside the input, reading ends at the first fault
// that stops it, and nothing is set after such a report.
#include "FuzzInput.h"
#include "controls/control/MassProperties.h"

namespace {

class Target : public MassPropertyTarget {
 public:
  Target(const uint8_t* data, size_t size) : begin_(data), end_(data + size) {}

  Lookup Find(const char* name, uint32_t length, char* type) override {
    FUZZ_EXPECT(!stopped_);
    FUZZ_EXPECT(Inside(reinterpret_cast<const uint8_t*>(name), length));
    if (length != 1) return Lookup::kUnknown;
    if (*name == 'r') return Lookup::kReadOnly;
    *type = *name;
    return Lookup::kFound;
  }
  void Set(const MassPropertyValue& value) override {
    FUZZ_EXPECT(!stopped_);
    if (value.type == 's') FUZZ_EXPECT(Inside(value.text, value.textLength));
    if (value.type == 'b') FUZZ_EXPECT(value.boolean <= 1);
    if (value.type == 'c') FUZZ_EXPECT(value.color <= 0xFFFFFF);
  }
  void Report(MassPropertyFault fault, const char* name, uint32_t length) override {
    FUZZ_EXPECT(!stopped_);
    FUZZ_EXPECT(Inside(reinterpret_cast<const uint8_t*>(name), length));
    stopped_ = fault != MassPropertyFault::kIllegalType;
  }

 private:
  bool Inside(const uint8_t* at, uint32_t length) const {
    return at >= begin_ && at <= end_ && length <= static_cast<size_t>(end_ - at);
  }

  const uint8_t* begin_;
  const uint8_t* end_;
  bool stopped_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ExactCopy record(data, size);
  Target target(record.Data(), size);
  ReadMassProperties(record.Data(), static_cast<uint32_t>(size), target);
  return 0;
}
