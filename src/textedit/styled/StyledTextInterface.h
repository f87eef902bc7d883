#pragma once
// StyledText objects work through this interface: in memory (StyledTextBaseImp)
// or over a text area's pane.
#include <cstdint>

#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// Positions and lengths are characters; colours are framework colours
// 0x00RRGGBB. `mixed`, when given, receives true when the range is not
// uniform. Runs and ranges handed out carry one reference for the caller;
// runs given in stay the caller's.
class StyledTextInterface {
 public:
  virtual ~StyledTextInterface() = default;

  virtual void SetBold(int32_t start, int32_t length, bool value) = 0;
  virtual void SetItalic(int32_t start, int32_t length, bool value) = 0;
  virtual void SetUnderline(int32_t start, int32_t length, bool value) = 0;
  virtual void SetFont(int32_t start, int32_t length, MORVstring font) = 0;
  virtual void SetSize(int32_t start, int32_t length, float size) = 0;
  virtual void SetColor(int32_t start, int32_t length, uint32_t color) = 0;
  virtual bool GetBold(int32_t start, int32_t length, bool* mixed) = 0;
  virtual bool GetItalic(int32_t start, int32_t length, bool* mixed) = 0;
  virtual bool GetUnderline(int32_t start, int32_t length, bool* mixed) = 0;
  virtual MORVstring GetFont(int32_t start, int32_t length, bool* mixed) = 0;
  virtual float GetSize(int32_t start, int32_t length, bool* mixed) = 0;
  virtual uint32_t GetColor(int32_t start, int32_t length, bool* mixed) = 0;
  virtual int32_t RunCount() = 0;
  // A StyleRun, or nil after OutOfBoundsException for an index outside the runs.
  virtual RuntimeObject* Run(int32_t index) = 0;
  // An index outside 0 .. RunCount() raises OutOfBoundsException; the count appends.
  virtual void InsertRun(RuntimeObject* run, int32_t index) = 0;
  virtual void AppendRun(RuntimeObject* run) = 0;
  virtual void RemoveRun(int32_t index) = 0;
  // A Range, or nil after OutOfBoundsException.
  virtual RuntimeObject* RangeOfRun(int32_t index) = 0;
  // 0 default, 1 left, 2 centre, 3 right.
  virtual int32_t GetRangeAlignment(int32_t start, int32_t length) = 0;
  virtual void SetRangeAlignment(int32_t start, int32_t length, int32_t code) = 0;
  virtual MORVstring WholeText() = 0;
  // After every run insertion, append and removal made through the exports.
  virtual void Changed() = 0;
};
