#pragma once
// Window objects' property and method exports, and full screen, through this header.
#include <windows.h>

#include <cstdint>

#include "core/Export.h"
#include "strings/classic/StringRecord.h"

struct RuntimeObject;

void EnterFullScreen(RuntimeObject* window);
void LeaveFullScreen(RuntimeObject* window);

QV_EXPORT void RuntimeCreateWindow(RuntimeObject* window);
QV_EXPORT RuntimeObject* WindowMenuBarGetter(RuntimeObject* window);
QV_EXPORT void WindowMenuBarSetter(RuntimeObject* window, int32_t unused, RuntimeObject* menuBar);
QV_EXPORT void windowMenusVisibleSetter(RuntimeObject* window, int32_t unused, uint8_t visible);
QV_EXPORT void WindowDefaultConstructor(RuntimeObject* window);
QV_EXPORT void RuntimeViewDestructor(RuntimeObject* window);
QV_EXPORT void RuntimeCloseWindow(RuntimeObject* window);
QV_EXPORT void RuntimeShowWindow(RuntimeObject* window);
QV_EXPORT void RuntimeHideWindow(RuntimeObject* window);
QV_EXPORT void RuntimeShowWithinWindow(RuntimeObject* window, RuntimeObject* parent, int32_t value);
QV_EXPORT void RuntimeShowModal(RuntimeObject* window);
QV_EXPORT void RuntimeShowModalWithinWindow(RuntimeObject* window, RuntimeObject* parent);
QV_EXPORT uint8_t WindowVisibleGetter(RuntimeObject* window);
QV_EXPORT void WindowVisibleSetter(RuntimeObject* window, int32_t unused, uint8_t visible);
// Selector 0 Left, 1 Top, 2 Width, 3 Height.
QV_EXPORT int32_t windowPosGetter(RuntimeObject* window, int32_t selector);
QV_EXPORT void windowPosSetter(RuntimeObject* window, int32_t selector, int32_t value);
QV_EXPORT void WindowMove(RuntimeObject* window, int32_t left, int32_t top, int32_t width, int32_t height);
QV_EXPORT void WindowSetFrameBounds(RuntimeObject* window, int32_t left, int32_t top, int32_t width,
                                    int32_t height);
QV_EXPORT void WindowGetFrameBounds(RuntimeObject* window, int32_t* left, int32_t* top, int32_t* width,
                                    int32_t* height);
QV_EXPORT StringRecord* windowTitleGetter(RuntimeObject* window);
QV_EXPORT void windowTitleSetter(RuntimeObject* window, int32_t unused, StringRecord* title);
QV_EXPORT void windowBackColorSetter(RuntimeObject* window, int32_t unused, uint32_t color);
QV_EXPORT void windowHasBackColorSetter(RuntimeObject* window, int32_t unused, uint8_t value);
QV_EXPORT void windowBackdropSetter(RuntimeObject* window, int32_t unused, RuntimeObject* picture);
QV_EXPORT void windowFullScreenSetter(RuntimeObject* window, int32_t unused, uint8_t value);
QV_EXPORT uint8_t windowFullScreenGetter(RuntimeObject* window);
QV_EXPORT void WindowSetContentsChanged(RuntimeObject* window, int32_t unused, uint8_t value);
QV_EXPORT int32_t getWindowCount();
QV_EXPORT RuntimeObject* getWindow(int32_t index);
QV_EXPORT RuntimeObject* RuntimeControlFetch(RuntimeObject* window, StringRecord* name);
QV_EXPORT RuntimeObject* RuntimeControlReference(RuntimeObject* window, StringRecord* name);
QV_EXPORT RuntimeObject* RuntimeControlArrayItemReference(RuntimeObject* window, StringRecord* name,
                                                          int32_t index);
QV_EXPORT HWND WindowToWindowPtr(RuntimeObject* window);
// For plugins: the outermost window holding the control (no reference added), or nil.
QV_EXPORT RuntimeObject* getControlWindow(RuntimeObject* control);
QV_EXPORT void formSetFocus(RuntimeObject* window);
QV_EXPORT void EmbedWithin(RuntimeObject* container, RuntimeObject* parent, int32_t left, int32_t top,
                           int32_t width, int32_t height);
QV_EXPORT void EmbedWithinControl(RuntimeObject* container, RuntimeObject* control, int32_t left,
                                  int32_t top, int32_t width, int32_t height);
QV_EXPORT void EmbedWithinPanel(RuntimeObject* container, RuntimeObject* panel, int32_t page,
                                int32_t left, int32_t top, int32_t width, int32_t height);
