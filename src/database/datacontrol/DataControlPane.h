#pragma once
// The DataControl's exports reach its navigator bar and record logic through this header.
#include <cstdint>

#include "app/panes/SubPane.h"
#include "controls/binding/DataBinding.h"
#include "core/containers/SimpleVector.h"
#include "database/engine/Database.h"
#include "database/recordsets/RecordSet.h"
#include "graphics/text/TextStyle.h"

class DataControlListener;

enum class NavigatorButton : int32_t { None = 0, First = 1, Previous = 2, Next = 3, Last = 4 };

// The native part of a DataControl: a navigator bar (first and previous at
// the left, next and last at the right, the caption between them) and the
// record logic over the DataControl's query, which keeps its record set open
// and, while the DataControl is not ReadOnly, in edit mode.
class DataControlPane : public SubPane {
 public:
  DataControlPane(DataControlListener* listener, SubPane* parent, int32_t panelIndex, PackedPoint topLeft,
                  PackedPoint bottomRight);
  ~DataControlPane() override;

  // The DataControl's properties, copied.
  void SetOwner(RuntimeObject* dataControl) { owner_ = dataControl; }
  // The DataControl goes away before its window: the pane asks it nothing more.
  void ForgetOwner();
  void SetCaption(const MORVstring& caption);
  void SetTableName(const MORVstring& tableName);
  void SetSQLQuery(const MORVstring& sqlQuery);
  void SetDatabase(Database* database) { database_ = database; }
  // At creation: the DataControl's style as it is.
  void TakeTextStyle(const TextStyle& style) { CopyTextStyle(&style_, &style); }
  // Later: redrawn when it differs from the pane's.
  void SetTextStyle(const TextStyle& style);
  void SetTextAlign(int16_t align);
  void SetTextColor(uint32_t color);
  // After a new TableName or Database: the field names again, row 0, the
  // rows to be counted again, the query opened again.
  void SourceChanged();
  // What pane creation does once the properties are copied.
  void Open();

  // The navigator's buttons, all as wide as the bar is high up to 35, or a
  // fifth of the bar in a narrow one.
  virtual int32_t ButtonSize();
  Rect16 ButtonRect(NavigatorButton button);
  NavigatorButton Pressed() const { return pressed_; }
  NavigatorButton Hover() const { return hover_; }
  bool CanGoBack() const { return canGoBack_; }
  bool CanGoForward() const { return canGoForward_; }

  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  void MouseMove(int32_t x, int32_t y) override;
  void MouseUp(int32_t x, int32_t y) override;
  void MouseExit() override;
  void SetEnabled(bool enabled, bool redraw) override;
  bool GetInvalidateRect(Rect16* rect) override;
  void Paint(GraphicsPort* port, const Rect16* rects, int32_t count) override;
  // The caption's baseline below the top, in the pane's text style.
  bool GetTextBaseline(int32_t* y) override;
  bool WantsMouseEnterExit() override { return true; }
  bool WantsMouseMove() override { return true; }

  // Record logic.
  void LoadFieldNames();
  int32_t FieldCount();
  MORVstring FieldName(int32_t index);
  void Reopen();
  int32_t RowCount();
  void MoveFirst();
  void MovePrevious();
  void MoveNext();
  void MoveLast();
  void MoveTo(int32_t row);
  void Reposition(int32_t row);
  void FillBoundControls();
  bool BoundControlsChanged();
  // Whether there was something to write (a cancelling Validate counts).
  bool Update();
  void AddNew();
  void Delete();
  void NewRecord();
  void ClearBoundControls();
  bool RecordLocked();
  void RunQuery();
  RecordSet* Cursor() const { return recordSet_; }
  int32_t Row() const { return row_; }

 private:
  bool Editable() const;
  uint32_t EncodingCode() const;
  bool CanOpen() const;
  bool BoundFieldValue(const MORVstring& name, MORVstring* value);
  // What a bound control writes: its text in the DataControl's encoding, or
  // a check box's "true" or "false".
  MORVstring BoundContent(RuntimeObject* control, int32_t kindCode, BoundControlKind* kind);
  void CloseRecordSet();
  void ClearFieldNames();
  void StepForward(int32_t rows);
  void InvalidateHalf(bool back);
  void SetLive(bool* flag, bool live, bool back);
  NavigatorButton LiveButtonAt(int32_t x, int32_t y);
  bool AskListener(NavigatorButton button);
  void Move(NavigatorButton button);
  void ClearHover();
  int32_t ButtonState(NavigatorButton button);
  Rect16 CaptionFrame();
  void DrawButtons(HDC dc);
  void DrawCaption(GraphicsPort* port);

  DataControlListener* listener_;
  int32_t rowCount_ = 0;  // 0: not counted yet
  NavigatorButton pressed_ = NavigatorButton::None;
  NavigatorButton hover_ = NavigatorButton::None;
  bool canGoBack_ = false;
  bool canGoForward_ = false;
  RuntimeObject* owner_ = nullptr;
  MORVstring caption_;
  MORVstring tableName_;
  MORVstring sqlQuery_;
  Database* database_ = nullptr;  // the DataControl's, not counted here
  TextStyle style_{};
  SimpleVector<StringRecord*> fieldNames_{16};  // one reference each
  bool fieldNamesLoaded_ = false;
  RecordSet* recordSet_ = nullptr;  // counted
  int32_t row_ = 0;
  int16_t textAlign_ = 0;
  uint32_t textColor_ = 0;
};

// The pane of a DataControl; nil before its CreatePane and after Close.
DataControlPane* DataControlPaneOf(RuntimeObject* dataControl);
