#include "files/volumes/VFSCore.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "core/exceptions/Assert.h"
#include "files/volumes/VolumeBytes.h"

namespace {

constexpr uint32_t kMagic = 0x56465376;       // "VFSv"
constexpr uint32_t kBlockStart = 0x426c6b53;  // "BlkS"
constexpr uint32_t kBlockEnd = 0x426c6b45;    // "BlkE"
constexpr int32_t kNewestVersion = 3;
constexpr uint32_t kHeaderSize = 28;
constexpr uint32_t kBlockOverhead = 32;  // header and trailer
constexpr uint32_t kFirstBlock = 8;
constexpr uint32_t kFirstBlockLength = 40;
constexpr uint32_t kFirstBlockMinimum = 36;
constexpr uint32_t kNextFileAt = kFirstBlock + kHeaderSize;  // file 1, offset 0
constexpr uint32_t kMapLengthAt = kNextFileAt + 4;           // file 1, offset 4
constexpr uint32_t kMapInFile = 8;
constexpr uint32_t kEmptyVolumeSize = kFirstBlock + kFirstBlockLength;
constexpr uint32_t kNewBlockLength = 1024;
constexpr uint32_t kMinimumReuse = 256;
constexpr uint32_t kMaximumReuse = 16384;
constexpr uint32_t kMaxOpenFiles = 32767;
constexpr int kMaxMapPasses = 100;
constexpr uint32_t kMapEntrySize = 12;
constexpr uint32_t kWindowBytes = 64 * 1024;
constexpr uint32_t kNewBlockData = kNewBlockLength - kBlockOverhead;
constexpr uint32_t kMaxChainedAtOnce = 256;

}  // namespace

VFSCore::VFSCore(StreamMechanism* mechanism)
    : mechanism_(mechanism), wordsBigEndian_(mechanism->swapBytes != 0) {}

VFSCore* VFSCore::Create(StreamMechanism* mechanism) {
  if (!QV_CHECK_TEXT(mechanism, "diskFile")) return nullptr;
  VFSCore* store = new (std::nothrow) VFSCore(mechanism);
  if (!store) {
    delete mechanism;
    return nullptr;
  }
  store->valid_ = store->Format();
  return store;
}

VFSCore* VFSCore::Open(StreamMechanism* mechanism) {
  if (!QV_CHECK_TEXT(mechanism, "diskFile")) return nullptr;
  VFSCore* store = new (std::nothrow) VFSCore(mechanism);
  if (!store) {
    delete mechanism;
    return nullptr;
  }
  store->valid_ = store->Load();
  if (store->valid_ && !store->mapFromStore_) store->SaveBlockMap();
  return store;
}

VFSCore::~VFSCore() {
  if (valid_) SaveBlockMap();
  for (uint32_t i = 0; i < files_.Count(); ++i) delete files_[i];
  mechanism_->Close();
  delete mechanism_;
  std::free(window_);
}

uint32_t VFSCore::LastError() const { return damaged_ ? kCorruptError : mechanism_->lastError; }

bool VFSCore::Corrupt() {
  damaged_ = true;
  return false;
}

// The 48-byte image of an empty volume: the header, then file 1's block with
// the next file number 2 and no stored map.
bool VFSCore::Format() {
  doublesBigEndian_ = wordsBigEndian_;
  mechanism_->swapDoubles = 1;
  if (!mechanism_->SetLength(0)) return false;
  uint8_t image[kEmptyVolumeSize] = {};
  StoreVolumeWord(image, kMagic, wordsBigEndian_);
  StoreVolumeWord(image + 4, kNewestVersion, wordsBigEndian_);
  StoreVolumeWord(image + kFirstBlock, kBlockStart, wordsBigEndian_);
  StoreVolumeWord(image + kFirstBlock + 4, kVolumeFile, wordsBigEndian_);
  StoreVolumeDouble(image + kFirstBlock + 12, kFirstBlockLength, doublesBigEndian_);
  StoreVolumeWord(image + kNextFileAt, 2, wordsBigEndian_);
  StoreVolumeWord(image + kEmptyVolumeSize - 4, kBlockEnd, wordsBigEndian_);
  if (!WriteAt(0, image, sizeof image)) return false;
  appendPosition_ = kEmptyVolumeSize;
  return AddEntry(kFirstBlock, kVolumeFile, 0, kFirstBlockLength);
}

