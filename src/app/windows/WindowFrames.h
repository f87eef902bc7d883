#pragma once
#include <windows.h>

#include <cstdint>

struct WindowFrameFlags;

// The native shape of a window of a frame type.
struct FrameStyle {
  DWORD style;
  DWORD exStyle;
  bool ownedByDialogOwner;  // else no owner
  bool blocksOthers;        // goes on the modal list
  const wchar_t* className;
  bool documentFrame = false;  // frames 0, 6, 8, 11 and unknown ones: MDI children in MDI mode
};

FrameStyle StyleForFrame(int32_t frameType, const WindowFrameFlags& flags);
// Frame types 2, 3, 5 and 10.
bool IsModalKindFrame(int32_t frameType);
