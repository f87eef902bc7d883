/*
 * Construction, destruction and property access for style runs. Text and font are counted strings
 * in a separately allocated record that the constructor makes and the destructor releases, while
 * bold, italic, underline, colour and size are fields of the run itself, reached by offset through
 * shared accessors. A run without the record therefore still has working style flags, but its text
 * and font read as nil.
 */
#include <new>

#include "core/events/SharedAccessors.h"
#include "core/exceptions/Assert.h"
#include "textedit/styled/StyledTextExports.h"
#include "textedit/styled/StyledTextFields.h"

namespace {

// The run's data; nil after the report of a nil run, or when it has none.
StyleRunData* DataOf(RuntimeObject* run, int32_t line) {
  if (!run) {
    AssertFailed(kStyledTextSource, line, "srd", "", "");
    return nullptr;
  }
  // Only a nil run is reported; a run without data gives nil silently, so callers test the result.
  return StyledFieldsOf<StyleRunFields>(run)->data;
}

// Both strings are released before the record that holds them goes. Clearing the pointer makes a
// second call do nothing.
void ReleaseData(StyleRunFields* fields) {
  if (!fields->data) return;
  StringRelease(fields->data->text);
  StringRelease(fields->data->font);
  delete fields->data;
  fields->data = nullptr;
}

constexpr uint32_t kBold = offsetof(StyleRunFields, bold);
constexpr uint32_t kItalic = offsetof(StyleRunFields, italic);
constexpr uint32_t kUnderline = offsetof(StyleRunFields, underline);
constexpr uint32_t kColor = offsetof(StyleRunFields, textColor);
constexpr uint32_t kSize = offsetof(StyleRunFields, size);

}  // namespace

QV_EXPORT void StyleRunQVConstructor(RuntimeObject* run, StringRecord* text) {
  if (!run) return AssertFailed(kStyledTextSource, __LINE__, "srd", "", "");
  StyleRunFields* fields = StyledFieldsOf<StyleRunFields>(run);
  // A second construction replaces the data rather than leaking it.
  ReleaseData(fields);
  // The font starts as nil and the run takes its own reference to the text. If the allocation
  // fails, data stays null and later calls treat the run as one without data.
  fields->data = new (std::nothrow) StyleRunData{nullptr, StringRetain(text)};
  if (!fields->data) StringRelease(text);
}

QV_EXPORT void StyleRunQVDestructor(RuntimeObject* run) {
  if (!run) return AssertFailed(kStyledTextSource, __LINE__, "srd", "", "");
  ReleaseData(StyledFieldsOf<StyleRunFields>(run));
}

QV_EXPORT StringRecord* StyleRunGetFont(RuntimeObject* run) {
  StyleRunData* data = DataOf(run, __LINE__);
  // The caller receives a reference of its own, so the string outlasts a later change of the run's
  // font.
  return data ? StringRetain(data->font) : nullptr;
}

QV_EXPORT StringRecord* StyleRunGetText(RuntimeObject* run) {
  StyleRunData* data = DataOf(run, __LINE__);
  return data ? StringRetain(data->text) : nullptr;
}

QV_EXPORT void StyleRunSetFont(RuntimeObject* run, StringRecord* font) {
  // On a run without data the new font is dropped without a report.
  if (StyleRunData* data = DataOf(run, __LINE__)) ReplaceCountedString(&data->font, font);
}

QV_EXPORT void StyleRunSetText(RuntimeObject* run, StringRecord* text) {
  if (StyleRunData* data = DataOf(run, __LINE__)) ReplaceCountedString(&data->text, text);
}

QV_EXPORT uint8_t StyleRunBoldGetter(RuntimeObject* run) { return BooleanGetter<FieldsAfterHeader, kBold>(run); }
QV_EXPORT uint8_t StyleRunItalicGetter(RuntimeObject* run) {
  return BooleanGetter<FieldsAfterHeader, kItalic>(run);
}
QV_EXPORT uint8_t StyleRunUnderlineGetter(RuntimeObject* run) {
  return BooleanGetter<FieldsAfterHeader, kUnderline>(run);
}
QV_EXPORT void StyleRunBoldSetter(RuntimeObject* run, uint8_t value) {
  BooleanValueSetter<FieldsAfterHeader, kBold>(run, value);
}
QV_EXPORT void StyleRunItalicSetter(RuntimeObject* run, uint8_t value) {
  BooleanValueSetter<FieldsAfterHeader, kItalic>(run, value);
}
QV_EXPORT void StyleRunUnderlineSetter(RuntimeObject* run, uint8_t value) {
  BooleanValueSetter<FieldsAfterHeader, kUnderline>(run, value);
}
QV_EXPORT float StyleRunSizeGetter(RuntimeObject* run) { return SingleGetter<FieldsAfterHeader, kSize>(run); }
QV_EXPORT void StyleRunSizeSetter(RuntimeObject* run, float size) {
  PlainFieldSetter<float, FieldsAfterHeader, kSize>(run, 0, size);
}
// The printer's width getter shares this body, as StyledTextPrinter.h notes, so textColor and the
// printer's width must stay at the same offset.
QV_EXPORT int32_t StyleRunTextColorGetter(RuntimeObject* run) {
  return IntegerGetter<FieldsAfterHeader, kColor>(run);
}
QV_EXPORT void StyleRunTextColorSetter(RuntimeObject* run, int32_t color) {
  IntegerValueSetter<FieldsAfterHeader, kColor>(run, color);
}
