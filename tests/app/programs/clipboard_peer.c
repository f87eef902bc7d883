/* Another process on the clipboard: "clipboard_peer FORMAT FILE" writes the
   block of that format (a number, or a registered name) to FILE and exits 0,
   or exits 1 when the format is absent. An enhanced metafile (14) is written
   as its bytes. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>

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

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  char* end = NULL;
  UINT format = (UINT)strtoul(argv[1], &end, 10);
  if (*end) format = RegisterClipboardFormatA(argv[1]);
  int tries = 0;
  while (!OpenClipboard(NULL)) {
    if (++tries == 50) return 3;
    Sleep(20);
  }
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
