/*
 * Exported functions through which a program works on a styled text object. The initializer gives
 * the object an in-memory implementation that it owns; the calls that follow fetch the interface
 * with ImpOf and go through it, so they do not depend on which implementation is behind it. A nil
 * object is reported and the call then does nothing or answers zero or nil. Replacing the text and
 * inserting, appending or removing runs are followed by Changed; the style and alignment setters
 * do not call it.
 */
#include "textedit/styled/StyledTextExports.h"

#include <new>

#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "textedit/styled/Paragraphs.h"
#include "textedit/styled/StyledTextBaseImp.h"
#include "textedit/styled/StyledTextFields.h"
#include "textedit/styled/StyledTextObjects.h"

namespace {

// The object's interface; nil, after the report of a nil object, when there
// is none to work through.
StyledTextInterface* ImpOf(RuntimeObject* text, int32_t line) {
  if (!text) {
    AssertFailed(kStyledTextSource, line, "std", "", "");
    return nullptr;
  }
  // This can be null too, as after a failed allocation in the initializer, so callers test the
  // result and not just the object.
  return StyledFieldsOf<StyledTextFields>(text)->imp;
}
// A macro, so that __LINE__ is the line of the calling function and the report points there.
#define QV_STYLED_IMP(text) ImpOf(text, __LINE__)

}  // namespace

QV_EXPORT void StyledTextClassInitializer(RuntimeObject* text) {
  if (!text) return AssertFailed(kStyledTextSource, __LINE__, "obj", "", "");
  StyledTextFields* fields = StyledFieldsOf<StyledTextFields>(text);
  // Both fields are read before they are set, so they must hold valid values on entry. An
  // interface the object owns is deleted before it is replaced; one it does not own is only let
  // go.
  if (fields->owns) delete fields->imp;
  fields->imp = new (std::nothrow) StyledTextBaseImp;
  // If the allocation fails, imp is null and owns false, and later calls find no interface.
  fields->owns = fields->imp != nullptr;
}

QV_EXPORT void StyledTextClassFinalizer(RuntimeObject* text) {
  if (!text) return AssertFailed(kStyledTextSource, __LINE__, "obj", "", "");
  StyledTextDropImp(text);
}

QV_EXPORT StringRecord* StyledTextGetter(RuntimeObject* text) {
  StyledTextInterface* imp = QV_STYLED_IMP(text);
  return imp ? imp->WholeText().Detach() : nullptr;
}

// Replaces all runs with a single one holding the new text in the default style: no flags, colour
// 0, size 0, no font.
QV_EXPORT void StyledTextSetter(RuntimeObject* text, StringRecord* value) {
  StyledTextInterface* imp = QV_STYLED_IMP(text);
  if (!imp) return;
  StyleRunValue plain;
  plain.text = MORVstring(value);
  // Made first, so that a program without the class keeps its text.
  RuntimeObject* run = NewStyleRunObject(plain);
  if (!run) return;
  // Index 0 is removed each time because the later runs move down. In the in-memory text the count
  // was taken after merging, and removing the first run makes no new neighbours, so it stays right
  // to the end.
  for (int32_t n = imp->RunCount(); n > 0; --n) {
    imp->RemoveRun(0);
    imp->Changed();
  }
  imp->AppendRun(run);
  imp->Changed();
  // Gives back this function's reference to the run; the in-memory text has copied its values by
  // now.
  RuntimeUnlockObject(run);
}

// With no mixed pointer passed, the in-memory text answers 1 for a partly bold range just as for
// one that is bold throughout.
QV_EXPORT uint8_t StyledTextGetBold(RuntimeObject* text, int32_t start, int32_t length) {
  StyledTextInterface* imp = QV_STYLED_IMP(text);
  return imp && imp->GetBold(start, length, nullptr);
}
QV_EXPORT uint8_t StyledTextGetItalic(RuntimeObject* text, int32_t start, int32_t length) {
  StyledTextInterface* imp = QV_STYLED_IMP(text);
  return imp && imp->GetItalic(start, length, nullptr);
}
QV_EXPORT uint8_t StyledTextGetUnderline(RuntimeObject* text, int32_t start, int32_t length) {
  StyledTextInterface* imp = QV_STYLED_IMP(text);
  return imp && imp->GetUnderline(start, length, nullptr);
}

// Only the value 1 turns the style on; any other byte, 2 for example, turns it off.
QV_EXPORT void StyledTextSetBold(RuntimeObject* text, int32_t start, int32_t length, uint8_t value) {
  if (StyledTextInterface* imp = QV_STYLED_IMP(text)) imp->SetBold(start, length, value == 1);
}
QV_EXPORT void StyledTextSetItalic(RuntimeObject* text, int32_t start, int32_t length, uint8_t value) {
  if (StyledTextInterface* imp = QV_STYLED_IMP(text)) imp->SetItalic(start, length, value == 1);
}
QV_EXPORT void StyledTextSetUnderline(RuntimeObject* text, int32_t start, int32_t length, uint8_t value) {
  if (StyledTextInterface* imp = QV_STYLED_IMP(text)) imp->SetUnderline(start, length, value == 1);
}

