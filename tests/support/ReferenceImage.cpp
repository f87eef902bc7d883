/*
 * Turns bitmaps, screen areas and PNG files into one pixel layout and compares them within a
 * tolerance. GDI supplies the pixels of bitmaps and of the screen, and the Windows Imaging
 * Component reads and writes the PNG files. Readers report failure as an image of width 0, which
 * the comparison then sees as a difference in size from a real one. A failed comparison leaves its
 * images on disk and names them in the message. The waiting read uses the same pixel count, so it
 * stops on the same terms as the later comparison.
 */
#include "support/ReferenceImage.h"

#include <wincodec.h>

#include <cstdlib>
#include <cstring>

#include "support/Delivery.h"
#include "support/TestFolder.h"

namespace {

// Owns one COM reference and releases it at the end of the scope. Taking its address gives the raw
// pointer as an out-parameter without releasing what it held, so a holder is filled only once.
template <typename T>
struct Com {
  T* p = nullptr;
  ~Com() {
    if (p) p->Release();
  }
  T** operator&() { return &p; }
  T* operator->() const { return p; }
};

// COM for the calls of one routine, whatever apartment the thread is in.
struct ComScope {
  // Fails when the thread already belongs to the other kind of apartment. COM works there all the
  // same, but this scope then has nothing to undo. Success on a thread that was already
  // initialized still needs its own CoUninitialize.
  bool mine = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  ~ComScope() {
    if (mine) CoUninitialize();
  }
};

bool MakeFactory(IWICImagingFactory** factory) {
  return SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IWICImagingFactory, reinterpret_cast<void**>(factory)));
}

// The search starts at index 3, past a drive prefix such as "Z:\". For "Z:\a\b\c.png" it makes
// "Z:\a" and "Z:\a\b" but nothing for the file name. Folders that exist already just make the call
// fail, which is ignored.
void MakeFoldersFor(const std::wstring& path) {
  for (size_t at = path.find(L'\\', 3); at != std::wstring::npos; at = path.find(L'\\', at + 1))
    CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
}

// The largest difference among the three colour bytes; the top byte is ignored. 0x102030 against
// 0x122830 differs by 2, 8 and 0, which gives 8.
int32_t ChannelDistance(uint32_t a, uint32_t b) {
  int32_t most = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    int32_t d = std::abs(static_cast<int32_t>((a >> shift) & 0xFF) - static_cast<int32_t>((b >> shift) & 0xFF));
    if (d > most) most = d;
  }
  return most;
}

// Red where a pixel differs beyond the tolerance, the actual pixel faded to
// grey elsewhere.
// How many pixels stray from the expected image by more than `channel`;
// -1 when the sizes differ.
int32_t DifferingPixels(const PixelImage& image, const PixelImage& expected, int32_t channel) {
  if (expected.width != image.width || expected.height != image.height) return -1;
  int32_t differing = 0;
  for (size_t i = 0; i < image.pixels.size(); ++i)
    if (ChannelDistance(image.pixels[i], expected.pixels[i]) > channel) ++differing;
  return differing;
}

std::wstring ReferencePath(const char* subsystem, const char* name) {
  return HostPath(std::string(QV_TEST_DATA) + "/" + subsystem + "/reference/" + name + ".png");
}

// Both images must have the same size, since one index serves both; MatchesPng checks that first.
PixelImage DifferenceMap(const PixelImage& actual, const PixelImage& expected, int32_t channel) {
  PixelImage map = actual;
  for (size_t i = 0; i < map.pixels.size(); ++i) {
    uint32_t a = actual.pixels[i] & 0xFFFFFF;
    if (ChannelDistance(a, expected.pixels[i]) > channel) {
      map.pixels[i] = 0xFF0000;
    } else {
      // Squeezes the average brightness into 192 to 255, so black becomes 192 and white 192 + 63 =
      // 255. The drawing stays faintly visible and the red stands out.
      uint32_t grey = 192 + (((a & 0xFF) + ((a >> 8) & 0xFF) + ((a >> 16) & 0xFF)) / 3) / 4;
      map.pixels[i] = grey | grey << 8 | grey << 16;
    }
  }
  return map;
}

std::string Narrow(const std::wstring& text) { return Utf8Of(text); }

}  // namespace

