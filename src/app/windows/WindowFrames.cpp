/*
 * Maps a frame type number to the Win32 styles, window class and ownership traits that its native
 * window is created with. FrameShape supplies the fixed part for the type, and StyleForFrame adds
 * the sizing border and caption buttons that the flags ask for.
 */
#include "app/windows/WindowFrames.h"

#include "app/windows/WindowClasses.h"
#include "app/windows/WindowPane.h"

namespace {

constexpr DWORD kPopupCaption = WS_POPUP | WS_CAPTION;
constexpr DWORD kPopupBorder = WS_POPUP | WS_BORDER;
constexpr DWORD kToolWindow = WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;
constexpr DWORD kModelessDialogStyle =
    WS_POPUP | WS_CLIPSIBLINGS | WS_CAPTION | DS_MODALFRAME | DS_SETFONT | DS_3DLOOK;
constexpr DWORD kModelessDialogExStyle = WS_EX_CONTROLPARENT | WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME;

FrameStyle FrameShape(int32_t frameType) {
  switch (frameType) {
    case 1:
    case 12: return {kPopupCaption, kToolWindow, true, false, kWindowClass};
    case 2: return {WS_POPUP | WS_DLGFRAME, 0, true, true, kWindowClass};
    case 3:
    case 10: return {kPopupCaption, WS_EX_DLGMODALFRAME, true, true, kWindowClass};
    case 4: return {kPopupBorder, 0, false, false, kWindowClass};
    case 5: return {kPopupBorder, WS_EX_CLIENTEDGE, false, true, kWindowClass};
    case 7: return {kPopupBorder, kToolWindow, true, false, kWindowClass};
    case 9: return {kPopupCaption, kToolWindow | WS_EX_TOPMOST, true, false, kWindowClass};
    case 13: return {kModelessDialogStyle, kModelessDialogExStyle, true, false, kModelessDialogClass};
    default: return {WS_CAPTION, 0, false, false, kWindowClass, true};
  }
}

}  // namespace

FrameStyle StyleForFrame(int32_t frameType, const WindowFrameFlags& flags) {
  FrameStyle shape = FrameShape(frameType);
  if (flags.resizable) shape.style |= WS_THICKFRAME;
  if (flags.closeBox) shape.style |= WS_SYSMENU;
  // Windows shows a maximize or minimize box only together with a system menu, so either flag
  // brings WS_SYSMENU even when closeBox is false.
  if (flags.maximizeBox) shape.style |= WS_SYSMENU | WS_MAXIMIZEBOX;
  if (flags.minimizeBox) shape.style |= WS_SYSMENU | WS_MINIMIZEBOX;
  return shape;
}

// The same types have blocksOthers set in FrameShape. Change both together, or a window could join
// the modal list without FrontWindowPane preferring it.
bool IsModalKindFrame(int32_t frameType) {
  return frameType == 2 || frameType == 3 || frameType == 5 || frameType == 10;
}
