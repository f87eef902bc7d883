// WAVE bytes, sound resource records and file heads: the chunks found lie
// inside the bytes, a named record's kind needs its four bytes, a file name
// made of a resource name names no other folder, and the MPEG tests read only
// what they are given.
#include <cstring>
#include <string>

#include "FuzzInput.h"
#include "media/sound/SoundFileKinds.h"
#include "media/sound/SoundResourceNames.h"
#include "media/sound/WaveChunks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ExactCopy bytes(data, size);
  uint32_t length = static_cast<uint32_t>(size);
  const uint8_t* end = bytes.Data() + length;
  WaveChunks chunks;
  if (FindWaveChunks(bytes.Data(), length, &chunks)) {
    FUZZ_EXPECT(chunks.format + chunks.formatSize <= end);
    FUZZ_EXPECT(chunks.samples + chunks.sampleCount <= end);
    FUZZ_EXPECT(chunks.formatSize >= 16);
  }
  NamedSoundKind kind = ReadNamedSoundKind(bytes.Data(), length);
  FUZZ_EXPECT(length >= 4 || kind == NamedSoundKind::kNone);

  std::string name(reinterpret_cast<const char*>(bytes.Data()), size);
  name.resize(std::strlen(name.c_str()));
  std::string safe = SafeSoundFileName(name.c_str());
  FUZZ_EXPECT(safe.find_first_of("\\/:") == std::string::npos);
  FUZZ_EXPECT(safe.find("..") == std::string::npos);
  for (unsigned char c : safe) FUZZ_EXPECT(c >= 0x20 && c != 0x7F);

  HasMpegAudioExtension(bytes.Data(), length);
  if (length >= 4) IsMpegFrameHeader(end - 4);
  return 0;
}
