/* Another process on the clipboard: "clipboard_peer FORMAT FILE" writes the
   block of that format (a number, or a registered name) to FILE and exits 0,
   or exits 1 when the format is absent. An enhanced metafile (14) is written
   as its bytes. "clipboard_peer put FORMAT FILE" empties the clipboard and
   puts FILE's bytes there as that format. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int WriteBytes(const char* path, const void* bytes, size_t count) {
  FILE* out = fopen(path, "wb");
  if (!out) return 1;
  fwrite(bytes, 1, count, out);
  fclose(out);
  return 0;
}

static int WriteMetafile(HENHMETAFILE metafile, const char* path) {
  UINT size = metafile ? GetEnhMetaFileBits(metafile, 0, NULL) : 0;
  BYTE* bytes = size ? (BYTE*)malloc(size) : NULL;
  int result = bytes && GetEnhMetaFileBits(metafile, size, bytes) == size ? WriteBytes(path, bytes, size) : 1;
  free(bytes);
  return result;
}

static UINT FormatNamed(const char* name) {
  char* end = NULL;
  UINT format = (UINT)strtoul(name, &end, 10);
  return *end ? RegisterClipboardFormatA(name) : format;
}

/* Another process may hold the clipboard for a moment. */
static int Open(void) {
  for (int tries = 0; !OpenClipboard(NULL); ++tries) {
    if (tries == 50) return 0;
    Sleep(20);
  }
  return 1;
}

static int Put(UINT format, const char* path) {
  FILE* in = fopen(path, "rb");
  if (!in) return 1;
  fseek(in, 0, SEEK_END);
  long size = ftell(in);
  fseek(in, 0, SEEK_SET);
  HGLOBAL block = size > 0 ? GlobalAlloc(GMEM_MOVEABLE, (SIZE_T)size) : NULL;
  void* bytes = block ? GlobalLock(block) : NULL;
  size_t read = bytes ? fread(bytes, 1, (size_t)size, in) : 0;
  fclose(in);
  if (bytes) GlobalUnlock(block);
  if (read != (size_t)size || !Open()) {
    if (block) GlobalFree(block);
    return 3;
  }
  EmptyClipboard();
  int result = SetClipboardData(format, block) ? 0 : 1;
  if (result) GlobalFree(block);
  CloseClipboard();
  return result;
}

int main(int argc, char** argv) {
  if (argc == 4 && strcmp(argv[1], "put") == 0) return Put(FormatNamed(argv[2]), argv[3]);
  if (argc != 3) return 2;
  UINT format = FormatNamed(argv[1]);
  if (!Open()) return 3;
  int result = 1;
  HANDLE block = GetClipboardData(format);
  if (format == CF_ENHMETAFILE) {
    result = WriteMetafile((HENHMETAFILE)block, argv[2]);
  } else if (block) {
    const void* bytes = GlobalLock(block);
    if (bytes) result = WriteBytes(argv[2], bytes, GlobalSize(block));
    if (bytes) GlobalUnlock(block);
  }
  CloseClipboard();
  return result;
}
