// The panes' clipboard operations; the listener may take over or refuse each
// change before it is made.
#include "strings/encodings/Utf8.h"
#include "textedit/panes/ClipboardText.h"
#include "strings/encodings/EncodingConversion.h"
#include "textedit/panes/RichEditPane.h"

namespace {

int32_t CharacterCount(const MORVstring& text) {
  MORVstring utf16 = ConvertStringEncoding(kEncodingUTF16, text);
  return static_cast<int32_t>(utf16.ByteLength() / 2);
}

// The first count UTF-16 units of the text.
MORVstring FirstUnits(const MORVstring& text, int32_t count) {
  MORVstring utf16 = ConvertStringEncoding(kEncodingUTF16, text);
  uint32_t bytes = count > 0 ? static_cast<uint32_t>(count) * 2 : 0;
  if (bytes >= utf16.ByteLength()) return utf16;
  return MORVstring::FromBytes(utf16.DataPtr(), bytes, kEncodingUTF16);
}

}  // namespace

void RichEditPane::Copy() { Send(WM_COPY, 0, 0); }

void RichEditPane::Cut() {
  int32_t start = SelStart(), length = SelEnd() - start;
  if (length == 0 || !listener_) return;
  Send(WM_COPY, 0, 0);
  if (!listener_->TextWillChange(this, start, length, start, MORVstring(), 0)) ReplaceSelectionQuietly(L"");
  runsStale_ = true;
  NotifyTextChanged();
  listener_->SelectionChanged(this);
}

void RichEditPane::Clear() {
  int32_t start = SelStart(), length = SelEnd() - start;
  if (length == 0) return;
  if (listener_ && listener_->TextWillChange(this, start, length, start, MORVstring(), 0)) return;
  runsStale_ = true;
  ReplaceSelectionQuietly(L"");
  if (!listener_) return;
  NotifyTextChanged();
  listener_->SelectionChanged(this);
}

// Without a limit the control pastes (plainly or formatted, as the rich-paste
// flag says); with one, only what fits goes in.
void RichEditPane::Paste() {
  MORVstring text = ClipboardText();
  int32_t start = SelStart(), length = SelEnd() - start;
  if (!text.IsEmpty() && listener_ && listener_->TextWillChange(this, start, length, start, text, 0)) return;
  runsStale_ = true;
  if (textLimit_ == -1) {
    Send(WM_PASTE, 0, 0);
    return;
  }
  int32_t room = textLimit_ - TextLength() + length;
  if (room > 0) SetSelText(FirstUnits(text, room < CharacterCount(text) ? room : CharacterCount(text)));
}
