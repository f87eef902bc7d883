#pragma once
// The catalog of a virtual volume keeps its numbered files through this header.
#include <cstdint>

#include "core/containers/BlockMap.h"
#include "core/containers/SimpleVector.h"
#include "files/backends/StreamMechanism.h"

// The lower layer of a virtual volume: one file divided into self-describing
// blocks, each numbered internal file a chain of them, and the map of every
// block's owner kept in file 1. Plain C++ over a back-end, so the reader also
// builds for fuzzing. Nothing read from the file is trusted: a check that
// fails at opening leaves the store invalid; later it fails that operation
// and marks the store damaged (LastError() is then kCorruptError).
//
// The format has no journal, so writes are ordered for crashes: the stored
// map is voided by the first change after an open or a save and rebuilt from
// the blocks when found void, a new block is whole before anything links to
// it, and a torn block at the end is ignored and written over.
class VFSCore {
 public:
  static constexpr uint32_t kCorruptError = 1392;
  static constexpr uint32_t kVolumeFile = 1;
  static constexpr uint32_t kMaxVolumeBytes = 0x7FFFFFFFu;
  static constexpr int16_t kNoHandle = -1;

  // A new, empty volume written over the back-end, which the store takes
  // over; null for a null back-end (reported) or when memory ran out.
  static VFSCore* Create(StreamMechanism* mechanism);
  // The store over an existing volume file, taken over; IsValid() tells
  // whether it opened. Null for a null back-end or when memory ran out.
  static VFSCore* Open(StreamMechanism* mechanism);
  // Saves the block map, then closes and destroys the back-end.
  ~VFSCore();
  VFSCore(const VFSCore&) = delete;
  VFSCore& operator=(const VFSCore&) = delete;

  bool IsValid() const { return valid_; }
  bool IsDamaged() const { return damaged_; }
  // kCorruptError once damaged, else the back-end's last error.
  uint32_t LastError() const;
  int32_t Version() const { return version_; }
  // File numbers below this one have been handed out.
  uint32_t NextFileNumber() const { return nextFile_; }
  uint32_t BlockCount() const { return map_.Count(); }
  // Moves with every write to the volume file, done or failed: what was read
  // before it may be out of date.
  uint32_t Writes() const { return writes_; }

  // A new file of one block; 0 on failure.
  uint32_t NewFile();
  bool FileExists(uint32_t file);
  bool IsFileOpen(uint32_t file) const;
  // Refused while a handle is open on the file; its blocks become free.
  bool DeleteFile(uint32_t file);

  int16_t OpenFile(uint32_t file);
  void CloseFile(int16_t handle);
  // A position up to the end of the file's last block.
  bool Seek(int16_t handle, uint32_t position);
  uint32_t Position(int16_t handle) const;
  // Whole data areas: the caller limits counts to its own length. *count
  // gives the bytes wanted and receives those read.
  bool Read(int16_t handle, uint32_t* count, void* buffer);
  // Chains new blocks as writing passes the end of the last one.
  bool Write(int16_t handle, const void* buffer, uint32_t count);
  // Numbers inside files: big-endian from version 3 on, little before.
  bool ReadInt32(int16_t handle, uint32_t* value);
  bool WriteInt32(int16_t handle, uint32_t value);
  bool ReadDouble(int16_t handle, double* value);
  bool WriteDouble(int16_t handle, double value);

  bool SaveBlockMap();
  void FlushMechanism() { mechanism_->Flush(); }
  // Marks the store damaged and answers false, for the catalog's checks.
  bool Corrupt();

 private:
  struct BlockHeader {
    uint32_t owner;
    uint32_t chain;
    uint32_t length;
    uint32_t next;
  };
  struct HandleState {
    uint32_t file;
    uint32_t firstBlock;
    uint32_t block;        // the current block's position
    BlockHeader header;    // as last read
    uint32_t blockOffset;  // logical offset of the current block's first data byte
    uint32_t position;
  };
  enum class Step { Moved, End, Failed };

  explicit VFSCore(StreamMechanism* mechanism);
  bool Format();
  bool Load();
  bool LoadStoredMap(uint32_t length);
  void Rebuild();
  bool AddEntry(uint32_t block, uint32_t owner, uint32_t chain, uint32_t length);
  bool RecoverMap();

  bool ReadAt(uint32_t position, void* buffer, uint32_t count);
  bool WriteAt(uint32_t position, const void* buffer, uint32_t count);
  bool ReadBlock(uint32_t position, BlockHeader* header);
  void StoreBlockHeader(uint8_t* raw, const BlockHeader& header) const;
  void StoreNewBlock(uint8_t* block, const BlockHeader& header) const;
  bool WriteBlockHeader(uint32_t position, const BlockHeader& header);
  bool KnownBlock(uint32_t position);
  bool FindFirstBlock(uint32_t file, uint32_t* position, BlockHeader* header);
  bool AllocateBlock(uint32_t owner, uint32_t chain, uint32_t* position, uint32_t* length);
  bool TakeFreeBlock(uint32_t* position, uint32_t* length);
  bool AppendNewBlock(uint32_t owner, uint32_t chain, uint32_t* position);
  bool VoidStoredMap();

  HandleState* FileOf(int16_t handle) const;
  Step Advance(HandleState* file);
  bool ChainNewBlock(HandleState* file);
  bool LayChain(uint32_t at, uint32_t count, const BlockHeader& first, const uint8_t* out, uint32_t bytes);
  bool AppendChain(HandleState* file, const uint8_t* out, uint32_t wanted, uint32_t* written);
  bool Transfer(int16_t handle, uint8_t* in, const uint8_t* out, uint32_t* count);

  bool valid_ = false;
  bool damaged_ = false;
  uint32_t writes_ = 0;
  StreamMechanism* mechanism_;
  bool wordsBigEndian_;
  bool doublesBigEndian_ = true;
  int32_t version_ = 3;
  uint32_t fileLength_ = 0;
  uint32_t appendPosition_ = 0;  // where the next new block goes
  uint32_t nextFile_ = 2;
  bool mapStored_ = false;       // the stored map length is not 0
  bool mapFromStore_ = false;    // the map was read, not rebuilt, since opening
  bool mapLoading_ = false;      // file 1 is read before any map exists
  bool growable_ = true;         // false when damage lies between the blocks and the end
  BlockMap map_;
  SimpleVector<uint32_t> lengths_{0};  // per map entry; 0 while unknown
  SimpleVector<HandleState*> files_{0};
  uint8_t* window_ = nullptr;  // read ahead; malloc'd on first use
  uint32_t windowStart_ = 0;
  uint32_t windowLength_ = 0;
};
