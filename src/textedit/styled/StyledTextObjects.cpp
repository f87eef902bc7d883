/*
 * Makes and reads the program's styled-text objects for the text controls. Each class is found by
 * name through a ClassRef kept in a function-local static; the makers get a new object from it and
 * fill the fields that follow the object header. A StyledText can be put over a borrowed
 * interface, and StyledTextDropImp must then run before that interface dies, or the object keeps a
 * dangling pointer.
 */
#include "textedit/styled/StyledTextObjects.h"

#include "textedit/styled/StyledTextExports.h"
#include "textedit/styled/StyledTextFields.h"
#include "textedit/styled/StyledTextInterface.h"

ClassRef* StyledTextClassRef() {
  static ClassRef ref;
  return NamedClassRef(&ref, "StyledText");
}
ClassRef* StyleRunClassRef() {
  static ClassRef ref;
  return NamedClassRef(&ref, "StyleRun");
}
ClassRef* RangeClassRef() {
  static ClassRef ref;
  return NamedClassRef(&ref, "Range");
}
ClassRef* ParagraphClassRef() {
  static ClassRef ref;
  return NamedClassRef(&ref, "Paragraph");
}
ClassRef* StyledTextPrinterClassRef() {
  static ClassRef ref;
  return NamedClassRef(&ref, "StyledTextPrinter");
}

RuntimeObject* NewStyleRunObject(const StyleRunValue& value) {
  RuntimeObject* run = ClassRefNewObject(StyleRunClassRef());
  StyleRunFields* fields = StyledFieldsOf<StyleRunFields>(run);
  if (!fields) return nullptr;
  // Font and text live in the run data, so it has to exist before the two setters below.
  if (!fields->data) StyleRunQVConstructor(run, nullptr);
  fields->bold = value.bold;
  fields->italic = value.italic;
  fields->underline = value.underline;
  fields->textColor = value.color;
  fields->size = value.size;
  StyleRunSetFont(run, value.font.Record());
  StyleRunSetText(run, value.text.Record());
  return run;
}

StyleRunValue StyleRunValueOf(RuntimeObject* run) {
  StyleRunValue value;
  const StyleRunFields* fields = StyledFieldsOf<StyleRunFields>(run);
  if (!fields) return value;
  value.bold = fields->bold;
  value.italic = fields->italic;
  value.underline = fields->underline;
  value.color = fields->textColor;
  value.size = fields->size;
  // A run without data keeps the default font and text of StyleRunValue.
  if (fields->data) {
    value.font = MORVstring(fields->data->font);
    value.text = MORVstring(fields->data->text);
  }
  return value;
}

RuntimeObject* NewRangeObject(int32_t start, int32_t length) {
  RuntimeObject* range = ClassRefNewObject(RangeClassRef());
  // The end is added unsigned because signed overflow is undefined: start 5 and length 3 store {5,
  // 8, 3}.
  if (RangeFields* fields = StyledFieldsOf<RangeFields>(range))
    *fields = {start, static_cast<int32_t>(uint32_t(start) + uint32_t(length)), length};
  return range;
}

RuntimeObject* NewParagraphObject(int32_t start, int32_t end, int32_t alignment) {
  RuntimeObject* paragraph = ClassRefNewObject(ParagraphClassRef());
  if (ParagraphFields* fields = StyledFieldsOf<ParagraphFields>(paragraph))
    *fields = {{start, end, static_cast<int32_t>(uint32_t(end) - uint32_t(start))}, alignment};
  return paragraph;
}

RuntimeObject* NewStyledTextOver(StyledTextInterface* imp) {
  RuntimeObject* text = ClassRefNewObject(StyledTextClassRef());
  StyledTextFields* fields = StyledFieldsOf<StyledTextFields>(text);
  if (!fields) return nullptr;
  // An imp the new object already owns would leak once the pointer is overwritten; clearing owns
  // afterwards keeps the borrowed one from being deleted.
  if (fields->owns) delete fields->imp;
  fields->imp = imp;
  fields->owns = 0;
  return text;
}

void StyledTextDropImp(RuntimeObject* text) {
  StyledTextFields* fields = StyledFieldsOf<StyledTextFields>(text);
  if (!fields) return;
  // With imp and owns both cleared, a second call does nothing.
  if (fields->owns) delete fields->imp;
  fields->imp = nullptr;
  fields->owns = 0;
}
