#pragma once
// The text operations that the edit controls and the list box's cell editor call on their panes.
#include <cstdint>

#include "controls/binding/DataReceiverBinding.h"
#include "controls/native/Win32Control.h"
#include "graphics/text/TextStyle.h"
#include "textedit/styled/StyledTextInterface.h"

struct RuntimeObject;
class FolderItemImp;
class TextEditListener;

// A native text control's pane: the state the object side hands it, the
// data binding of its control and the text operations. Positions are 0-based
// characters (UTF-16 units) unless said; colours are COLORREF values. The
// styled-text operations answer neutral values here (the whole text aside).
class TextControlBase : public Win32Control, public StyledTextInterface {
 public:
  TextControlBase(const TextStyle& style, SubPane* parent, bool listInWindow, int32_t panelIndex,
                  const MORVstring& title, const char* windowClass, uint32_t windowStyle, uint32_t exStyle,
                  PackedPoint topLeft, PackedPoint bottomRight);
  ~TextControlBase() override;

  bool AcceptsFocus() override { return IsEnabled() && IsVisible(); }
  // The control's StyledText stops reaching the pane and the pane forgets
  // its control; then the pane closes.
  void Close() override;

  // Data binding: the owner, bound as an edit field to the DataControl of
  // its window that its DataSource names.
  DataReceiverBinding& Binding() { return binding_; }

  // Text, in the encoding asked for.
  virtual MORVstring GetText(TextEncodingCode encoding) = 0;
  virtual int32_t TextLength();
  virtual MORVstring TextStyleData() = 0;
  virtual void SetCueText(const MORVstring& text) {}
  virtual void SetText(const MORVstring& text) = 0;
  virtual void SetTextAndStyle(const MORVstring& text, const MORVstring& styleData) = 0;
  virtual void SetSelection(int32_t start, int32_t end) = 0;
  virtual bool HasSelection() = 0;
  virtual void Cut() = 0;
  virtual void Copy() = 0;
  virtual void Paste() = 0;
  virtual void Clear() = 0;
  virtual int32_t SelStart() = 0;
  virtual void SetSelStart(int32_t start) = 0;
  virtual int32_t SelEnd() = 0;
  virtual int32_t SelLength() = 0;
  virtual bool IsMultiline() { return multiline_; }
  virtual void SetSelLength(int32_t length) = 0;
  virtual MORVstring SelText(TextEncodingCode encoding) = 0;
  virtual void SetSelText(const MORVstring& text) = 0;
  virtual void SetListener(TextEditListener* listener) = 0;
  virtual TextEditListener* GetListener() = 0;
  virtual bool IsReadOnly() = 0;
  virtual void SetReadOnly(bool readOnly) = 0;
  virtual TextStyle GetSelTextStyle() = 0;
  virtual void SetTextStyle(const TextStyle& style) = 0;
  virtual void SetMultiline(bool multiline) { multiline_ = multiline; }
  virtual void SetPassword(bool password) = 0;
  virtual void SetLimitText(int32_t limit) = 0;
  virtual void SetTabFlag(bool acceptTabs) = 0;
  virtual void SetHideSelection(bool hide) {}
  virtual void SetTextColor(COLORREF color) = 0;
  virtual void SetBackColor(COLORREF color) = 0;
  // Selection formatting.
  virtual void SetSelBold(bool on) = 0;
  virtual void SetSelUnderline(bool on) = 0;
  virtual void SetSelItalic(bool on) = 0;
  virtual void SetSelPlain() = 0;
  virtual void SetSelTextFont(const MORVstring& name) = 0;
  virtual void SetSelTextSize(float size) = 0;
  virtual void SetSelTextColor(COLORREF color) = 0;
  // Scrolling and positions; the position queries are 1-based.
  virtual int32_t ScrollPosition() { return 0; }
  virtual void SetScrollPosition(int32_t line) {}
  virtual int32_t ScrollPositionX() { return 0; }
  virtual void SetScrollPositionX(int32_t x) {}
  virtual int32_t LineNumAtCharPos(int32_t position) { return 0; }
  virtual int32_t CharPosAtLineNum(int32_t line) { return 0; }
  virtual int32_t CharPosAtXY(int32_t x, int32_t y) { return 0; }
  virtual int32_t InsertionPosAtXY(int32_t x, int32_t y) { return 0; }
  virtual bool SelBold() = 0;
  virtual bool SelUnderline() = 0;
  virtual bool SelItalic() = 0;
  virtual bool SelAllStyles() = 0;
  virtual MORVstring SelTextFont() = 0;
  virtual double SelTextSize() = 0;
  virtual COLORREF SelTextColor() = 0;
  virtual void ToggleSelBold() = 0;
  virtual void ToggleSelUnderline() = 0;
  virtual void ToggleSelItalic() = 0;
  // Alignment codes: 0 default, 1 left, 2 centre, 3 right; -1 mixed.
  virtual void SetAlignment(int32_t code) {}
  virtual void SetSelAlignment(int32_t code) {}
  virtual int32_t SelAlignment() { return 0; }
  // RTF or plain text from and to files.
  virtual bool LoadStyledFile(FolderItemImp* file) = 0;
  virtual bool SaveStyledFile(FolderItemImp* file, bool asRTF) = 0;
  virtual void SetSpellCheck(bool on) { spellCheck_ = on; }
  virtual bool SpellCheck() { return spellCheck_; }
  virtual void SetUseFocusRing(bool on) {}
  virtual void SetLineHeight(double height) = 0;
  virtual void SetLineSpacing(double spacing) = 0;