bool VFSCore::Load() {
  int64_t length = mechanism_->Length();
  if (length < kEmptyVolumeSize) return false;
  fileLength_ = length > kMaxVolumeBytes ? kMaxVolumeBytes : static_cast<uint32_t>(length);
  uint8_t header[8];
  if (!ReadAt(0, header, sizeof header) || LoadVolumeWord(header, wordsBigEndian_) != kMagic)
    return false;
  uint32_t version = LoadVolumeWord(header + 4, wordsBigEndian_);
  if (version < 1 || version > kNewestVersion) return false;
  version_ = static_cast<int32_t>(version);
  mechanism_->swapDoubles = version != 1;
  doublesBigEndian_ = wordsBigEndian_ && version != 1;

  BlockHeader first;
  if (!ReadBlock(kFirstBlock, &first) || first.owner != kVolumeFile || first.chain != 0 ||
      first.length < kFirstBlockMinimum)
    return false;
  uint8_t fileOne[8];
  if (!ReadAt(kNextFileAt, fileOne, sizeof fileOne)) return false;
  nextFile_ = LoadVolumeWord(fileOne, wordsBigEndian_);
  if (nextFile_ < 2) return false;
  uint32_t mapLength = LoadVolumeWord(fileOne + 4, true);
  mapStored_ = mapLength != 0;
  if (!mapStored_ || !LoadStoredMap(mapLength)) Rebuild();
  return true;
}

// The stored map is used only when it has the one possible length, rising
// block positions inside the file, file 1's block first, and its last entry
// agrees with the block there; it is then trusted until a block disagrees.
bool VFSCore::LoadStoredMap(uint32_t length) {
  uint32_t maxBlocks = (fileLength_ - kFirstBlock) / kBlockOverhead;
  if (length < 8 || (length - 8) % kMapEntrySize != 0 || (length - 8) / kMapEntrySize > maxBlocks)
    return false;
  auto* record = static_cast<uint8_t*>(std::malloc(length));
  if (!record) return false;
  bool read = false;
  mapLoading_ = true;
  int16_t handle = OpenFile(kVolumeFile);
  if (handle != kNoHandle) {
    uint32_t count = length;
    read = Seek(handle, kMapInFile) && Read(handle, &count, record);
    CloseFile(handle);
  }
  mapLoading_ = false;
  uint32_t entries = (length - 8) / kMapEntrySize;
  bool good = read && LoadVolumeWord(record + 4, true) == entries;
  for (uint32_t i = 0, previous = 0; good && i < entries; ++i) {
    const uint8_t* entry = record + 8 + i * kMapEntrySize;
    uint32_t block = LoadVolumeWord(entry, true);
    good = (i == 0 ? block == kFirstBlock && LoadVolumeWord(entry + 4, true) == kVolumeFile
                   : block > previous) &&
           block <= fileLength_ - kBlockOverhead;
    previous = block;
  }
  good = good && map_.Deserialize(record, length);
  std::free(record);
  for (uint32_t i = 0; good && i < map_.Count(); ++i) good = lengths_.Append(0);
  BlockHeader last;
  const BlockMap::Entry* tail = good ? &map_.At(map_.Count() - 1) : nullptr;
  good = tail && ReadBlock(tail->block, &last) && last.owner == tail->owner &&
         (tail->owner == 0 || last.chain == tail->mark);
  if (!good) {
    map_.Clear();
    lengths_.SetCapacity(0);
    return false;
  }
  appendPosition_ = tail->block + last.length;
  mapFromStore_ = true;
  return true;
}

// Walks the blocks from the first; what follows the last whole block is a
// block cut short while it was appended, and the next new block replaces it.
// Anything longer is damage, which the volume never writes over.
void VFSCore::Rebuild() {
  map_.Clear();
  lengths_.SetCapacity(0);
  uint32_t position = kFirstBlock;
  BlockHeader header;
  while (position < fileLength_ && ReadBlock(position, &header)) {
    if (!AddEntry(position, header.owner, header.owner ? header.chain : 0, header.length)) break;
    position += header.length;
  }
  appendPosition_ = position;
  if (fileLength_ - position > kNewBlockLength) {
    growable_ = false;
    Corrupt();
  }
  mapFromStore_ = false;
}

