#include "textedit/panes/TextControlBase.h"

#include "strings/encodings/Utf8.h"
#include "textedit/editcontrols/EditFields.h"
#include "textedit/styled/StyledTextObjects.h"

TextControlBase::TextControlBase(const TextStyle& style, SubPane* parent, bool listInWindow, int32_t panelIndex,
                                 const MORVstring& title, const char* windowClass, uint32_t windowStyle, uint32_t exStyle,
                                 PackedPoint topLeft, PackedPoint bottomRight)
    : Win32Control(style, parent, listInWindow, panelIndex, title, windowClass, windowStyle, exStyle, true, topLeft,
                   bottomRight) {}

TextControlBase::~TextControlBase() = default;

int32_t TextControlBase::TextLength() {
  MORVstring text = GetText(kEncodingUTF8);
  return static_cast<int32_t>(Utf8CountChars(text.DataPtr(), text.ByteLength()));
}

void TextControlBase::Close() {
  if (EditFields* fields = EditFieldsOf(ownerControl_)) {
    if (fields->styledText) StyledTextDropImp(fields->styledText);
  }
  binding_.Unbind();
  SetOwnerControl(nullptr);
  Win32Control::Close();
}
