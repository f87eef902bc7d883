#pragma once
// The DataControl's pane asks its DataControl's event handlers through this header.
#include <cstdint>

#include "core/objects/RuntimeObject.h"

// What Validate is asked before.
enum class ValidateAction : int32_t { AddNew = 0, Update = 1, Delete = 2 };

// How the record logic and the navigator bar reach the DataControl's
// program; each call gets the DataControl. The base answers as a DataControl
// without handlers: nothing cancels, nothing is done.
class DataControlListenerBase {
 public:
  DataControlListenerBase() = default;
  DataControlListenerBase(const DataControlListenerBase&) = delete;
  DataControlListenerBase& operator=(const DataControlListenerBase&) = delete;
  virtual ~DataControlListenerBase() = default;
  // Whether the bound controls keep what was inserted (true) or are cleared.
  virtual bool Insert(RuntimeObject* dataControl) { return false; }
  virtual void Delete(RuntimeObject* dataControl) {}
  // True cancels a move that the user asked for on the navigator bar.
  virtual bool MoveFirst(RuntimeObject* dataControl) { return false; }
  virtual bool MoveLast(RuntimeObject* dataControl) { return false; }
  virtual bool MoveNext(RuntimeObject* dataControl) { return false; }
  virtual bool MovePrevious(RuntimeObject* dataControl) { return false; }
  // row is 0-based; the program sees it 1-based.
  virtual void Reposition(RuntimeObject* dataControl, int32_t row) {}
  virtual void Update(RuntimeObject* dataControl) {}
  // True cancels the add, update or delete.
  virtual bool Validate(RuntimeObject* dataControl, ValidateAction action) { return false; }
};

// Fires the DataControl's events of the same names.
class DataControlListener : public DataControlListenerBase {
 public:
  bool Insert(RuntimeObject* dataControl) override;
  void Delete(RuntimeObject* dataControl) override;
  bool MoveFirst(RuntimeObject* dataControl) override;
  bool MoveLast(RuntimeObject* dataControl) override;
  bool MoveNext(RuntimeObject* dataControl) override;
  bool MovePrevious(RuntimeObject* dataControl) override;
  void Reposition(RuntimeObject* dataControl, int32_t row) override;
  void Update(RuntimeObject* dataControl) override;
  bool Validate(RuntimeObject* dataControl, ValidateAction action) override;
};