// The map and the known block lengths stay side by side.
bool VFSCore::AddEntry(uint32_t block, uint32_t owner, uint32_t chain, uint32_t length) {
  if (!lengths_.Append(length)) return false;
  if (map_.Append(block, owner, chain)) return true;
  lengths_.PopBack();
  return false;
}

bool VFSCore::RecoverMap() {
  if (!mapFromStore_) return false;
  Rebuild();
  return true;
}

// Small reads come from a window of the file read ahead in one piece; the
// store is the file's only writer, so its writes keep the window current.
bool VFSCore::ReadAt(uint32_t position, void* buffer, uint32_t count) {
  if (position > fileLength_ || count > fileLength_ - position) return false;
  if (count > kWindowBytes / 2 || (!window_ && !(window_ = static_cast<uint8_t*>(std::malloc(kWindowBytes))))) {
    uint32_t got = 0;
    return mechanism_->SetPosition(position) && mechanism_->Read(buffer, count, &got) && got == count;
  }
  if (position < windowStart_ || position + count > windowStart_ + windowLength_) {
    uint32_t wanted = fileLength_ - position < kWindowBytes ? fileLength_ - position : kWindowBytes;
    uint32_t got = 0;
    windowLength_ = 0;
    if (!mechanism_->SetPosition(position) || !mechanism_->Read(window_, wanted, &got) || got < count)
      return false;
    windowStart_ = position;
    windowLength_ = got;
  }
  std::memcpy(buffer, window_ + (position - windowStart_), count);
  return true;
}

bool VFSCore::WriteAt(uint32_t position, const void* buffer, uint32_t count) {
  if (position > fileLength_ || uint64_t{position} + count > kMaxVolumeBytes) return false;
  ++writes_;
  bool written = mechanism_->SetPosition(position) && mechanism_->Write(buffer, count);
  uint32_t end = position + count, windowEnd = windowStart_ + windowLength_;
  if (written && position < windowEnd && end > windowStart_) {
    uint32_t from = position > windowStart_ ? position : windowStart_;
    uint32_t to = end < windowEnd ? end : windowEnd;
    std::memcpy(window_ + (from - windowStart_), static_cast<const uint8_t*>(buffer) + (from - position), to - from);
  } else if (!written) {
    windowLength_ = 0;  // what the medium holds there is unknown
  }
  if (!written) return false;
  if (end > fileLength_) fileLength_ = end;
  return true;
}

// A block is whole: its tags at both ends, a whole length of at least the
// header and trailer that ends inside the file, and a next position inside it.
bool VFSCore::ReadBlock(uint32_t position, BlockHeader* header) {
  if (!QV_CHECK_TEXT(header, "outHeader")) return false;
  if (position < kFirstBlock || fileLength_ < kBlockOverhead ||
      position > fileLength_ - kBlockOverhead)
    return false;
  uint8_t raw[kHeaderSize];
  if (!ReadAt(position, raw, sizeof raw) || LoadVolumeWord(raw, wordsBigEndian_) != kBlockStart)
    return false;
  header->owner = LoadVolumeWord(raw + 4, wordsBigEndian_);
  header->chain = LoadVolumeWord(raw + 8, wordsBigEndian_);
  if (!VolumeCount(LoadVolumeDouble(raw + 12, doublesBigEndian_), fileLength_ - position,
                   &header->length) ||
      header->length < kBlockOverhead ||
      !VolumeCount(LoadVolumeDouble(raw + 20, doublesBigEndian_), fileLength_ - 1, &header->next) ||
      (header->next != 0 && header->next < kFirstBlock))
    return false;
  uint8_t trailer[4];
  return ReadAt(position + header->length - 4, trailer, sizeof trailer) &&
         LoadVolumeWord(trailer, wordsBigEndian_) == kBlockEnd;
}

void VFSCore::StoreBlockHeader(uint8_t* raw, const BlockHeader& header) const {
  StoreVolumeWord(raw, kBlockStart, wordsBigEndian_);
  StoreVolumeWord(raw + 4, header.owner, wordsBigEndian_);
  StoreVolumeWord(raw + 8, header.chain, wordsBigEndian_);
  StoreVolumeDouble(raw + 12, header.length, doublesBigEndian_);
  StoreVolumeDouble(raw + 20, header.next, doublesBigEndian_);
}

