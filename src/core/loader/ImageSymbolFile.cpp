#include <cstdio>

#include "core/loader/ImageLoader.h"
#include "core/loader/ImageSymbol.h"
#include "files/backends/MechanismValues.h"
#include "files/items/FolderItemImp.h"
#include "strings/classic/StringDerivations.h"

void ImageLoader::WriteSymbols(FolderItemImp* item) {
  uint32_t count = 0;
  const ImageSymbol* symbols = SymbolTable(&count);
  if (!item || !symbols || count == 0) return;
  StreamMechanism* file = item->CreateAsFile(MORVstring());
  if (!file) return;
  for (uint32_t i = 0; i < count; ++i) {
    char address[16];
    std::snprintf(address, sizeof address, "%08X: ",
                  uint32_t(reinterpret_cast<uintptr_t>(CodeBase()) + symbols[i].codeOffset));
    MechanismWriteLine(file, StringConcat(MORVstring(address, kEncodingASCII), symbols[i].name));
  }
  file->Close();
  delete file;
}
