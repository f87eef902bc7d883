/* Another process on the clipboard: "clipboard_peer FORMAT FILE" writes the
   block of that format (a number, or a registered name) to FILE and exits 0,
   or exits 1 when the format is absent. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>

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
  const void* bytes = block ? GlobalLock(block) : NULL;
  if (bytes) {
    FILE* out = fopen(argv[2], "wb");
    if (out) {
      fwrite(bytes, 1, GlobalSize(block), out);
      fclose(out);
      result = 0;
    }
    GlobalUnlock(block);
  }
  CloseClipboard();
  return result;
}