// A new block's bytes: its header, zeros and the trailer tag.
void VFSCore::StoreNewBlock(uint8_t* block, const BlockHeader& header) const {
  std::memset(block, 0, kNewBlockLength);
  StoreBlockHeader(block, header);
  StoreVolumeWord(block + kNewBlockLength - 4, kBlockEnd, wordsBigEndian_);
}

bool VFSCore::WriteBlockHeader(uint32_t position, const BlockHeader& header) {
  uint8_t raw[kHeaderSize];
  StoreBlockHeader(raw, header);
  return WriteAt(position, raw, sizeof raw);
}

bool VFSCore::KnownBlock(uint32_t position) {
  if (mapLoading_ || map_.IndexOf(position) >= 0) return true;
  return RecoverMap() && map_.IndexOf(position) >= 0;
}

bool VFSCore::FindFirstBlock(uint32_t file, uint32_t* position, BlockHeader* header) {
  if (file == kVolumeFile) {
    *position = kFirstBlock;
    return ReadBlock(kFirstBlock, header) && header->owner == kVolumeFile && header->chain == 0;
  }
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (map_.Find(file, position, 0) < 0) {
      if (attempt == 0 && RecoverMap()) continue;
      return false;
    }
    if (ReadBlock(*position, header) && header->owner == file && header->chain == 0) return true;
    if (attempt > 0 || !RecoverMap()) return Corrupt();
  }
  return false;
}

bool VFSCore::VoidStoredMap() {
  if (!mapStored_) return true;
  const uint8_t none[4] = {};
  if (!WriteAt(kMapLengthAt, none, sizeof none)) return false;
  mapStored_ = false;
  return true;
}

// A block for the owner's chain, its header written and its map entry set;
// a new block goes at the end whole, with its header, in one write.
bool VFSCore::AllocateBlock(uint32_t owner, uint32_t chain, uint32_t* position, uint32_t* length) {
  if (TakeFreeBlock(position, length)) {
    if (!WriteBlockHeader(*position, {owner, chain, *length, 0})) return false;
  } else {
    *length = kNewBlockLength;
    if ((damaged_ && !growable_) || !AppendNewBlock(owner, chain, position)) return false;
  }
  map_.SetEntry(*position, owner, chain);
  return true;
}

// The first free block of a reusable length, its data cleared so no byte of
// a deleted file shows again.
bool VFSCore::TakeFreeBlock(uint32_t* position, uint32_t* length) {
  if (map_.FreeCount() == 0) return false;
  for (uint32_t i = 0; i < map_.Count(); ++i) {
    const BlockMap::Entry& entry = map_.At(i);
    if (entry.owner != 0 || entry.mark != 0) continue;
    if (lengths_[i] == 0) {
      BlockHeader header;
      if (!ReadBlock(entry.block, &header) || header.owner != 0)
        return RecoverMap() ? TakeFreeBlock(position, length) : Corrupt();
      lengths_[i] = header.length;
    }
    if (lengths_[i] < kMinimumReuse || lengths_[i] > kMaximumReuse) continue;
    static const uint8_t zeros[kNewBlockLength] = {};
    for (uint32_t at = kHeaderSize, end = lengths_[i] - 4; at < end;) {
      uint32_t n = end - at < kNewBlockLength ? end - at : kNewBlockLength;
      if (!WriteAt(entry.block + at, zeros, n)) return false;
      at += n;
    }
    *position = entry.block;
    *length = lengths_[i];
    return true;
  }
  return false;
}

bool VFSCore::AppendNewBlock(uint32_t owner, uint32_t chain, uint32_t* position) {
  uint32_t at = appendPosition_;
  if (uint64_t{at} + kNewBlockLength > kMaxVolumeBytes) return false;
  uint8_t block[kNewBlockLength];
  StoreNewBlock(block, {owner, chain, kNewBlockLength, 0});
  if (!WriteAt(at, block, sizeof block) || !AddEntry(at, 0, 0, kNewBlockLength)) return false;
  appendPosition_ = at + kNewBlockLength;
  *position = at;
  return true;
}

