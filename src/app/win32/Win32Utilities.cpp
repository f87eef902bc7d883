#include "app/win32/Win32Utilities.h"

#include <cctype>
#include <cwchar>
#include <vector>

#include "app/AppState.h"
#include "app/application/ApplicationFields.h"
#include "app/cursors/MouseCursorHandle.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "strings/encodings/EncodingConversion.h"

namespace {

struct KeyCode {
  uint32_t virtualKey;
  int32_t code;
};

const KeyCode kFixedKeys[] = {
    {VK_PRIOR, 11}, {VK_NEXT, 12},     {VK_END, 4},       {VK_HOME, 1},     {VK_LEFT, 28},
    {VK_UP, 30},    {VK_RIGHT, 29},    {VK_DOWN, 31},     {VK_INSERT, 5},   {VK_DELETE, 127},
    {VK_MULTIPLY, 42}, {VK_ADD, 43},   {VK_SUBTRACT, 45}, {VK_DECIMAL, 46}, {VK_DIVIDE, 47},
    {151, 3},
};

bool KeyDown(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

void ScreenResolution(int32_t* dpiX, int32_t* dpiY) {
  static int32_t x = 0, y = 0;
  if (!x) {
    HDC screen = GetDC(nullptr);
    x = GetDeviceCaps(screen, LOGPIXELSX);
    y = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
  }
  *dpiX = x ? x : 96;
  *dpiY = y ? y : 96;
}

int32_t ToPixels(int32_t himetric, int32_t dpi) { return (himetric * dpi + 1270) / 2540; }
int32_t ToHimetric(int32_t pixels, int32_t dpi) { return (2 * (1270 * pixels + dpi)) / dpi; }

bool SameSize(const RECT& a, const RECT& b) {
  return a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top;
}

HPALETTE ApplyPalette(HDC dc, HPALETTE palette) {
  if (!palette) return nullptr;
  HPALETTE old = SelectPalette(dc, palette, TRUE);
  RealizePalette(dc);
  return old;
}

// The bytes of the colour table that follows a packed DIB's header.
uint32_t ColorTableBytes(const BITMAPINFOHEADER* header) {
  if (header->biSize == sizeof(BITMAPCOREHEADER)) {
    auto* core = reinterpret_cast<const BITMAPCOREHEADER*>(header);
    return core->bcBitCount <= 8 ? 3u << core->bcBitCount : 0;
  }
  uint32_t entries = header->biClrUsed;
  if (!entries && header->biBitCount <= 8) entries = 1u << header->biBitCount;
  uint32_t masks = header->biCompression == BI_BITFIELDS ? 12 : 0;
  return entries * 4 + masks;
}

}  // namespace

int32_t DibHeight(const BITMAPINFOHEADER* header) {
  if (header->biSize == sizeof(BITMAPCOREHEADER))
    return reinterpret_cast<const BITMAPCOREHEADER*>(header)->bcHeight;
  return header->biHeight < 0 ? -header->biHeight : header->biHeight;
}

const uint8_t* DibBits(const BITMAPINFOHEADER* header, SIZE_T blockSize) {
  if (blockSize < sizeof(BITMAPCOREHEADER) || header->biSize > blockSize) return nullptr;
  bool core = header->biSize == sizeof(BITMAPCOREHEADER);
  if (!core && header->biSize < sizeof(BITMAPINFOHEADER)) return nullptr;
  uint64_t width = core ? reinterpret_cast<const BITMAPCOREHEADER*>(header)->bcWidth
                        : static_cast<uint64_t>(header->biWidth < 0 ? 0 : header->biWidth);
  uint32_t bits = core ? reinterpret_cast<const BITMAPCOREHEADER*>(header)->bcBitCount : header->biBitCount;
  uint64_t stride = (width * bits + 31) / 32 * 4;
  uint64_t offset = uint64_t{header->biSize} + ColorTableBytes(header);
  bool compressed = !core && header->biCompression != BI_RGB && header->biCompression != BI_BITFIELDS;
  uint64_t needed = offset + (compressed ? header->biSizeImage : stride * DibHeight(header));
  if (needed > blockSize) return nullptr;
  return reinterpret_cast<const uint8_t*>(header) + offset;
}


bool IsWindowsVistaOrLater() {
  OSVERSIONINFOEXW version = {};
  version.dwOSVersionInfoSize = sizeof version;
  version.dwMajorVersion = 6;
  DWORDLONG mask = 0;
  mask = VerSetConditionMask(mask, VER_MAJORVERSION, VER_GREATER_EQUAL);
  mask = VerSetConditionMask(mask, VER_MINORVERSION, VER_GREATER_EQUAL);
  mask = VerSetConditionMask(mask, VER_SERVICEPACKMAJOR, VER_GREATER_EQUAL);
  return VerifyVersionInfoW(&version, VER_MAJORVERSION | VER_MINORVERSION | VER_SERVICEPACKMAJOR, mask);
}

int32_t UserDefaultCharset() {
  DWORD codePage = 0;
  if (!GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                      reinterpret_cast<LPWSTR>(&codePage), sizeof codePage / sizeof(wchar_t)))
    codePage = GetACP();
  CHARSETINFO info = {};
  if (!TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<uintptr_t>(codePage)), &info, TCI_SRCCODEPAGE))
    return DEFAULT_CHARSET;
  return static_cast<int32_t>(info.ciCharset);
}

