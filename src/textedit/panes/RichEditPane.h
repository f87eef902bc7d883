#pragma once
// The edit controls and the list box's cell editor make their text panes through this header.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/win32/ComHeaders.h"
#include <richedit.h>
#include <shellapi.h>
#undef interface

#include "textedit/panes/TextControlBase.h"
#include "textedit/panes/TextEditListener.h"
#include "textedit/printing/BlockFormatter.h"
#include "textedit/styled/StyleRunValue.h"

// The source its assertion reports name.
constexpr char kTextPaneSource[] = "Common\\Win32\\win32EditControl";
// The event mask of a rich pane between its own changes.
constexpr LPARAM kRichEditEventMask = 0x00180001;  // ENM_CHANGE | ENM_SELCHANGE | ENM_DROPFILES

// The pane of an edit field, text area or text field: a RichEdit control (a
// rich pane) or a system "EDIT" control (a plain pane), whose notifications
// reach the owner through its TextEditListener (not owned).
struct CharacterStyle;
class StyleDataReader;
class StyleDataWriter;

class RichEditPane : public TextControlBase {
 public:
  RichEditPane(bool styled, TextEditListener* listener, const TextStyle& style, SubPane* parent, bool listInWindow,
               int32_t panelIndex, const MORVstring& title, const char* windowClass, uint32_t windowStyle,
               uint32_t exStyle, PackedPoint topLeft, PackedPoint bottomRight);
  ~RichEditPane() override;

  // Input and focus (RichEditInput.cpp).
  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  void MouseUp(int32_t x, int32_t y) override;
  bool ArrowKeysMoveFocus() override { return false; }
  void LostFocus() override;
  void GotFocus() override;
  bool KeyDown(uint32_t character, int32_t key, uint16_t modifiers) override;
  void FocusedByKeyboard() override;
  void EnableMenuItems() override;
  bool MenuQuery(RuntimeObject* item) override;
  bool MenuItemAction(RuntimeObject* item) override;
  void SetEnabled(bool enabled, bool redraw) override;
  void AcceptFileType(const MORVstring& name) override;
  void SetBoundsAndLayout(const Rect16& rect, bool live) override;
  void DrawNativeInto(GraphicsPort* port) override;
  bool OnCommand(uint16_t notifyCode, uint16_t id, LPARAM lParam) override;
  bool OnNotify(NMHDR* header, LRESULT* result) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  // As a text entry of the window layer (RichEditTextEntry.cpp).
  bool IsTextEntry() override;
  bool KeepsTabAsText() override;
  bool KeepsReturnAsText() override;
  HBRUSH TextEntryColorBrush(HDC dc) override;

  // Text (RichEditText.cpp).
  MORVstring GetText(TextEncodingCode encoding) override;
  int32_t TextLength() override;
  // The control's own characters, a line end counting once as the control
  // keeps it (TextLength counts it twice).
  int32_t PositionCount();
  void SetCueText(const MORVstring& text) override;
  void SetText(const MORVstring& text) override;
  // SetText for a change made by the pane's owner: only the units that
  // differ are replaced, so that the control lays out no more than they
  // take, and it reports the change as its own. A styled pane, a plain one,
  // text of line ends or text that does not change takes SetText.
  void SetTextByDifference(const MORVstring& text);
  void SetSelection(int32_t start, int32_t end) override;
  bool HasSelection() override { return SelStart() != SelEnd(); }
  int32_t SelStart() override;
  void SetSelStart(int32_t start) override;
  int32_t SelEnd() override;
  int32_t SelLength() override { return SelEnd() - SelStart(); }
  void SetSelLength(int32_t length) override;
  MORVstring SelText(TextEncodingCode encoding) override;
  void SetSelText(const MORVstring& text) override;
  void SetListener(TextEditListener* listener) override { listener_ = listener; }
  TextEditListener* GetListener() override { return listener_; }
  bool IsReadOnly() override { return readOnly_; }
  void SetReadOnly(bool readOnly) override;
  void SetPassword(bool password) override;
  void SetLimitText(int32_t limit) override;
  void SetTabFlag(bool acceptTabs) override { tabFlag_ = acceptTabs; }
  void SetHideSelection(bool hide) override { hideSelection_ = hide; }
  // The clipboard, with the listener's veto (RichEditClipboard.cpp).
  void Cut() override;
  void Copy() override;
  void Paste() override;
  void Clear() override;

