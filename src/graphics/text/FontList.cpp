/*
 * Lists the screen's faces with their character sets and answers questions about them. The first
 * call that needs the list enumerates the faces, and for each face a nested enumeration collects
 * its character sets. Entries are not removed afterwards, so pointers and indexes into the list
 * stay valid.
 */
#include "graphics/text/FontList.h"

#include <windows.h>

#include <new>

#include "core/containers/SimpleVector.h"
#include "core/exceptions/Raise.h"
#include "core/win32/Win32Platform.h"
#include "strings/classic/StringDerivations.h"

namespace {

struct FontListEntry {
  MORVstring name;  // UTF-8
  SimpleVector<int32_t> charSets;
};

SimpleVector<FontListEntry*>& Faces() {
  static SimpleVector<FontListEntry*> faces;
  return faces;
}

// Returning 1 keeps the enumeration going; 0 would stop it.
int CALLBACK AddCharSet(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM entry) {
  reinterpret_cast<FontListEntry*>(entry)->charSets.Append(font->lfCharSet);
  return 1;
}

// Each face with every character set it is listed in.
int CALLBACK AddFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM screen) {
  auto* entry = new (std::nothrow) FontListEntry;
  // A face without memory for its entry is skipped and the others are still listed.
  if (!entry) return 1;
  uint32_t units = 0;
  while (units < LF_FACESIZE && font->lfFaceName[units]) ++units;
  entry->name.AssignUtf16(reinterpret_cast<const uint16_t*>(font->lfFaceName), units);
  entry->name = StringToUtf8(entry->name);
  LOGFONTW everySet = *font;
  // DEFAULT_CHARSET together with a face name asks GDI for that face in each of its character
  // sets; the pitch field has to be 0 for this call.
  everySet.lfCharSet = DEFAULT_CHARSET;
  everySet.lfPitchAndFamily = 0;
  EnumFontFamiliesExW(reinterpret_cast<HDC>(screen), &everySet, AddCharSet,
                      reinterpret_cast<LPARAM>(entry), 0);
  // Appends through Faces, because FontList would start the enumeration again while built is still
  // false.
  if (!Faces().Append(entry)) delete entry;
  return 1;
}

const SimpleVector<FontListEntry*>& FontList() {
  static bool built = false;
  if (!built) {
    HDC screen = GetDC(nullptr);
    EnumFontsW(screen, nullptr, AddFace, reinterpret_cast<LPARAM>(screen));
    ReleaseDC(nullptr, screen);
    built = true;
  }
  return Faces();
}

const FontListEntry* FaceNamed(const MORVstring& name) {
  const SimpleVector<FontListEntry*>& faces = FontList();
  for (uint32_t i = 0; i < faces.Count(); ++i)
    if (faces[i]->name.CompareNoCase(name) == 0) return faces[i];
  return nullptr;
}

}  // namespace

int32_t CharSetForFontName(const MORVstring& name) {
  static const int32_t userDefault = UserDefaultCharset();
  const FontListEntry* face = FaceNamed(name);
  if (!face) return userDefault;
  // The user's character set wins wherever it stands in the list; the first one is only the
  // fallback.
  for (uint32_t i = 0; i < face->charSets.Count(); ++i)
    if (face->charSets[i] == userDefault) return userDefault;
  return face->charSets.Count() ? face->charSets[0] : userDefault;
}

int32_t getFontCount() { return static_cast<int32_t>(FontList().Count()); }

StringRecord* getFontName(int32_t index) {
  const SimpleVector<FontListEntry*>& faces = FontList();
  if (index < 0 || static_cast<uint32_t>(index) >= faces.Count()) {
    RaiseOutOfBoundsException();
    return nullptr;
  }
  // The caller gets a reference of its own, and the list keeps the one it holds.
  return faces[index]->name.RetainGet();
}