uint32_t VFSCore::NewFile() {
  if (!valid_ || !VoidStoredMap()) return 0;
  uint8_t raw[4];
  if (!ReadAt(kNextFileAt, raw, sizeof raw)) return 0;
  uint32_t file = LoadVolumeWord(raw, wordsBigEndian_);
  if (file < 2 || file == 0xFFFFFFFFu) return Corrupt();
  StoreVolumeWord(raw, file + 1, wordsBigEndian_);
  if (!WriteAt(kNextFileAt, raw, sizeof raw)) return 0;
  nextFile_ = file + 1;
  uint32_t position = 0, length = 0;
  return AllocateBlock(file, 0, &position, &length) ? file : 0;
}

bool VFSCore::FileExists(uint32_t file) {
  uint32_t position;
  BlockHeader header;
  return valid_ && file != 0 && FindFirstBlock(file, &position, &header);
}

bool VFSCore::IsFileOpen(uint32_t file) const {
  for (uint32_t i = 0; i < files_.Count(); ++i)
    if (files_[i] && files_[i]->file == file) return true;
  return false;
}

bool VFSCore::DeleteFile(uint32_t file) {
  if (!valid_ || file <= kVolumeFile || IsFileOpen(file)) return false;
  uint32_t position;
  BlockHeader header;
  if (!FindFirstBlock(file, &position, &header) || !VoidStoredMap()) return false;
  for (uint32_t steps = 0; steps <= map_.Count(); ++steps) {
    const uint8_t freed[8] = {};  // owner 0, chain index 0
    if (!WriteAt(position + 4, freed, sizeof freed)) return false;
    map_.SetEntry(position, 0, 0);
    BlockHeader next;
    if (header.next == 0 || !KnownBlock(header.next) || !ReadBlock(header.next, &next) ||
        next.owner != file || next.chain != header.chain + 1)
      return true;
    position = header.next;
    header = next;
  }
  return true;
}

int16_t VFSCore::OpenFile(uint32_t file) {
  uint32_t first;
  BlockHeader header;
  if (!valid_ || file == 0 || !FindFirstBlock(file, &first, &header)) return kNoHandle;
  int32_t slot = static_cast<int32_t>(files_.Count()) - 1;
  while (slot >= 0 && files_[slot]) --slot;
  if (slot < 0 && files_.Count() >= kMaxOpenFiles) return kNoHandle;
  auto* record = new (std::nothrow) HandleState{file, first, first, header, 0, 0};
  if (!record) return kNoHandle;
  if (slot < 0) {
    if (!files_.Append(record)) {
      delete record;
      return kNoHandle;
    }
    slot = static_cast<int32_t>(files_.Count()) - 1;
  } else {
    files_[slot] = record;
  }
  return static_cast<int16_t>(slot);
}

void VFSCore::CloseFile(int16_t handle) {
  HandleState* file = FileOf(handle);
  if (!file) return;
  delete file;
  files_[handle] = nullptr;
  while (files_.Count() > 0 && !files_[files_.Count() - 1]) files_.PopBack();
}

VFSCore::HandleState* VFSCore::FileOf(int16_t handle) const {
  if (!valid_ || handle < 0 || static_cast<uint32_t>(handle) >= files_.Count()) return nullptr;
  return files_[handle];
}

uint32_t VFSCore::Position(int16_t handle) const {
  HandleState* file = FileOf(handle);
  return file ? file->position : 0;
}

// To the next block of the chain, which must be the file's with the next
// chain index (so no walk can loop). A last block is read again first: a
// handle of the same file may have chained a block to it since.
VFSCore::Step VFSCore::Advance(HandleState* file) {
  if (file->header.next == 0) {
    BlockHeader current;
    if (!ReadBlock(file->block, &current) || current.owner != file->file ||
        current.chain != file->header.chain)
      return Corrupt(), Step::Failed;
    file->header = current;
    if (current.next == 0) return Step::End;
  }
  BlockHeader next;
  if (!KnownBlock(file->header.next) || !ReadBlock(file->header.next, &next) ||
      next.owner != file->file || next.chain != file->header.chain + 1)
    return Corrupt(), Step::Failed;
  file->blockOffset += file->header.length - kBlockOverhead;
  file->block = file->header.next;
  file->header = next;
  return Step::Moved;
}

