#include "textedit/panes/TextControlBase.h"

#include "controls/binding/DataBinding.h"
#include "controls/control/ControlFields.h"
#include "strings/encodings/Utf8.h"
#include "textedit/editcontrols/EditFields.h"
#include "textedit/styled/StyledTextObjects.h"

namespace {

constexpr int32_t kEditFieldKind = static_cast<int32_t>(BoundKind::EditField);

}  // namespace

TextControlBase::TextControlBase(const TextStyle& style, SubPane* parent, bool listInWindow, int32_t panelIndex,
                                 const MORVstring& title, const char* windowClass, uint32_t windowStyle, uint32_t exStyle,
                                 PackedPoint topLeft, PackedPoint bottomRight)
    : Win32Control(style, parent, listInWindow, panelIndex, title, windowClass, windowStyle, exStyle, true, topLeft,
                   bottomRight) {}

TextControlBase::~TextControlBase() { Unbind(); }

int32_t TextControlBase::TextLength() {
  MORVstring text = GetText(kEncodingUTF8);
  return static_cast<int32_t>(Utf8CountChars(text.DataPtr(), text.ByteLength()));
}

void TextControlBase::Close() {
  if (EditFields* fields = EditFieldsOf(ownerControl_)) {
    if (fields->styledText) StyledTextDropImp(fields->styledText);
  }
  Unbind();
  ownerControl_ = nullptr;
  Win32Control::Close();
}

void TextControlBase::Bind() {
  if (boundName_.IsEmpty()) return Unbind();
  ControlFields* fields = ControlFieldsOf(ownerControl_);
  RuntimeObject* source = fields ? FindDataControlNamed(fields->window, boundName_) : nullptr;
  if (source != boundSource_) {
    Unbind();
    if (!source) return;
    boundSource_ = source;
    AddDataReceiver(source, ownerControl_, kEditFieldKind);
  }
  if (ControlFieldsOf(source)->pane) DataControlFillBoundControls(source);
}

void TextControlBase::Unbind() {
  if (!boundSource_) return;
  RuntimeObject* source = boundSource_;
  boundSource_ = nullptr;
  if (ownerControl_) RemoveDataReceiver(source, ownerControl_, kEditFieldKind);
}
