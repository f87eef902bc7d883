/*
 * Implements the styled-text interface by forwarding to one StyleRunRecords, held by value.
 * Getters are not const because reading merges runs first, so the number of runs and their indexes
 * can change on a read that follows an edit.
 */
#pragma once
#include "textedit/styled/StyleRunRecords.h"
#include "textedit/styled/StyledTextInterface.h"

// The styled-text interface of a StyledText that stands alone: its runs kept
// in memory. Runs given in are copied and runs handed out are fresh copies.
class StyledTextBaseImp final : public StyledTextInterface {
 public:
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
  int32_t GetRangeAlignment(int32_t start, int32_t length) override;
  void SetRangeAlignment(int32_t start, int32_t length, int32_t code) override;
  MORVstring WholeText() override;
  // Nothing needs refreshing here: the records put themselves in order at the next read.
  void Changed() override {}

  // The live records, not a copy: a change made through the reference changes this text, and the
  // reference ends with this object.
  StyleRunRecords& Records() { return records_; }

 private:
  void SetFlag(int32_t start, int32_t length, int32_t attribute, bool value);

  // StyleRunRecords cannot be copied, so neither can this class.
  StyleRunRecords records_;
};