// In the in-memory text, differing fonts give the empty string, the same answer as a range without
// a font.
QV_EXPORT StringRecord* StyledTextGetFont(RuntimeObject* text, int32_t start, int32_t length) {
  StyledTextInterface* imp = QV_STYLED_IMP(text);
  return imp ? imp->GetFont(start, length, nullptr).Detach() : nullptr;
}
QV_EXPORT void StyledTextSetFont(RuntimeObject* text, int32_t start, int32_t length, StringRecord* font) {
  if (StyledTextInterface* imp = QV_STYLED_IMP(text)) imp->SetFont(start, length, MORVstring(font));
}

QV_EXPORT double StyledTextGetSize(RuntimeObject* text, int32_t start, int32_t length) {
  StyledTextInterface* imp = QV_STYLED_IMP(text);
  // Differing sizes come back from the in-memory text as -1, which a caller has to tell from a
  // real size.
  return imp ? imp->GetSize(start, length, nullptr) : 0.0;
}
QV_EXPORT void StyledTextSetSize(RuntimeObject* text, int32_t start, int32_t length, float size) {
  if (StyledTextInterface* imp = QV_STYLED_IMP(text)) imp->SetSize(start, length, size);
}

QV_EXPORT uint32_t StyledTextGetColor(RuntimeObject* text, int32_t start, int32_t length) {
  StyledTextInterface* imp = QV_STYLED_IMP(text);
  // The in-memory answer for differing colours, 0xFFFFFFFF, lies outside 0x00RRGGBB; 0, however,
  // is both black and the answer without an interface.
  return imp ? imp->GetColor(start, length, nullptr) : 0;
}
QV_EXPORT void StyledTextSetColor(RuntimeObject* text, int32_t start, int32_t length, uint32_t color) {
  if (StyledTextInterface* imp = QV_STYLED_IMP(text)) imp->SetColor(start, length, color);
}

QV_EXPORT int32_t StyledTextRunCountGetter(RuntimeObject* text) {
  StyledTextInterface* imp = QV_STYLED_IMP(text);
  // In-memory runs are merged before counting, so two equal neighbours just appended count as one.
  return imp ? imp->RunCount() : 0;
}

QV_EXPORT RuntimeObject* StyledTextRunGetter(RuntimeObject* text, int32_t index) {
  StyledTextInterface* imp = QV_STYLED_IMP(text);
  return imp ? imp->Run(index) : nullptr;
}

QV_EXPORT RuntimeObject* TextRangeGetter(RuntimeObject* text, int32_t index) {
  StyledTextInterface* imp = QV_STYLED_IMP(text);
  return imp ? imp->RangeOfRun(index) : nullptr;
}

QV_EXPORT void InsertStyledTextRun(RuntimeObject* text, RuntimeObject* run, int32_t index) {
  StyledTextInterface* imp = QV_STYLED_IMP(text);
  if (!imp) return;
  // Tested after the text object: a nil text is reported by ImpOf, while a nil run raises an
  // exception.
  if (!run) return RaiseNilObjectException();
  imp->InsertRun(run, index);
  imp->Changed();
}

QV_EXPORT void AppendStyledTextRun(RuntimeObject* text, RuntimeObject* run) {
  StyledTextInterface* imp = QV_STYLED_IMP(text);
  if (!imp) return;
  if (!run) return RaiseNilObjectException();
  imp->AppendRun(run);
  imp->Changed();
}

QV_EXPORT void RemoveStyledTextRun(RuntimeObject* text, int32_t index) {
  StyledTextInterface* imp = QV_STYLED_IMP(text);
  if (!imp) return;
  imp->RemoveRun(index);
  imp->Changed();
}

QV_EXPORT int32_t StyledTextParagraphCountGetter(RuntimeObject* text) {
  StyledTextInterface* imp = QV_STYLED_IMP(text);
  // Paragraphs are not stored; the whole text is joined and scanned on each call, so a loop over
  // paragraphs repeats that work at every step.
  return imp ? CountParagraphs(imp->WholeText()) : 0;
}

QV_EXPORT RuntimeObject* StyledTextParagraphGetter(RuntimeObject* text, int32_t index) {
  StyledTextInterface* imp = QV_STYLED_IMP(text);
  ParagraphSpan span;
  // The span is used only once FindParagraph has succeeded; otherwise the answer is nil, with no
  // exception raised here.
  if (!imp || !FindParagraph(imp->WholeText(), index, &span)) return nullptr;
  // The range call takes a length, not an end: a span from 5 to 12 asks for 7 characters from 5.
  // The in-memory text answers with the alignment of the first run touched.
  return NewParagraphObject(span.start, span.end, imp->GetRangeAlignment(span.start, span.end - span.start));
}

QV_EXPORT void StyledTextSetAlignment(RuntimeObject* text, int32_t paragraph, int32_t code) {
  StyledTextInterface* imp = QV_STYLED_IMP(text);
  ParagraphSpan span;
  // When the paragraph is not found, nothing is changed.
  if (imp && FindParagraph(imp->WholeText(), paragraph, &span))
    imp->SetRangeAlignment(span.start, span.end - span.start, code);
}
