# A compiled function described by DWARF tables that the program registers
# itself, with the imported RegisterFDE; its landing pad takes the exception
# with the imported TakeCurrentException.
#include "../DwarfTables.inc"
        .text

# Object* DwarfImageCatch(void): raises a NilObjectException; the landing
# pad gives the exception, the normal path 0.
        .globl _DwarfImageCatch
_DwarfImageCatch:
        pushl %ebp
        movl %esp, %ebp
.Lcall:
        call _RaiseNilObjectException
.Lreturn:
        xorl %eax, %eax
        popl %ebp
        ret
.Lpad:
        call _TakeCurrentException
        popl %ebp
        ret
_DwarfImageCatch_end:

CIE .Lcie, "zLR", 0x1b
LSDA .Llsda, _DwarfImageCatch, .Lcall, .Lreturn, .Lpad-_DwarfImageCatch
FDE _DwarfImageCatchFde, .Lcie, _DwarfImageCatch, .Llsda
