#include "ole/com/ClassIdentifier.h"

#include "strings/classic/StringDerivations.h"

HRESULT ClassOf(const MORVstring& programID, CLSID* cls) {
  MORVstring wide = StringToUtf16(programID);
  auto* text = const_cast<LPOLESTR>(reinterpret_cast<const OLECHAR*>(wide.Utf16Ptr()));
  if (!text || !text[0]) return CO_E_CLASSSTRING;
  return text[0] == L'{' ? CLSIDFromString(text, cls) : CLSIDFromProgID(text, cls);
}
