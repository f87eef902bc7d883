#pragma once
// Where a message dialog puts its texts and buttons, from measured sizes.
// Plain C++: the sizes come in, the rectangles go out.
#include <cstdint>

#include "graphics/port/Rect16.h"

enum DialogButton : int32_t { kActionButton = 0, kCancelButton = 1, kAlternateButton = 2 };

// What the layout measures, in pixels.
class DialogMeasurer {
 public:
  virtual ~DialogMeasurer() = default;
  // Unwrapped widths of the message and the explanation.
  virtual double MessageWidth() = 0;
  virtual double ExplanationWidth() = 0;
  // The width of a button's caption, mnemonic markers left out.
  virtual double CaptionWidth(DialogButton button) = 0;
  // Heights with the texts wrapped at that width (0 for an empty text).
  virtual int32_t MessageHeight(int32_t wrapWidth) = 0;
  virtual int32_t ExplanationHeight(int32_t wrapWidth) = 0;
};

struct DialogLayoutInput {
  int32_t workAreaWidth;  // of screen 0
  bool cancelVisible;
  bool alternateVisible;
};

struct DialogLayout {
  int32_t width;
  int32_t height;
  Rect16 message;
  Rect16 explanation;
  Rect16 buttons[3];  // by DialogButton; all zero for a hidden one
};

constexpr int32_t kDialogMargin = 10;
constexpr int32_t kDialogTop = 12;
constexpr int32_t kDialogIconSize = 32;
constexpr int32_t kDialogTextLeft = 58;
constexpr int32_t kDialogMaxWidth = 512;

DialogLayout LayOutMessageDialog(const DialogLayoutInput& input, DialogMeasurer& measurer);
