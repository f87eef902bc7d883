/* Every kind of fixup the loader applies, checked from inside the program:
 * the result is 0 when all hold, else the number of the first that failed. */
#include "qvprogram.h"

typedef int32_t (*ColorFn)(int32_t, int32_t, int32_t);
int32_t RuntimeRGB(int32_t red, int32_t green, int32_t blue);
__attribute__((stdcall)) void* GetModuleHandleA(const char* name);
__attribute__((stdcall)) void* GetProcAddress(void* module, const char* name);
/* Through import slots: the packer makes a pointer slot for each. */
__declspec(dllimport) int32_t RuntimeRGBA(int32_t red, int32_t green, int32_t blue, int32_t alpha);
__declspec(dllimport) __attribute__((stdcall)) uint32_t GetCurrentProcessId(void);
/* The address of another library's function: a jump thunk in the code. */
__attribute__((stdcall)) uint32_t GetCurrentThreadId(void);
uint32_t (__attribute__((stdcall)) *volatile threadIdSlot)(void) = GetCurrentThreadId;

int32_t counter = 7;                        /* kind 2: data address */
static int32_t Twice(int32_t x) { return 2 * x; }
ColorFn volatile rgbSlotA = RuntimeRGB;     /* kind 1, absolute chain of two */
ColorFn volatile rgbSlotB = RuntimeRGB;
int32_t (*volatile twiceSlot)(int32_t) = Twice;  /* kind 3: code address */
QV_STRING(hello, "hello");                  /* kind 5, through a slot that holds its start */
QVStringRecord* volatile greeting = hello;

typedef struct { uint32_t count, data, length, hash, reserved; uint16_t text[4]; } TextConstant;
__attribute__((aligned(4))) TextConstant __qvtext_word = {0x40000000u, 0, 3, 0, 0, {'a', 'b', 'c', 0}};
TextConstant* volatile word = &__qvtext_word;   /* kind 6 */
int32_t __qvk7_value = 99;                  /* kind 7 */

QV_MAIN {
  void* library = GetModuleHandleA("QVGUIFrameworkWin32.dll");
  void* exported = GetProcAddress(library, "RuntimeRGB");
  if (!exported) return 1;
  if ((void*)rgbSlotA != exported || (void*)rgbSlotB != exported) return 2;
  /* Relative calls (a chain of two) reach the same export. */
  if (RuntimeRGB(1, 2, 3) != rgbSlotA(1, 2, 3) || RuntimeRGB(0, 0, 0) == RuntimeRGB(255, 0, 0)) return 3;
  if (twiceSlot(21) != 42) return 4;
  counter += 1;
  if (*(volatile int32_t*)&counter != 8) return 5;
  if (greeting->buffer != (uint8_t*)greeting + 24 || greeting->buffer[0] != 5 ||
      greeting->buffer[1] != 'h' || greeting->length != 5)
    return 6;
  if (word->data != (uint32_t)word + 20 || ((uint16_t*)word->data)[1] != 'b') return 7;
  if (*(volatile int32_t*)&__qvk7_value != 99) return 8;
  if (RuntimeRGBA(1, 2, 3, 4) != (int32_t)(((uint32_t)4 << 24) | (1 << 16) | (2 << 8) | 3)) return 9;
  {
    void* kernel32 = GetModuleHandleA("kernel32.dll");
    uint32_t (__attribute__((stdcall)) *processId)(void) =
        (uint32_t (__attribute__((stdcall)) *)(void))GetProcAddress(kernel32, "GetCurrentProcessId");
    if (!processId || processId() != GetCurrentProcessId()) return 10;
  }
  if (threadIdSlot() != GetCurrentThreadId()) return 11;
  return 0;
}
