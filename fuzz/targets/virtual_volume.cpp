// A volume file as a user may open it: opened from memory, every folder
// walked, every file read and sought at random.
#include "VolumeFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  uint32_t seeks = input.Word();
  std::string bytes(reinterpret_cast<const char*>(input.Rest()), input.RestSize());
  FuzzInput positions(reinterpret_cast<const uint8_t*>(&seeks), sizeof seeks);
  VHFS* volume = VHFS::Open(new FuzzBytesMechanism(&bytes));
  if (volume->IsValid()) WalkVolume(volume, volume->Root(), &positions, 0);
  delete volume;
  return 0;
}