void HimetricPixelConvert(bool toHimetric, int32_t* x, int32_t* y) {
  int32_t dpiX, dpiY;
  ScreenResolution(&dpiX, &dpiY);
  *x = toHimetric ? ToHimetric(*x, dpiX) : ToPixels(*x, dpiX);
  *y = toHimetric ? ToHimetric(*y, dpiY) : ToPixels(*y, dpiY);
}

int32_t DrawPackedDIB(HDC dc, const RECT& destination, HGLOBAL dib, const RECT& source, HPALETTE palette) {
  if (!dib) return 0;
  auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(dib));
  if (!header) return 0;
  const uint8_t* bits = DibBits(header, GlobalSize(dib));
  int32_t result = 0;
  if (bits) {
    HPALETTE old = ApplyPalette(dc, palette);
    SetStretchBltMode(dc, COLORONCOLOR);
    auto* info = reinterpret_cast<BITMAPINFO*>(header);
    int32_t height = DibHeight(header);
    if (SameSize(source, destination))
      result = SetDIBitsToDevice(dc, destination.left, destination.top, destination.right - destination.left,
                                 destination.bottom - destination.top, source.left, height - source.bottom, 0,
                                 height, bits, info, DIB_RGB_COLORS);
    else
      result = StretchDIBits(dc, destination.left, destination.top, destination.right - destination.left,
                             destination.bottom - destination.top, source.left, source.top,
                             source.right - source.left, source.bottom - source.top, bits, info,
                             DIB_RGB_COLORS, SRCCOPY);
    if (old) SelectPalette(dc, old, TRUE);
  }
  GlobalUnlock(dib);
  return result;
}

int32_t DrawBitmapHandle(HDC dc, const RECT& destination, HBITMAP bitmap, const RECT& source, HPALETTE palette) {
  HDC memory = bitmap ? CreateCompatibleDC(dc) : nullptr;
  if (!memory) return 0;
  HGDIOBJ previous = SelectObject(memory, bitmap);
  HPALETTE oldSource = palette ? SelectPalette(memory, palette, TRUE) : nullptr;
  HPALETTE oldTarget = ApplyPalette(dc, palette);
  SetStretchBltMode(dc, COLORONCOLOR);
  int32_t result =
      SameSize(source, destination)
          ? BitBlt(dc, destination.left, destination.top, destination.right - destination.left,
                   destination.bottom - destination.top, memory, source.left, source.top, SRCCOPY)
          : StretchBlt(dc, destination.left, destination.top, destination.right - destination.left,
                       destination.bottom - destination.top, memory, source.left, source.top,
                       source.right - source.left, source.bottom - source.top, SRCCOPY);
  if (oldTarget) SelectPalette(dc, oldTarget, TRUE);
  if (oldSource) SelectPalette(memory, oldSource, TRUE);
  SelectObject(memory, previous);
  DeleteDC(memory);
  return result;
}