  // Formatting (RichEditFormat.cpp).
  TextStyle GetSelTextStyle() override;
  void SetTextStyle(const TextStyle& style) override;
  void SetTextColor(COLORREF color) override;
  void SetBackColor(COLORREF color) override;
  void SetSelBold(bool on) override;
  void SetSelUnderline(bool on) override;
  void SetSelItalic(bool on) override;
  void SetSelPlain() override;
  void SetSelTextFont(const MORVstring& name) override;
  void SetSelTextSize(float size) override;
  void SetSelTextColor(COLORREF color) override;
  bool SelBold() override;
  bool SelUnderline() override;
  bool SelItalic() override;
  bool SelAllStyles() override;
  MORVstring SelTextFont() override;
  double SelTextSize() override;
  COLORREF SelTextColor() override;
  void ToggleSelBold() override { SetSelBold(!SelBold()); }
  void ToggleSelUnderline() override { SetSelUnderline(!SelUnderline()); }
  void ToggleSelItalic() override { SetSelItalic(!SelItalic()); }
  void SetAlignment(int32_t code) override;
  void SetSelAlignment(int32_t code) override;
  int32_t SelAlignment() override;
  void SetLineHeight(double height) override;
  void SetLineSpacing(double spacing) override;
  // Twips and sizes in the pane's text unit.
  int32_t TextSizeToTwips(float size) const;
  float TwipsToTextSize(int32_t twips) const;

  // Scrolling and positions (RichEditPositions.cpp).
  int32_t ScrollPosition() override;
  void SetScrollPosition(int32_t line) override;
  int32_t ScrollPositionX() override;
  void SetScrollPositionX(int32_t x) override;
  int32_t LineNumAtCharPos(int32_t position) override;
  int32_t CharPosAtLineNum(int32_t line) override;
  int32_t CharPosAtXY(int32_t x, int32_t y) override;
  int32_t InsertionPosAtXY(int32_t x, int32_t y) override { return CharPosAtXY(x, y) - 1; }

  // Style data and files (RichEditStyleData.cpp, RichEditFiles.cpp). The
  // style data is read by stretches of one format where the control's RTF
  // can be followed, else one character at a time, as ByCharacters always
  // reads it.
  MORVstring TextStyleData() override;
  MORVstring TextStyleDataByCharacters();
  void SetTextAndStyle(const MORVstring& text, const MORVstring& styleData) override;
  bool LoadStyledFile(FolderItemImp* file) override;
  bool SaveStyledFile(FolderItemImp* file, bool asRTF) override;

  // Styled text over the control (RichEditStyledText.cpp). Positions are
  // String characters: a character outside the BMP is two of the control's
  // units. Runs come from the control's formats, cached until a change.
  void SetBold(int32_t start, int32_t length, bool value) override;
  void SetItalic(int32_t start, int32_t length, bool value) override;
  void SetUnderline(int32_t start, int32_t length, bool value) override;
  void SetFont(int32_t start, int32_t length, MORVstring font) override;
  void SetSize(int32_t start, int32_t length, float size) override;
  void SetColor(int32_t start, int32_t length, uint32_t color) override;
  bool GetBold(int32_t start, int32_t length, bool* mixed) override;
  bool GetItalic(int32_t start, int32_t length, bool* mixed) override;
  bool GetUnderline(int32_t start, int32_t length, bool* mixed) override;
  MORVstring GetFont(int32_t start, int32_t length, bool* mixed) override;
  float GetSize(int32_t start, int32_t length, bool* mixed) override;
  uint32_t GetColor(int32_t start, int32_t length, bool* mixed) override;
  int32_t RunCount() override;
  RuntimeObject* Run(int32_t index) override;
  void InsertRun(RuntimeObject* run, int32_t index) override;
  void AppendRun(RuntimeObject* run) override;
  void RemoveRun(int32_t index) override;
  RuntimeObject* RangeOfRun(int32_t index) override;
  // A run as the cache keeps it: its values and its length in units.
  struct RunOfUnits {
    StyleRunValue value;
    int32_t units;
  };
  // The runs of units [from, to) of the text, whose units the caller gives:
  // by stretches of one format where the control's RTF can be followed,
  // else (and always when asked) one character at a time (RichEditRuns.cpp).
  std::vector<RunOfUnits> ReadRuns(int32_t from, int32_t to, const std::wstring& units, bool byCharacters);
  // The control's own units: a line end is one CR in a rich control.
  std::wstring ControlUnits();
  // The first count of a rich control's units, PositionCount being known.
  std::wstring ControlUnits(int32_t count);
  int32_t GetRangeAlignment(int32_t start, int32_t length) override;
  void SetRangeAlignment(int32_t start, int32_t length, int32_t code) override;
  // A StyledTextPrinter of the pane's text into the Graphics (RichEditPrinting.cpp).
  RuntimeObject* NewStyledTextPrinter(RuntimeObject* graphics, int32_t width);
  // Replaces start .. start + length (the control's units) without notices,
  // the selection kept where it was.
  void ReplaceRange(int32_t start, int32_t length, const MORVstring& text);