// "/src/a.png" becomes "Z:\src\a.png". A path that does not begin with a slash only has its
// slashes turned.
std::wstring HostPath(const std::string& path) {
  std::wstring wide = WideOf(path);
  for (wchar_t& c : wide)
    if (c == L'/') c = L'\\';
  return !path.empty() && path[0] == '/' ? L"Z:" + wide : wide;
}

// Read through GetDIBits, which gives the rows top first whatever the
// bitmap's own order (the section's header does not say it reliably).
PixelImage ImageOfDib(HBITMAP dib) {
  BITMAP bitmap = {};
  PixelImage image;
  if (!GetObjectW(dib, sizeof bitmap, &bitmap) || bitmap.bmWidth <= 0 || bitmap.bmHeight <= 0) return image;
  // GDI may still hold drawing calls of this thread in a batch; they have to reach the bitmap
  // before its bits are read.
  GdiFlush();
  BITMAPINFO info = {};
  // The negative height asks for rows from the top down.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), bitmap.bmWidth, -bitmap.bmHeight, 1, 32, BI_RGB};
  std::vector<uint32_t> pixels(static_cast<size_t>(bitmap.bmWidth) * bitmap.bmHeight);
  HDC screen = GetDC(nullptr);
  int rows = GetDIBits(screen, dib, 0, bitmap.bmHeight, pixels.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  if (rows != bitmap.bmHeight) return image;
  // The fourth byte of such a pixel has no defined meaning. Clearing it lets whole pixel vectors
  // be compared directly.
  for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
  // The size is set only after a complete read, so a failure on the way returns width 0.
  image.width = bitmap.bmWidth;
  image.height = bitmap.bmHeight;
  image.pixels = std::move(pixels);
  return image;
}

PixelImage ImageOfScreen(const RECT& area) {
  int32_t width = area.right - area.left, height = area.bottom - area.top;
  BITMAPINFO info = {};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, dib);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  // GetDIBits needs a bitmap that is not selected into a device context, so the old one goes back
  // before the pixels are read.
  SelectObject(memory, previous);
  PixelImage image = ImageOfDib(dib);
  DeleteObject(dib);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return image;
}

bool WritePng(const std::wstring& path, const PixelImage& image) {
  // Declared before the COM holders so that it is destroyed after them: the interfaces must be
  // released before COM is closed.
  ComScope com;
  Com<IWICImagingFactory> factory;
  Com<IWICStream> stream;
  Com<IWICBitmapEncoder> encoder;
  Com<IWICBitmapFrameEncode> frame;
  // Opening the stream creates the file but not the folders above it.
  MakeFoldersFor(path);
  if (!MakeFactory(&factory) || FAILED(factory->CreateStream(&stream)) ||
      FAILED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) ||
      FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) ||
      FAILED(encoder->Initialize(stream.p, WICBitmapEncoderNoCache)) ||
      FAILED(encoder->CreateNewFrame(&frame, nullptr)) || FAILED(frame->Initialize(nullptr)) ||
      FAILED(frame->SetSize(image.width, image.height)))
    return false;
  WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
  std::vector<uint32_t> pixels = image.pixels;
  // SetPixelFormat may replace the requested format with one the encoder prefers. The check that
  // it did not is what makes the 4-byte rows below correct. The frame must be committed before the
  // encoder.
  return SUCCEEDED(frame->SetPixelFormat(&format)) && format == GUID_WICPixelFormat32bppBGR &&
         SUCCEEDED(frame->WritePixels(image.height, image.width * 4, static_cast<UINT>(pixels.size() * 4),
                                      reinterpret_cast<BYTE*>(pixels.data()))) &&
         SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

PixelImage ReadPng(const std::wstring& path) {
  ComScope com;
  Com<IWICImagingFactory> factory;
  Com<IWICBitmapDecoder> decoder;
  Com<IWICBitmapFrameDecode> frame;
  Com<IWICFormatConverter> converter;
  PixelImage image;
  UINT width = 0, height = 0;
  if (!MakeFactory(&factory) ||
      FAILED(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                WICDecodeMetadataCacheOnDemand, &decoder)) ||
      FAILED(decoder->GetFrame(0, &frame)) || FAILED(frame->GetSize(&width, &height)) ||
      FAILED(factory->CreateFormatConverter(&converter)) ||
      FAILED(converter->Initialize(frame.p, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0,
                                   WICBitmapPaletteTypeCustom)))
    return image;
  // The converter delivers 4 bytes per pixel whatever the file's own format, so a row takes width
  // * 4 bytes.
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  if (FAILED(converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(pixels.size() * 4),
                                   reinterpret_cast<BYTE*>(pixels.data()))))
    return image;
  for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
  image.width = static_cast<int32_t>(width);
  image.height = static_cast<int32_t>(height);
  image.pixels = std::move(pixels);
  return image;
}