  // StyledTextInterface: nothing to change, neutral answers.
  void SetBold(int32_t, int32_t, bool) override {}
  void SetItalic(int32_t, int32_t, bool) override {}
  void SetUnderline(int32_t, int32_t, bool) override {}
  void SetFont(int32_t, int32_t, MORVstring) override {}
  void SetSize(int32_t, int32_t, float) override {}
  void SetColor(int32_t, int32_t, uint32_t) override {}
  bool GetBold(int32_t, int32_t, bool*) override { return false; }
  bool GetItalic(int32_t, int32_t, bool*) override { return false; }
  bool GetUnderline(int32_t, int32_t, bool*) override { return false; }
  MORVstring GetFont(int32_t, int32_t, bool*) override { return MORVstring(); }
  float GetSize(int32_t, int32_t, bool*) override { return 0; }
  uint32_t GetColor(int32_t, int32_t, bool*) override { return 0; }
  int32_t RunCount() override { return 0; }
  RuntimeObject* Run(int32_t) override { return nullptr; }
  void InsertRun(RuntimeObject*, int32_t) override {}
  void AppendRun(RuntimeObject*) override {}
  void RemoveRun(int32_t) override {}
  RuntimeObject* RangeOfRun(int32_t) override { return nullptr; }
  int32_t GetRangeAlignment(int32_t, int32_t) override { return 0; }
  void SetRangeAlignment(int32_t, int32_t, int32_t) override {}
  MORVstring WholeText() override { return GetText(kEncodingUTF8); }
  void Changed() override {}

  // The runtime edit control that owns the pane, not counted.
  RuntimeObject* OwnerControl() const { return ownerControl_; }
  void SetOwnerControl(RuntimeObject* control) {
    ownerControl_ = control;
    binding_.SetControl(control);
  }
  int32_t Alignment() const { return alignment_; }
  void SetFocusRingFlag(bool on) { focusRing_ = on; }
  bool FocusRingFlag() const { return focusRing_; }

 protected:
  void SetAlignmentField(int32_t code) { alignment_ = code; }

 private:
  DataReceiverBinding binding_{nullptr, BoundKind::EditField};
  int32_t alignment_ = 0;
  bool focusRing_ = false;
  RuntimeObject* ownerControl_ = nullptr;
  bool spellCheck_ = false;
  bool multiline_ = false;
};
