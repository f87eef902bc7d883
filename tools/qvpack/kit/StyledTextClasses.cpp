// The kit's styled-text classes: object sizes from the library's own layouts,
// the StyleRun constructor that makes a run's data and the StyledTextPrinter
// destructor that drops its Graphics, as a compiled program's classes do.
#include "textedit/styled/StyledTextExports.h"
#include "textedit/styled/StyledTextFields.h"

namespace qvkit {

constexpr uint32_t kHeader = sizeof(RuntimeObject);
extern const uint32_t kStyledTextSize = kHeader + sizeof(StyledTextFields);
extern const uint32_t kStyleRunSize = kHeader + sizeof(StyleRunFields);
extern const uint32_t kRangeSize = kHeader + sizeof(RangeFields);
extern const uint32_t kParagraphSize = kHeader + sizeof(ParagraphFields);
extern const uint32_t kStyledTextPrinterSize = kHeader + sizeof(StyledTextPrinterFields);

void StyleRunConstructor(RuntimeObject* run) { StyleRunQVConstructor(run, nullptr); }

void StyledTextPrinterDestructor(RuntimeObject* printer) {
  RuntimeUnlockObject(StyledFieldsOf<StyledTextPrinterFields>(printer)->dest);
}

}  // namespace qvkit
