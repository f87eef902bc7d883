#pragma once
// The file-type registry and its list routines over UTF-8 text: plain C++
// without windows.h, so it also builds natively for fuzzing. FileTypes.h
// gives the rest of the library the process-wide registry.
#include <cstdint>

#include "core/containers/GrowableBytes.h"
#include "core/containers/SimpleVector.h"
#include "strings/classic/StringRecord.h"

// A run of UTF-8 bytes inside a String that outlives it.
struct TextSpan {
  const uint8_t* data = nullptr;
  uint32_t length = 0;
};
inline TextSpan SpanOf(const MORVstring& text) { return {text.DataPtr(), text.ByteLength()}; }

// One registered type; every text is UTF-8. An empty mExtensions accepts any
// name; a mMacType of "????" any type code.
struct FileTypeRecord {
  FileTypeRecord* mNext = nullptr;
  MORVstring mName;
  MORVstring mMacCreator;
  MORVstring mMacType;
  MORVstring mExtensions;
};

// Records in registration order; two may carry the same name.
class FileTypeRegistry {
 public:
  FileTypeRegistry() = default;
  FileTypeRegistry(const FileTypeRegistry&) = delete;
  FileTypeRegistry& operator=(const FileTypeRegistry&) = delete;
  ~FileTypeRegistry();

  // Appends a record; false when no memory can be had.
  bool Register(const MORVstring& name, const MORVstring& macCreator, const MORVstring& macType,
                const MORVstring& extensions);
  // Removes the first record of that name (ASCII case ignored), if any.
  void Deregister(const MORVstring& name);
  const FileTypeRecord* First() const { return head_; }

 private:
  FileTypeRecord* head_ = nullptr;
};

// The next ";"-separated field of list at *position (0 at the start): false
// once the position is at or past the end, so "A;" yields "A" alone.
bool NextListField(TextSpan list, uint32_t* position, TextSpan* field);
// The suffix ends the text, ASCII case ignored; an empty suffix always does.
bool EndsWithNoCase(TextSpan text, TextSpan suffix);
// 1 for a type without extensions, 3 when one of them ends the name, else 0.
int32_t FileTypeMatchName(const FileTypeRecord& record, TextSpan name);
// The first record of the best score above 0, or null.
const FileTypeRecord* BestFileType(const FileTypeRegistry& registry, TextSpan name);
// The name fits one field of the type list: a registered type of that name
// that matches it, "????", or a four-byte field equal to the type code.
bool FileTypeListMatches(const FileTypeRegistry& registry, TextSpan list, TextSpan name,
                         uint32_t code);
// One entry per field of the list, in order: the first record of that name,
// or null where none is registered, so positions match the dialog's filter.
void FileTypeListFromNames(const FileTypeRegistry& registry,
                           SimpleVector<const FileTypeRecord*>* outTypeList, TextSpan list);
// The Win32 dialog filter of a type list (display text and pattern, each
// ending in NUL, then two more NULs); a list that is empty or ends in NUL is
// taken as a ready-made filter and leaves the default extension alone.
// False when no memory could be had.
bool BuildFileDialogFilter(const FileTypeRegistry& registry, TextSpan list, GrowableBytes* filter,
                           MORVstring* defaultExtension);
// The first extension of the record, before any ",", without blanks or its
// leading ".".
MORVstring FileTypePrimaryExtension(const FileTypeRecord& record);
// Gives a UTF-16 name the new extension unless it already ends in one of the
// accepted ones (";"-separated, without dots): the old extension goes and
// the name is cut so that it stays within maxLength units. The buffer holds
// maxLength units; false when the name was left alone.
bool ApplyFileExtension(char16_t* name, uint32_t* length, uint32_t maxLength,
                        const char16_t* accepted, uint32_t acceptedLength,
                        const char16_t* extension, uint32_t extensionLength);
// Up to four bytes read most significant first, missing ones given as pad.
uint32_t FourCharCodeOfBytes(const uint8_t* bytes, uint32_t length, uint8_t pad);
