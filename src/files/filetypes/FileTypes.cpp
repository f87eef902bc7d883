/*
 * Joins the process-wide registry to callers that hold Strings. Texts are converted to UTF-8
 * before they are stored or compared, so the registry's byte comparisons work on one encoding. The
 * functions taking a list or name pass spans on to the registry routines of the same or similar
 * name.
 */
#include "files/filetypes/FileTypes.h"

#include <new>

#include "strings/classic/StringDerivations.h"
#include "strings/encodings/EncodingConversion.h"

FileTypeRegistry& FileTypes() {
  // Never destroyed: records stay registered until the process ends.
  alignas(FileTypeRegistry) static unsigned char storage[sizeof(FileTypeRegistry)];
  // Built in place on the first call; as only a pointer is static, no destructor runs at exit.
  static FileTypeRegistry* registry = new (storage) FileTypeRegistry;
  return *registry;
}

QV_EXPORT void RuntimeRegisterFileType(StringRecord* name, StringRecord* macCreator,
                                       StringRecord* macType, StringRecord* extensions) {
  FileTypes().Register(StringToUtf8(MORVstring(name)), StringToUtf8(MORVstring(macCreator)),
                       StringToUtf8(MORVstring(macType)), StringToUtf8(MORVstring(extensions)));
}

QV_EXPORT void RuntimeDeregisterFileType(StringRecord* name) {
  FileTypes().Deregister(StringToUtf8(MORVstring(name)));
}

MORVstring BestFileTypeName(const MORVstring& nameOrPath) {
  // The span points into a temporary String that lives until the end of this statement, long
  // enough for the call; best points into the registry instead.
  const FileTypeRecord* best = BestFileType(FileTypes(), SpanOf(StringToUtf8(nameOrPath)));
  return best ? best->mName : MORVstring();
}

bool FileTypeListMatches(const MORVstring& list, const MORVstring& name, uint32_t code) {
  return FileTypeListMatches(FileTypes(), SpanOf(StringToUtf8(list)), SpanOf(StringToUtf8(name)),
                             code);
}

void FileTypeListFromNames(SimpleVector<const FileTypeRecord*>* outTypeList,
                           const MORVstring& list) {
  FileTypeListFromNames(FileTypes(), outTypeList, SpanOf(StringToUtf8(list)));
}

MORVstring BuildFileDialogFilter(const MORVstring& list, MORVstring* defaultExtension) {
  GrowableBytes filter;
  // The extension may already have been set when this fails and an empty filter is returned.
  if (!BuildFileDialogFilter(FileTypes(), SpanOf(StringToUtf8(list)), &filter, defaultExtension))
    return MORVstring();
  return MORVstring::FromBytes(filter.Data(), uint32_t(filter.Length()), kEncodingUTF8);
}

uint32_t FourCharCodeFromString(const MORVstring& text) {
  MORVstring roman = ConvertStringEncoding(kEncodingMacRoman, text);
  if (roman.IsEmpty()) return 0x3F3F3F3F;
  // Shorter texts are filled with zero bytes at the end, and bytes after the fourth are ignored.
  return FourCharCodeOfBytes(roman.DataPtr(), roman.ByteLength(), 0);
}