  // The pane's own operations.
  void SetRichPaste(bool rich) { richPaste_ = rich; }
  bool TabFlag() const { return tabFlag_; }
  // The background brush, with the context's colours set; nil for a rich pane.
  HBRUSH ControlColorBrush(HDC dc);
  // Marks the runs stale and tells the listener, with the chain held.
  void NotifyTextChanged();

  // The guard around the pane's own changes: the rich control reports
  // nothing while it is held; nested pairs restore the mask at the end.
  void BeginSuppressEvents();
  void EndSuppressEvents();
  int32_t SuppressEventsCount() const { return suppressCount_; }

  // The pane's own request to its control. A rich control's procedure gets
  // it straight, as the subclassing would only look the pane up and hand it
  // on; a plain pane's passes the subclassing, where its selection watcher
  // runs.
  LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam);

  bool IsRich() const { return rich_; }
  bool IsStyled() const { return styled_; }
  bool IsBordered() const { return bordered_; }
  // The scroll bars asked for at creation; the control shows them when needed.
  bool HasHorizontalBar() const { return hScroll_; }
  bool HasVerticalBar() const { return vScroll_; }
  bool RunsStale() const { return runsStale_; }
  void MarkRunsStale() { runsStale_ = true; }
  bool HasPasswordChar() const { return password_; }
  int32_t TextLimit() const { return textLimit_; }
  COLORREF BackColor() const { return backColor_; }
  COLORREF TextColor() const { return textColor_; }
  double LineHeight() const { return lineHeight_; }
  double LineSpacing() const { return lineSpacing_; }

 private:
  LRESULT OnChar(WPARAM wParam, LPARAM lParam);
  LRESULT OnPaste(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetCursor(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetFocus(WPARAM wParam, LPARAM lParam);
  bool OnSetFocusNotice(LPARAM lParam);
  void OnDropFiles(HDROP drop);
  void DrawTextInto(GraphicsPort* port, const Rect16& bounds);
  void DrawScrollBarsInto(GraphicsPort* port, const Rect16& bounds);
  // Plain panes report selection moves themselves.
  void WatchSelection();
  void ApplyLineSpacing();
  // Style data: positions are the control's own characters.
  MORVstring ReadStyleData(bool byCharacters);
  bool AppendStyleDataByStretches(int32_t count, StyleDataWriter* writer);
  CharacterStyle CharacterStyleAt(int32_t position);
  uint8_t StyleDataSize(int32_t twips) const;
  void ApplyCharacterStyle(int32_t start, int32_t end, const CharacterStyle& style);
  void ApplyStyleRecords(StyleDataReader* reader, int32_t count);
  // The character format of the selection, its mask saying what is uniform.
  CHARFORMATW SelectionFormat();
  // A character format of mask and effects for the scope, guarded.
  void SetCharFormat(UINT scope, uint32_t mask, uint32_t effects, COLORREF color = 0, int32_t twips = 0);
  // The format of the whole text and of text set later, guarded.
  void SetWholeFormat(CHARFORMATW& format);
  // The styled pane formats the selection, the others the whole text.
  UINT FormatScope() const { return styled_ ? SCF_SELECTION : SCF_ALL; }
  // The text as UTF-16, cut to the pane's limit.
  std::wstring LimitedUnits(const MORVstring& text) const;
  // The window text as UTF-16.
  std::wstring WindowUnits();
  // Replaces the selection (undoably) without the control's own notices.
  void ReplaceSelectionQuietly(const std::wstring& units);
  // The plain pane's watcher takes the selection now as seen.
  void NoteSelectionSeen();
  // The selection set without notices, then reported once.
  void MoveSelection(int32_t start, int32_t end);
  // Styled text: the control's units of a character range, the work of a
  // range operation on its selection, and the run cache.
  struct UnitSpan {
    int32_t start;
    int32_t end;
  };
  UnitSpan UnitsOfCharacters(int32_t start, int32_t length);
  template <typename Work>
  void OverRange(UnitSpan span, bool hideWhileRebuilding, Work work);
  // A format change of the scope: the selection's units are read again at
  // the next use of the runs, the whole text for any other scope.
  void NoteFormatChange(UINT scope);
  void RebuildRuns();
  void RereadRuns(const std::wstring& units);
  bool RereadChangedRuns(const std::wstring& units);
  void ReleaseRuns();
  void ForgetRunObjects();
  bool ReadRunsByStretches(int32_t from, int32_t to, const std::wstring& units, std::vector<RunOfUnits>* runs);
  void ReadRunsByCharacters(int32_t from, int32_t to, const std::wstring& units, std::vector<RunOfUnits>* runs);
  int32_t RunStartUnits(int32_t index) const;
  void InsertRunAt(const StyleRunValue& run, int32_t position);
  void FinishRunChange();

  TextEditListener* listener_;
  bool styled_;
  COLORREF backColor_;
  COLORREF textColor_;
  HBRUSH brush_ = nullptr;
  MORVstring styleData_;
  bool tabFlag_ = false;
  bool readOnly_ = false;
  bool richPaste_;
  bool bordered_;
  bool hScroll_;
  bool vScroll_;
  bool runsStale_ = true;
  bool rich_;
  bool hideSelection_ = true;
  bool password_ = false;
  int32_t textLimit_ = -1;
  int32_t suppressCount_ = 0;
  int32_t watchedStart_ = 0;
  int32_t watchedEnd_ = 0;
  wchar_t pendingHigh_ = 0;  // the first half of a typed surrogate pair
  LPARAM pendingLParam_ = 0;
  double lineHeight_ = 0;
  double lineSpacing_ = 1.0;
  // The run cache: values, and the object made of each on its first ask
  // (counted), until the next change. Outside a stale cache, the units
  // changed in format since it was read.
  struct CachedRun {
    StyleRunValue value;
    int32_t units;
    RuntimeObject* object;
  };
  std::vector<CachedRun> runs_;
  int32_t changedFrom_ = 0;
  int32_t changedTo_ = 0;
  bool rebuilding_ = false;
  // Made with the first printer; it makes the printers forget the pane.
  std::unique_ptr<BlockFormatter> formatter_;
};

// The four kinds of rich pane: plain or styled, single- or multi-line (the
// multi-line ones with their scroll bars). Single-line panes scroll
// sideways; multi-line ones keep their selection shown while unfocused.
struct RichEditPlacement {
  TextEditListener* listener;
  SubPane* parent;
  bool listInWindow;
  int32_t panelIndex;
  bool bordered;
  const TextStyle* style;
  PackedPoint topLeft;
  PackedPoint bottomRight;
};
RichEditPane* NewSingleLineRichEditPane(const RichEditPlacement& placement);
RichEditPane* NewMultiLineRichEditPane(const RichEditPlacement& placement, bool hScroll, bool vScroll);
RichEditPane* NewStyledSingleLineRichEditPane(const RichEditPlacement& placement);
RichEditPane* NewStyledMultiLineRichEditPane(const RichEditPlacement& placement, bool hScroll, bool vScroll);
// A plain pane over "EDIT" with alignment 2 centred and 3 right, for a text
// field or a cell editor.
RichEditPane* NewTextFieldRichEditPane(const RichEditPlacement& placement, int32_t alignment);

// Framework colours are 0x00RRGGBB; the control's have red in the low byte.
inline uint32_t SwapRedAndBlue(uint32_t color) {
  return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

// The pane's window class names it a rich or a plain pane.
bool IsPlainEditClass(const char* windowClass);
