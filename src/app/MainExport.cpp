#include <windows.h>

#include <cstdint>

#include "core/Export.h"
#include "core/loader/ImageLoaderWindows.h"
#include "core/loader/ShutdownHook.h"

namespace {
// The process result when the program image could not be read, so that a
// start that ran nothing is not mistaken for a program that returned 0.
constexpr int32_t kImageNotLoadedResult = 2;
}  // namespace

// Started once by the application's executable: loads the compiled program
// image out of `instance`, runs its main function and, when it returns,
// destroys the shutdown objects. Kind-1 imports bind to the exports of
// `library`. The second to fourth arguments are not used.
QV_EXPORT int32_t MainExport(HINSTANCE instance, int32_t, int32_t, int32_t, HMODULE library) {
  ImageLoaderWindows* loader = TheLoader();
  bool loaded = loader && LoadApplicationImage(loader, instance, library);
  int32_t result = loaded ? loader->Run() : kImageNotLoadedResult;
  RunShutdownHooks();
  return result;
}
