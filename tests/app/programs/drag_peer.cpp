// Another program dragging onto the tests' windows: "drag_peer KIND X0 Y0 X1 Y1 [PATH...]".
// KIND "text" offers CF_TEXT "hello", then CF_UNICODETEXT "h\u00e9llo"; "files"
// offers CF_HDROP with the paths. The left button goes down at (X0, Y0) over
// a small window of the peer's own, DoDragDrop runs while a second thread
// moves the pointer in steps to (X1, Y1), wiggles it there and releases the
// button. Exit code: the drop effect after a drop, 100 after a cancel, 101
// for anything else.
#include <windows.h>
#include <ole2.h>
#include <shlobj.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using Blocks = std::vector<std::pair<CLIPFORMAT, std::string>>;

class PeerData : public IDataObject {
 public:
  explicit PeerData(Blocks blocks) : blocks_(std::move(blocks)) {}
  virtual ~PeerData() = default;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    *out = IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDataObject) ? this : nullptr;
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++count_; }
  ULONG STDMETHODCALLTYPE Release() override { return --count_; }
  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
    const std::string* bytes = Find(format->cfFormat);
    if (!bytes || !(format->tymed & TYMED_HGLOBAL)) return DV_E_FORMATETC;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes->size());
    std::memcpy(GlobalLock(block), bytes->data(), bytes->size());
    GlobalUnlock(block);
    *medium = {};
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = block;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
    return Find(format->cfFormat) ? S_OK : DV_E_FORMATETC;
  }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) override {
    *out = nullptr;
    if (direction != DATADIR_GET) return E_NOTIMPL;
    std::vector<FORMATETC> formats;
    for (const auto& block : blocks_) formats.push_back({block.first, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL});
    return SHCreateStdEnumFmtEtc(static_cast<UINT>(formats.size()), formats.data(), out);
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

 private:
  const std::string* Find(CLIPFORMAT format) const {
    for (const auto& block : blocks_)
      if (block.first == format) return &block.second;
    return nullptr;
  }
  Blocks blocks_;
  ULONG count_ = 1;
};

class PeerSource : public IDropSource {
 public:
  virtual ~PeerSource() = default;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    *out = IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropSource) ? this : nullptr;
    return *out ? S_OK : E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override {
    if (escape) return DRAGDROP_S_CANCEL;
    return keys & MK_LBUTTON ? S_OK : DRAGDROP_S_DROP;
  }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

struct Path {
  POINT from, to;
  HWND loop;  // a window of the thread that runs the drag
};

// Returns once the drag's thread handled what came before: it answers a sent
// message when it looks at its queue, and a second one once it looked again.
void AwaitHandled(HWND window) {
  for (int round = 0; round < 2; ++round) {
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &answer);
  }
}

void SendMouse(DWORD flags, LONG x = 0, LONG y = 0) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  if (flags & MOUSEEVENTF_ABSOLUTE) {
    input.mi.dx = MulDiv(x, 65536, GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = MulDiv(y, 65536, GetSystemMetrics(SM_CYSCREEN));
  }
  SendInput(1, &input, sizeof input);
}

// Each step once the drag handled the one before.
DWORD WINAPI MoveAndRelease(void* context) {
  const Path& path = *static_cast<Path*>(context);
  AwaitHandled(path.loop);
  constexpr int kSteps = 12;
  for (int i = 1; i <= kSteps; ++i) {
    LONG x = path.from.x + (path.to.x - path.from.x) * i / kSteps;
    LONG y = path.from.y + (path.to.y - path.from.y) * i / kSteps;
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x, y);
    AwaitHandled(path.loop);
  }
  for (int i = 0; i < 6; ++i) {
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, path.to.x + (i & 1), path.to.y);
    AwaitHandled(path.loop);
  }
  SendMouse(MOUSEEVENTF_LEFTUP);
  return 0;
}

std::string DroppedFiles(int count, char** paths) {
  DROPFILES header = {};
  header.pFiles = sizeof header;
  header.fWide = TRUE;
  std::string block(reinterpret_cast<const char*>(&header), sizeof header);
  for (int i = 0; i < count; ++i) {
    wchar_t wide[1024];
    int units = MultiByteToWideChar(CP_UTF8, 0, paths[i], -1, wide, 1024);
    block.append(reinterpret_cast<const char*>(wide), units * 2);
  }
  return block.append(2, '\0');
}

// The window the button goes down in, so the press reaches no other program.
HWND StartWindow(POINT at) {
  WNDCLASSW cls = {};
  cls.lpfnWndProc = DefWindowProcW;
  cls.hInstance = GetModuleHandleW(nullptr);
  cls.lpszClassName = L"DragPeerStart";
  RegisterClassW(&cls);
  HWND window = CreateWindowExW(WS_EX_TOPMOST, cls.lpszClassName, L"", WS_POPUP | WS_VISIBLE, at.x - 20, at.y - 20,
                                40, 40, nullptr, nullptr, cls.hInstance, nullptr);
  UpdateWindow(window);
  return window;
}

// What is queued: the input just sent arrives with it.
void Deliver() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) return 102;
  std::string kind = argv[1];
  Path path = {{std::atoi(argv[2]), std::atoi(argv[3])}, {std::atoi(argv[4]), std::atoi(argv[5])}, nullptr};
  Blocks blocks;
  if (kind == "text") {
    const wchar_t wide[] = L"h\u00e9llo";
    blocks = {{CF_TEXT, std::string("hello", 6)},
              {CF_UNICODETEXT, std::string(reinterpret_cast<const char*>(wide), sizeof wide)}};
  } else {
    blocks = {{CF_HDROP, DroppedFiles(argc - 6, argv + 6)}};
  }
  OleInitialize(nullptr);
  HWND start = StartWindow(path.from);
  path.loop = start;
  SetCursorPos(path.from.x, path.from.y);
  Deliver();
  SendMouse(MOUSEEVENTF_LEFTDOWN);
  Deliver();
  PeerData data(blocks);
  PeerSource source;
  HANDLE mover = CreateThread(nullptr, 0, MoveAndRelease, &path, 0, nullptr);
  DWORD effect = DROPEFFECT_NONE;
  HRESULT result = DoDragDrop(&data, &source, DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect);
  WaitForSingleObject(mover, 10000);
  CloseHandle(mover);
  DestroyWindow(start);
  OleUninitialize();
  if (result == DRAGDROP_S_DROP) return static_cast<int>(effect);
  return result == DRAGDROP_S_CANCEL ? 100 : 101;
}
