// Entries of the cast-wrapper table that pass a call on to the wrapped array's
// table whatever its argument list: the wrapper argument is replaced by the
// wrapped array in the caller's argument area (cdecl lets the callee write its
// arguments, and the caller pops them), then the wrapped slot is jumped to.
#include "values/arrays/ArrayRecordOffsets.h"

  .text

// Replaces the first argument by the wrapped array and jumps to its slot.
.macro PASS_ON slot
  movl 4(%esp), %eax
  movl QV_CAST_WRAPPER_INNER_OFFSET(%eax), %eax
  movl %eax, 4(%esp)
  movl QV_ARRAY_OPS_OFFSET(%eax), %ecx
  movl (\slot * 4)(%ecx), %ecx
  testl %ecx, %ecx
  jz _CastWrapperMissingOperation
  jmp *%ecx
.endm

.macro FORWARD name, slot
  .globl _\name
_\name:
  PASS_ON \slot
.endm

// Passes on only when the value argument (at `valueArg`, 1-based) is accepted.
.macro CHECKED_FORWARD name, slot, valueArg
  .globl _\name
_\name:
  pushl %ebp
  movl %esp, %ebp
  pushl (4 + 4 * \valueArg)(%ebp)
  pushl 8(%ebp)
  call _CastWrapperAccepts
  addl $8, %esp
  popl %ebp
  testb %al, %al
  jz 1f
  PASS_ON \slot
1:
  ret
.endm

FORWARD CastWrapperGet, 0
CHECKED_FORWARD CastWrapperSet, 1, 2
FORWARD CastWrapperRedim, 4
CHECKED_FORWARD CastWrapperInsert, 5, 3
FORWARD CastWrapperRemove, 6
FORWARD CastWrapperSort, 7
FORWARD CastWrapperSortWith, 8
FORWARD CastWrapperIndexOf, 9
FORWARD CastWrapperShuffle, 10
FORWARD CastWrapperUBound, 11
