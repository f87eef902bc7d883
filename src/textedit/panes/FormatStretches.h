#pragma once
// The rich pane's style data and run cache read its control's formats by stretches through this header.
#include <cstdint>
#include <string_view>
#include <vector>

#include "textedit/panes/RichEditPane.h"

// A rich control's text in stretches of one character format, found in the
// RTF the control writes, one query of the control for what RTF rounds
// (heights finer than half a point) or leaves unsaid (the colour kept under
// the automatic one) and one for each format seen. Positions are the
// control's units.
class FormatStretches {
 public:
  struct Stretch {
    int32_t start;
    int32_t length;
    uint32_t format;  // stretches of one format differ at most in height and colour
    int32_t twips;    // the height, or -1 where the control's answer for it is mixed
    bool ownColor;    // else the format's colour
    COLORREF color;
  };

  // The stretches of units [from, to) of the pane's text, whose units the
  // caller gives whole; false where the control's RTF is not the text's,
  // and the caller then reads the characters one by one. The selection
  // moves: the caller keeps it, hides it and holds the pane's notices.
  bool Read(RichEditPane* pane, std::u16string_view text, int32_t from, int32_t to);
  const std::vector<Stretch>& Stretches() const { return stretches_; }
  uint32_t FormatCount() const { return static_cast<uint32_t>(samples_.size()); }
  // The first unit of each format, where its sample is read.
  int32_t SampleAt(uint32_t format) const { return samples_[format]; }

 private:
  struct Known {
    int32_t from;
    int32_t to;
    int32_t value;
  };
  bool StreamOut(int32_t from, int32_t to, std::string* rtf);
  CHARFORMATW FormatOf(int32_t from, int32_t to);
  // Settles the heights over [from, to) by halves until the control
  // answers each part uniform.
  void ResolveHeights(int32_t from, int32_t to, std::vector<Known>* heights);
  int32_t SplitPoint(int32_t from, int32_t to) const;
  void ResolveAutomaticColors(std::vector<Known>* colors);
  void Refine(const std::vector<Known>& heights, const std::vector<Known>& colors);

  RichEditPane* pane_ = nullptr;
  int32_t textEnd_ = 0;
  std::vector<Stretch> stretches_;
  std::vector<int32_t> samples_;
  std::vector<bool> automatic_;  // formats whose colour is the automatic one
};
