#pragma once
// Plugins reach controls, windows, Graphics and Pictures through these services, found by name.
#include <windows.h>

#include <cstdint>

#include "controls/plugins/services/PluginServiceRecords.h"
#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "graphics/port/Rect16.h"

// Controls and windows. Without a pane the control's stored values answer.
QV_EXPORT StringRecord* MORVGetControlName(RuntimeObject* control);
QV_EXPORT void GetControlBounds(RuntimeObject* control, Rect16* bounds);
QV_EXPORT bool GetControlVisible(RuntimeObject* control);
QV_EXPORT void SetControlVisible(RuntimeObject* control, bool visible);
QV_EXPORT uint8_t GetTabPanelVisible(RuntimeObject* control);
QV_EXPORT HWND GetControlHWND(RuntimeObject* control);
QV_EXPORT RuntimeObject* MORVGetControlGraphics(RuntimeObject* control);
// The port draws into the device context, whose (0, 0) is the control's top left.
QV_EXPORT RuntimeObject* MORVGetControlGraphicsWithDC(RuntimeObject* control, HDC dc);
// The COLORREF a plugin control fills its background with.
QV_EXPORT void MORVSetSpecialBackground(RuntimeObject* control, uint32_t* color);
// Alt and the caption's mnemonic key press the target, a plugin control.
QV_EXPORT void MORVSetAccelerator(int32_t target, StringRecord* caption);

// Graphics.
QV_EXPORT HDC MORVGraphicsDC(RuntimeObject* graphics);
QV_EXPORT void MORVGetGraphicsOrigin(RuntimeObject* graphics, int32_t* x, int32_t* y);
QV_EXPORT void MORVSetGraphicsOrigin(RuntimeObject* graphics, int32_t x, int32_t y);
QV_EXPORT void MORVGetGraphicsFontStyle(RuntimeObject* graphics, PluginTextStyle* style);
QV_EXPORT void MORVSetGraphicsStyle(RuntimeObject* graphics, const PluginTextStyle* style);

// Pictures. A description stays lent until unlockPictureDescription.
QV_EXPORT void MORVPictureClearCache(RuntimeObject* picture);
QV_EXPORT void lockPictureDescription(RuntimeObject* picture, PluginPictureDescription* description);
QV_EXPORT bool MORVLockPictureDescription(RuntimeObject* picture, PluginPictureDescription* description,
                                          uint32_t kind);
QV_EXPORT void unlockPictureDescription(RuntimeObject* picture);
QV_EXPORT RuntimeObject* MORVBuildPictureFromDIB(HGLOBAL dib, bool free);
// Formats: 1 RGB, 2 BGR, 3 xRGB (packed rows); 4 BGRx rows rowBytes apart.
QV_EXPORT RuntimeObject* MORVBuildPictureFromBuffer(int32_t width, int32_t height, int32_t format,
                                                    const uint8_t* pixels, int32_t rowBytes);
// Draws the whole picture with its top left at (x, y); 1 when it drew.
QV_EXPORT int32_t drawPicturePrimitive(HDC dc, RuntimeObject* picture, int32_t x, int32_t y);
