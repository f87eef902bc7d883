// The kit's edit control classes: the object size from the library's own
// layout and the properties that mass-property input and plugins find by name.
#include "KitMembers.h"
#include "textedit/editcontrols/EditControls.h"
#include "textedit/editcontrols/EditFields.h"

namespace qvkit {

namespace {

#define QVKIT_FN(function) reinterpret_cast<void*>(function)

const KitProperty kEditProperties[] = {
    {"Text", "s", QVKIT_FN(editTextGetter), QVKIT_FN(editTextSetter)},
    {"ReadOnly", "b", QVKIT_FN(editReadOnlyGetter), QVKIT_FN(editReadOnlySetter)},
    {"LimitText", "i4", QVKIT_FN(editLimitTextGetter), QVKIT_FN(editLimitTextSetter)},
    {"Password", "b", QVKIT_FN(editPasswordGetter), QVKIT_FN(editPasswordSetter)},
    {"Mask", "s", QVKIT_FN(EditFieldMaskGetter), QVKIT_FN(EditMaskSetter)},
    {"MultiLine", "b", QVKIT_FN(editMultiLineGetter), QVKIT_FN(editMultiLineSetter)},
    {"TextFont", "s", QVKIT_FN(editTextFontGetter), QVKIT_FN(editTextFontSetter)},
    {"TextSize", "f4", QVKIT_FN(editTextSizeGetter), QVKIT_FN(editTextSizeSetter)},
    {"Bold", "b", QVKIT_FN(editBoldGetter), QVKIT_FN(editBoldSetter)},
    {"SelStart", "i4", QVKIT_FN(editSelStartGetter), QVKIT_FN(editSelStartSetter)},
    {"SelLength", "i4", QVKIT_FN(editSelLengthGetter), QVKIT_FN(editSelLengthSetter)},
};

#undef QVKIT_FN

}  // namespace

extern const uint32_t kEditSize = sizeof(RuntimeObject) + sizeof(ControlFields) + sizeof(EditFields);
extern const MemberTable kEditMembers = {nullptr, 0, kEditProperties,
                                         sizeof kEditProperties / sizeof kEditProperties[0]};

}  // namespace qvkit
