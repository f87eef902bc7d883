/*
 * Exported getters and setters for the fields of ranges and paragraphs. They pass the object and a
 * field offset to shared accessor templates; the end position alone is computed, from start and
 * length, so setting either one moves it at once.
 */
#include "core/events/SharedAccessors.h"
#include "core/exceptions/Assert.h"
#include "textedit/styled/StyledTextExports.h"
#include "textedit/styled/StyledTextFields.h"

namespace {

// Offsets count from the start of the field struct and are constexpr because they serve as
// template arguments.
constexpr uint32_t kStart = offsetof(RangeFields, startPos);
constexpr uint32_t kLength = offsetof(RangeFields, length);
constexpr uint32_t kAlignment = offsetof(ParagraphFields, alignment);

}  // namespace

QV_EXPORT void RangeStartPosSetter(RuntimeObject* range, int32_t value) {
  IntegerValueSetter<FieldsAfterHeader, kStart>(range, value);
}
QV_EXPORT int32_t RangeLengthGetter(RuntimeObject* range) { return IntegerGetter<FieldsAfterHeader, kLength>(range); }
QV_EXPORT void RangeLengthSetter(RuntimeObject* range, int32_t value) {
  IntegerValueSetter<FieldsAfterHeader, kLength>(range, value);
}

// From StartPos and Length as they are now; the end stored at creation is
// not read.
QV_EXPORT int32_t RangeEndPosGetter(RuntimeObject* range) {
  if (!range) {
    AssertFailed(kStyledTextSource, __LINE__, "data", "", "");
    return 0;
  }
  const RangeFields* fields = StyledFieldsOf<RangeFields>(range);
  // Start 5 and length 3 give 8, the position just after the range. Adding as unsigned makes an
  // overflow wrap instead of being undefined.
  return static_cast<int32_t>(uint32_t(fields->startPos) + uint32_t(fields->length));
}

QV_EXPORT int32_t ParagraphAlignmentGetter(RuntimeObject* paragraph) {
  return IntegerGetter<FieldsAfterHeader, kAlignment>(paragraph);
}
QV_EXPORT void ParagraphAlignmentSetter(RuntimeObject* paragraph, int32_t code) {
  IntegerValueSetter<FieldsAfterHeader, kAlignment>(paragraph, code);
}