char MnemonicKey(MORVstring caption) {
  const uint8_t* text = caption.DataPtr();
  uint32_t length = caption.ByteLength();
  char key = 0;
  for (uint32_t i = 0; i + 1 < length; ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    key = static_cast<char>(std::toupper(text[i + 1]));
  }
  return key;
}

bool SetCursorForPane(SubPane* pane, LPCSTR cursorId, int32_t y, int32_t x) {
  RuntimeObject* app = ApplicationObject();
  if (RuntimeObject* cursor = app ? AsApplication(app)->mouseCursor : nullptr) {
    if (HCURSOR native = MouseCursorHandle(cursor)) SetCursor(native);
    return true;
  }
  if (SubPane* root = pane ? RootWindowPane(pane) : nullptr) {
    int32_t vertical = y, horizontal = x;
    ScreenToWindowContentPoint(root, &vertical, &horizontal);
    if (pane->AdjustCursor(horizontal, vertical)) return true;
  }
  if (HCURSOR override = GlobalOverrideCursor()) {
    SetCursor(override);
    return true;
  }
  SetCursor(LoadCursorA(nullptr, cursorId));
  return false;
}

int32_t VirtualKeyToKeyCode(uint32_t vk, bool shifted) {
  if (vk >= VK_F1 && vk <= VK_F24) return static_cast<int32_t>(vk + 88);
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<int32_t>('0' + vk - VK_NUMPAD0);
  bool control = KeyDown(VK_CONTROL), alt = KeyDown(VK_MENU), shift = KeyDown(VK_SHIFT);
  if (!control && !alt && !shift && vk >= 166 && vk <= 183) return static_cast<int32_t>(vk);
  for (const KeyCode& key : kFixedKeys)
    if (key.virtualKey == vk) return key.code;
  bool altGr = control && alt;
  if ((GetKeyState(VK_CAPITAL) & 1) && vk >= 'A' && vk <= 'Z') return static_cast<int32_t>(shifted ? vk + 32 : vk);
  if (vk > 31)
    for (int32_t c = 32; c <= 255; ++c) {
      SHORT scan = VkKeyScanA(static_cast<CHAR>(c));
      if (scan == -1 || LOBYTE(scan) != vk) continue;
      bool needsShift = (HIBYTE(scan) & 1) != 0, needsControlOrAlt = (HIBYTE(scan) & 6) != 0;
      if (needsShift == shifted && needsControlOrAlt == altGr) return c;
    }
  if (vk >= VK_OEM_PLUS && vk <= VK_OEM_PERIOD) return "+,-."[vk - VK_OEM_PLUS];
  return static_cast<int32_t>(vk);
}

MORVstring AnsiStringFromWide(const wchar_t* text) {
  if (!text) return MORVstring();
  int32_t bytes = WideCharToMultiByte(GetACP(), 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 1) return MORVstring();
  std::vector<char> buffer(static_cast<size_t>(bytes));
  if (WideCharToMultiByte(GetACP(), 0, text, -1, buffer.data(), bytes, nullptr, nullptr) != bytes) return MORVstring();
  return MORVstring::FromBytes(buffer.data(), static_cast<uint32_t>(bytes - 1), SystemTextEncoding());
}

MORVstring SystemErrorText() {
  wchar_t* text = nullptr;
  DWORD length = FormatMessageW(
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      GetLastError(), 0x400, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
  MORVstring message;
  if (length && text) message.AssignUtf16(reinterpret_cast<const uint16_t*>(text), length);
  LocalFree(text);
  return ConvertStringEncoding(kEncodingUTF8, message);
}
