#pragma once
// Registry items, folder items and the System object reach the registry through this header.
#include <windows.h>

#include <cstdint>

#include "strings/classic/StringRecord.h"

// A value copied out of a key, to be written into another.
struct RegValueRecord {
  enum Kind : int32_t { kText = 0, kDword = 1, kBinary = 2, kExpandText = 4, kQword = 5 };

  RegValueRecord() = default;
  RegValueRecord(const RegValueRecord&) = delete;
  RegValueRecord& operator=(const RegValueRecord&) = delete;
  ~RegValueRecord();

  MORVstring mValueName;
  uint8_t* mValueData = nullptr;  // malloc'd; text as UTF-8 without a terminator
  uint32_t mValueLength = 0;
  int32_t mValueKind = kText;
};

// A value's system type and bytes as one query saw them.
struct RegValueBytes {
  RegValueBytes() = default;
  RegValueBytes(const RegValueBytes&) = delete;
  RegValueBytes& operator=(const RegValueBytes&) = delete;
  ~RegValueBytes();

  DWORD type = REG_NONE;
  uint8_t* data = nullptr;  // malloc'd
  uint32_t size = 0;
};

// One open registry key addressed by a text path whose first component names
// a root key ("HKEY_CURRENT_USER\Software\Example"). Nothing here raises:
// failures come back as false, null, empty Strings or all bits set, and the
// empty value name is the key's default value. Paths and names are Strings in
// any encoding; text read back is UTF-8.
class RegKey {
 public:
  RegKey() = default;
  RegKey(const RegKey&) = delete;
  RegKey& operator=(const RegKey&) = delete;
  ~RegKey() { Close(); }

  // Without create a missing key is not made (and nothing is written).
  bool Open(const MORVstring& path, bool create);
  void Close();

  // New keys for the caller to delete, each with a handle of its own; null
  // when the key cannot be opened or memory ran out.
  static RegKey* Copy(const RegKey& source);
  RegKey* CreateSubkey(const MORVstring& name) const;  // opens an existing one
  RegKey* OpenSubkey(const MORVstring& name) const;
  // Null for a root key, which has no parent.
  RegKey* Parent() const;

  // False for a missing value; never more bytes than the system reported.
  bool Query(const MORVstring& name, RegValueBytes* out) const;
  // The text of a text value's bytes (empty for other types), expanded when
  // asked and the value is REG_EXPAND_SZ.
  static MORVstring TextOf(const RegValueBytes& value, bool expand);

  int32_t ValueType(const MORVstring& name) const;  // a RegistryValueKind
  bool ValueExists(const MORVstring& name) const;
  MORVstring GetString(const MORVstring& name, bool expand) const;
  uint32_t GetDWORD(const MORVstring& name) const;
  uint64_t GetQWORD(const MORVstring& name) const;
  // A malloc'd copy of a non-empty REG_BINARY value for the caller to free.
  bool GetBinary(const MORVstring& name, uint8_t** bytes, uint32_t* count) const;

  bool SetString(const MORVstring& name, const MORVstring& text, bool expand) const;
  bool SetDWORD(const MORVstring& name, uint32_t value) const;
  bool SetQWORD(const MORVstring& name, uint64_t value) const;
  bool SetBinary(const MORVstring& name, const void* bytes, uint32_t count) const;

  bool DeleteValue(const MORVstring& name) const;
  // The sub-key with everything below it.
  bool DeleteTree(const MORVstring& name) const;

  uint32_t ValueCount() const;
  uint32_t SubkeyCount() const;
  MORVstring SubkeyName(int32_t index) const;
  MORVstring ValueName(int32_t index) const;

  // A new record for the caller to delete; null for a missing value or a type
  // the library does not know.
  RegValueRecord* ReadValue(const MORVstring& name, bool expand) const;
  bool WriteValue(const RegValueRecord& record) const;

  HKEY Handle() const { return mHKey; }
  const MORVstring& FullPath() const { return mFullPath; }
  const MORVstring& ParentPath() const { return mParentPath; }

 private:
  // Takes over an open handle for the given full path.
  static RegKey* Adopt(HKEY handle, const MORVstring& fullPath);
  void SetPaths(const MORVstring& fullPath);

  HKEY mHKey = nullptr;
  MORVstring mParentPath;
  MORVstring mFullPath;
};