bool VFSCore::Seek(int16_t handle, uint32_t position) {
  HandleState* file = FileOf(handle);
  if (!file) return false;
  if (position == file->position) return true;
  HandleState saved = *file;
  if (position < file->blockOffset) {
    BlockHeader first;
    if (!ReadBlock(file->firstBlock, &first) || first.owner != file->file || first.chain != 0)
      return Corrupt();
    file->block = file->firstBlock;
    file->header = first;
    file->blockOffset = 0;
  }
  while (position >= file->blockOffset + (file->header.length - kBlockOverhead)) {
    Step step = Advance(file);
    if (step == Step::Moved) continue;
    if (step == Step::End && position == file->blockOffset + (file->header.length - kBlockOverhead))
      break;
    *file = saved;
    return false;
  }
  file->position = position;
  return true;
}

bool VFSCore::ChainNewBlock(HandleState* file) {
  uint32_t position = 0, length = 0;
  if (!AllocateBlock(file->file, file->header.chain + 1, &position, &length)) return false;
  BlockHeader linked = file->header;
  linked.next = position;
  if (!WriteBlockHeader(file->block, linked)) return false;
  file->header = linked;
  return Advance(file) == Step::Moved;
}

// The new blocks of a chain laid at `at` in one write: each holds its share
// of `out` and points at the next, the last at none.
bool VFSCore::LayChain(uint32_t at, uint32_t count, const BlockHeader& first, const uint8_t* out,
                       uint32_t bytes) {
  auto* image = static_cast<uint8_t*>(std::malloc(count * kNewBlockLength));
  if (!image) return false;
  for (uint32_t i = 0, taken = 0; i < count; ++i) {
    uint8_t* block = image + i * kNewBlockLength;
    uint32_t next = i + 1 < count ? at + (i + 1) * kNewBlockLength : 0;
    StoreNewBlock(block, {first.owner, first.chain + i, kNewBlockLength, next});
    uint32_t n = bytes - taken < kNewBlockData ? bytes - taken : kNewBlockData;
    std::memcpy(block + kHeaderSize, out + taken, n);
    taken += n;
  }
  bool laid = WriteAt(at, image, count * kNewBlockLength);
  std::free(image);
  return laid;
}

// The rest of a write past the file's last block, while no free block waits
// to be reused: up to kMaxChainedAtOnce new blocks go at the end of the
// volume file in one write, and then the last block links to the first. The
// bytes are those that chaining the blocks one by one leaves, and no block is
// linked before it is whole.
bool VFSCore::AppendChain(HandleState* file, const uint8_t* out, uint32_t wanted, uint32_t* written) {
  *written = 0;
  const uint32_t at = appendPosition_, chain = file->header.chain;
  uint32_t count = (wanted + kNewBlockData - 1) / kNewBlockData;
  uint32_t room = at < kMaxVolumeBytes ? (kMaxVolumeBytes - at) / kNewBlockLength : 0;
  count = count < kMaxChainedAtOnce ? count : kMaxChainedAtOnce;
  count = count < room ? count : room;
  if (count == 0 || (damaged_ && !growable_) ||
      !LayChain(at, count, {file->file, chain + 1, kNewBlockLength, 0}, out, wanted))
    return false;
  uint32_t mapped = 0;
  while (mapped < count && AddEntry(at + mapped * kNewBlockLength, file->file, chain + 1 + mapped, kNewBlockLength))
    ++mapped;
  // Blocks the map could not take are left unlinked, to be written over.
  const BlockHeader last = {file->file, chain + mapped, kNewBlockLength, 0};
  const uint32_t lastAt = at + (mapped - 1) * kNewBlockLength;
  if (mapped == 0 || (mapped < count && !WriteBlockHeader(lastAt, last))) return false;
  appendPosition_ = at + mapped * kNewBlockLength;
  BlockHeader linked = file->header;
  linked.next = at;
  if (!WriteBlockHeader(file->block, linked)) return false;
  file->blockOffset += (file->header.length - kBlockOverhead) + (mapped - 1) * kNewBlockData;
  file->block = lastAt;
  file->header = last;
  *written = wanted < mapped * kNewBlockData ? wanted : mapped * kNewBlockData;
  file->position += *written;
  return true;
}

