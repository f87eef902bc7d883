#pragma once
// The edit controls' listener offers typed, cut, cleared and pasted changes to the control's Mask through this header.
#include <cstdint>

#include "strings/classic/StringRecord.h"

struct RuntimeObject;
class RichEditPane;

// length characters from start replaced by text inserted at insertAt
// (0-based UTF-16 positions); flag 0 puts the caret after the text, any
// other value leaves it selected.
struct ProposedChange {
  int32_t start;
  int32_t length;
  int32_t insertAt;
  MORVstring text;
  int32_t flag;
};

// False without a Mask: the pane applies the change. Otherwise true: the
// would-be text that fits is written into the pane (in the mask's case, with
// the literals it inserts), or the change is refused with ValidationError
// (or a beep); a "~" in the mask raises UnsupportedFormatException.
bool FilterChangeThroughMask(RuntimeObject* control, RichEditPane* pane, const ProposedChange& change);