testing::AssertionResult MatchesPng(const std::wstring& png, const PixelImage& image, ImageTolerance tolerance,
                                    const std::wstring& outputStem) {
  PixelImage expected = ReadPng(png);
  std::wstring actualPath = outputStem + L".actual.png", differencePath = outputStem + L".difference.png";
  // A reference that could not be read arrives here as 0x0. No difference map is written, because
  // it needs equal sizes.
  if (expected.width != image.width || expected.height != image.height) {
    WritePng(actualPath, image);
    return testing::AssertionFailure() << "the reference " << Narrow(png) << " is " << expected.width << "x"
                                       << expected.height << ", the drawing " << image.width << "x" << image.height
                                       << " (written to " << Narrow(actualPath)
                                       << "; QV_UPDATE_REFERENCE_IMAGES=1 rewrites the reference)";
  }
  int32_t differing = DifferingPixels(image, expected, tolerance.channel);
  // The limit itself still passes: with `pixels` at 20, 20 straying pixels match and 21 fail.
  if (differing <= tolerance.pixels) return testing::AssertionSuccess();
  WritePng(actualPath, image);
  WritePng(differencePath, DifferenceMap(image, expected, tolerance.channel));
  return testing::AssertionFailure() << differing << " pixels differ from " << Narrow(png) << " by more than "
                                     << tolerance.channel << " in a channel (at most " << tolerance.pixels
                                     << " may); the drawing is " << Narrow(actualPath) << ", the difference "
                                     << Narrow(differencePath);
}

testing::AssertionResult MatchesReferenceImage(const char* subsystem, const char* name, const PixelImage& image,
                                               ImageTolerance tolerance) {
  std::string relative = std::string(subsystem) + "/reference/" + name + ".png";
  std::wstring reference = ReferencePath(subsystem, name);
  const char* update = std::getenv("QV_UPDATE_REFERENCE_IMAGES");
  // Only the exact value "1" rewrites. Nothing is compared then, and the result depends on the
  // write alone.
  if (update && std::strcmp(update, "1") == 0) {
    if (!WritePng(reference, image)) return testing::AssertionFailure() << "cannot write " << Narrow(reference);
    return testing::AssertionSuccess() << "rewrote " << relative;
  }
  std::wstring stem = HostPath(std::string(QV_TEST_OUTPUT) + "/reference-images/" + subsystem + "/" + name);
  return MatchesPng(reference, image, tolerance, stem);
}

ScreenRead AwaitScreenLike(const char* subsystem, const char* name, const RECT& area, ImageTolerance tolerance,
                           DWORD limit) {
  PixelImage expected = ReadPng(ReferencePath(subsystem, name));
  ScreenRead read;
  PixelImage last;
  int32_t fewest = -1;
  DWORD start = GetTickCount();
  auto like = [&] {
    PixelImage image = ImageOfScreen(area);
    // `last` starts empty, so the first read with pixels counts as a change too; a screen that
    // stays still gives 1.
    if (image.pixels != last.pixels) ++read.changes;
    int32_t differing = DifferingPixels(image, expected, tolerance.channel);
    // The read closest to the reference tells most of a drawing that never
    // matched, even after the window went.
    if (fewest < 0 || (differing >= 0 && differing < fewest)) {
      // A matching read is also kept here, since every earlier one had more differing pixels than
      // allowed. If the sizes differ, the count stays at -1 and the latest read is kept.
      fewest = differing;
      read.image = image;
    }
    last = std::move(image);
    return differing >= 0 && differing <= tolerance.pixels;
  };
  DeliverUntil(like, limit);
  // Unsigned subtraction gives the right span even if the tick count wraps to zero in between.
  read.milliseconds = GetTickCount() - start;
  return read;
}

std::ostream& operator<<(std::ostream& out, const ScreenRead& read) {
  return out << "the screen was read for " << read.milliseconds << " ms and changed " << read.changes
             << " times (a drawing still reaching the screen changes, a wrong one stays); the image is the read "
                "closest to the reference";
}
