#pragma once
// The rest of the library reads and writes bytes through this header, DataFileFactories.h and MechanismValues.h.
#include <cstdint>

// The byte source and sink behind the classic streams. Implementations keep
// their medium; the stream object that holds a mechanism owns it. The slot
// order is shared with plugins and the virtual volumes.
class StreamMechanism {
 public:
  virtual ~StreamMechanism() = default;
  // Copies up to count bytes from the position; actual (may be null) receives
  // the count read.
  virtual bool Read(void* buffer, uint32_t count, uint32_t* actual) = 0;
  virtual bool Write(const void* buffer, uint32_t count) = 0;
  // Releases the medium; the object stays until it is destroyed.
  virtual bool Close() = 0;
  virtual bool IsEOF() = 0;
  virtual bool SetPosition(int64_t position) = 0;
  virtual int64_t Length() = 0;
  virtual bool SetLength(int64_t length) = 0;
  virtual int64_t Position() = 0;
  virtual void Flush() {}
  virtual void SetSwapBytes() { swapBytes = 1; }
  virtual void ClearSwapBytes() { swapBytes = 0; }
  // The native descriptor of the given kind, or -1 when there is none.
  virtual int32_t NativeDescriptor(int32_t kind) { return -1; }

  uint32_t lastError = 0;  // last failure code of the medium
  uint32_t swapBytes = 0;  // non-zero: 32-bit values are big-endian on the medium
  uint8_t swapDoubles = 0;  // with swapBytes: doubles are big-endian too
};

// Native descriptor kinds of the file back-ends.
enum DescriptorKind : int32_t {
  kWin32Handle = 1,
  kStdioFile = 2,
  kRuntimeDescriptor = 3,
};

// Last error of a write or length change refused by a read-only view.
constexpr uint32_t kReadOnlyViewError = 100;