// Reads into `in` or writes from `out`, block by block; a write chains new
// blocks past the end of the last one.
bool VFSCore::Transfer(int16_t handle, uint8_t* in, const uint8_t* out, uint32_t* count) {
  HandleState* file = FileOf(handle);
  uint32_t wanted = *count;
  *count = 0;
  if (!file || (out && !VoidStoredMap())) return false;
  while (wanted > 0) {
    uint32_t end = file->blockOffset + (file->header.length - kBlockOverhead);
    if (file->position == end) {
      Step step = Advance(file);
      if (step == Step::Moved) continue;
      if (step == Step::Failed || !out) return false;
      if (map_.FreeCount() > 0) {
        if (!ChainNewBlock(file)) return false;
        continue;
      }
      uint32_t appended = 0;
      if (!AppendChain(file, out + *count, wanted, &appended)) return false;
      *count += appended;
      wanted -= appended;
      continue;
    }
    uint32_t n = end - file->position < wanted ? end - file->position : wanted;
    uint32_t at = file->block + kHeaderSize + (file->position - file->blockOffset);
    if (in ? !ReadAt(at, in + *count, n) : !WriteAt(at, out + *count, n)) return false;
    *count += n;
    wanted -= n;
    file->position += n;
  }
  return true;
}

bool VFSCore::Read(int16_t handle, uint32_t* count, void* buffer) {
  if (!QV_CHECK_TEXT(count, "ioBytes")) return false;
  if (*count > 0 && !QV_CHECK_TEXT(buffer, "outBuffer")) return false;
  return Transfer(handle, static_cast<uint8_t*>(buffer), nullptr, count);
}

bool VFSCore::Write(int16_t handle, const void* buffer, uint32_t count) {
  if (count == 0) return FileOf(handle) != nullptr;
  if (!QV_CHECK_TEXT(buffer, "inBuffer")) return false;
  return Transfer(handle, nullptr, static_cast<const uint8_t*>(buffer), &count);
}

bool VFSCore::ReadInt32(int16_t handle, uint32_t* value) {
  uint8_t raw[4];
  uint32_t count = sizeof raw;
  if (!Read(handle, &count, raw)) return false;
  *value = LoadVolumeWord(raw, version_ >= 3);
  return true;
}

bool VFSCore::WriteInt32(int16_t handle, uint32_t value) {
  uint8_t raw[4];
  StoreVolumeWord(raw, value, version_ >= 3);
  return Write(handle, raw, sizeof raw);
}

bool VFSCore::ReadDouble(int16_t handle, double* value) {
  uint8_t raw[8];
  uint32_t count = sizeof raw;
  if (!Read(handle, &count, raw)) return false;
  *value = LoadVolumeDouble(raw, version_ >= 3);
  return true;
}

bool VFSCore::WriteDouble(int16_t handle, double value) {
  uint8_t raw[8];
  StoreVolumeDouble(raw, value, version_ >= 3);
  return Write(handle, raw, sizeof raw);
}

// The map's bytes first and its length last, so a cut leaves no map (and the
// next opening rebuilds it). Storing the bytes may chain blocks to file 1 and
// so change the map: then it is stored again.
bool VFSCore::SaveBlockMap() {
  if (!valid_) return false;
  if (mapStored_) return true;
  int16_t handle = OpenFile(kVolumeFile);
  if (handle == kNoHandle) return false;
  bool stored = false;
  for (int pass = 0; pass < kMaxMapPasses; ++pass) {
    uint32_t changes = map_.ChangeCount();
    uint8_t* record = nullptr;
    uint32_t length = map_.Serialize(&record);
    bool written = length && Seek(handle, kMapInFile) && Write(handle, record, length);
    std::free(record);
    if (!written) break;
    if (map_.ChangeCount() != changes) continue;
    uint8_t raw[4];
    StoreVolumeWord(raw, length, true);
    stored = WriteAt(kMapLengthAt, raw, sizeof raw);
    mapStored_ = stored;
    break;
  }
  CloseFile(handle);
  return stored;
}
