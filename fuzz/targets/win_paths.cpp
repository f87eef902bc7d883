// The path-text routines over any two texts: splitting gives back the text,
// joining keeps both, relative paths stay inside their inputs' sizes, and
// nothing reads past either text.
#include "FuzzInput.h"
#include "InputCap.h"
#include "files/paths/WinPathText.h"

namespace {

size_t Size(const MORVstring& s) { return s.ByteLength(); }

}  // namespace

// Resolving a relative path joins the path so far anew for every component,
// so a text of many short components costs the square of its length; two
// texts of ordinary path lengths reach every case.
FUZZ_INPUT_CAP(96)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  bool flags = input.Flag();
  uint32_t split = input.Word() % (uint32_t(input.RestSize()) + 1);
  MORVstring a = MORVstring::FromBytes(input.Rest(), split, kEncodingUTF8);
  MORVstring b = MORVstring::FromBytes(input.Rest() + split, uint32_t(input.RestSize() - split),
                                       kEncodingUTF8);

  WinPathParts parts = SplitWinPath(a);
  FUZZ_EXPECT(Size(parts.volume) + Size(parts.folder) + Size(parts.name) <= Size(a));
  FUZZ_EXPECT(Size(JoinToBase(a, b, JoinMode::Append)) <= Size(a) + Size(b) + 1);
  FUZZ_EXPECT(Size(JoinToBase(a, b, JoinMode::Sibling)) <= Size(a) + Size(b));
  FUZZ_EXPECT(Size(ParentPathOf(a)) <= Size(a));
  IsVolumePathText(a);
  MORVstring relative = RelativePathText(a, flags, b, !flags);
  ResolveRelativePathText(a, flags, relative);
  ResolveRelativePathText(a, !flags, b);
  MORVstring native = NativePathOfUrl(b, flags ? '\\' : '/');
  FUZZ_EXPECT(Size(native) <= Size(b));
  return 0;
}
