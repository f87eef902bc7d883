# Functions described by hand-written DWARF tables, as compiled code that
# registers its FDEs carries them. Each takes (body, take): it calls body()
# inside a call site and returns 0 when that call returns normally; its
# landing pad returns take(). The tables lie in .text beside the code, so
# their pc-relative words are resolved here.
        .text

#include "DwarfTables.inc"

# A function whose call site ends exactly at the return address.
        .globl _DwarfCatch
_DwarfCatch:
        pushl %ebp
        movl %esp, %ebp
.LcatchCall:
        call *8(%ebp)
.LcatchReturn:
        xorl %eax, %eax
        popl %ebp
        ret
.LcatchPad:
        call *12(%ebp)
        popl %ebp
        ret
_DwarfCatch_end:

# Its call site ends one byte before the return address: no record holds it.
        .globl _DwarfShortSite
_DwarfShortSite:
        pushl %ebp
        movl %esp, %ebp
.LshortCall:
        call *8(%ebp)
.LshortReturn:
        xorl %eax, %eax
        popl %ebp
        ret
.LshortPad:
        call *12(%ebp)
        popl %ebp
        ret
_DwarfShortSite_end:

# Its call site has landing pad 0, so the caller's handler is next.
_DwarfNoPad:
        pushl %ebp
        movl %esp, %ebp
.LnoPadCall:
        call *8(%ebp)
.LnoPadReturn:
        xorl %eax, %eax
        popl %ebp
        ret
_DwarfNoPad_end:

# Calls _DwarfNoPad(body, take) inside its own call site.
        .globl _DwarfPassOver
_DwarfPassOver:
        pushl %ebp
        movl %esp, %ebp
        pushl 12(%ebp)
        pushl 8(%ebp)
.LpassCall:
        call _DwarfNoPad
.LpassReturn:
        xorl %eax, %eax
        movl %ebp, %esp
        popl %ebp
        ret
.LpassPad:
        call *12(%ebp)
        movl %ebp, %esp
        popl %ebp
        ret
_DwarfPassOver_end:

# A CIE whose augmentation has an unknown letter before the LSDA encoding.
        .globl _DwarfUnknownLetter
_DwarfUnknownLetter:
        pushl %ebp
        movl %esp, %ebp
.LletterCall:
        call *8(%ebp)
.LletterReturn:
        xorl %eax, %eax
        popl %ebp
        ret
.LletterPad:
        call *12(%ebp)
        popl %ebp
        ret
_DwarfUnknownLetter_end:

# DwarfBrokenChain(body, take, frame): calls body() with `frame` in place of
# its own frame pointer, so the chain of saved frame pointers breaks there.
        .globl _DwarfBrokenChain
_DwarfBrokenChain:
        pushl %ebp
        movl %esp, %ebp
        pushl %ebx
        movl %ebp, %ebx
        movl 8(%ebp), %eax
        movl 16(%ebp), %ebp
.LbrokenCall:
        call *%eax
.LbrokenReturn:
        movl %ebx, %ebp
        xorl %eax, %eax
        popl %ebx
        popl %ebp
        ret
.LbrokenPad:
        movl %ebx, %ebp
        call *12(%ebp)
        popl %ebx
        popl %ebp
        ret
_DwarfBrokenChain_end:

CIE .Lcie, "zLR", 0x1b
CIE .LcieUnknown, "zXLR", 0x1b
LSDA .LcatchLsda, _DwarfCatch, .LcatchCall, .LcatchReturn, .LcatchPad-_DwarfCatch
LSDA .LshortLsda, _DwarfShortSite, .LshortCall, .LshortReturn-1, .LshortPad-_DwarfShortSite
LSDA .LnoPadLsda, _DwarfNoPad, .LnoPadCall, .LnoPadReturn, 0
LSDA .LpassLsda, _DwarfPassOver, .LpassCall, .LpassReturn, .LpassPad-_DwarfPassOver
LSDA .LbrokenLsda, _DwarfBrokenChain, .LbrokenCall, .LbrokenReturn, .LbrokenPad-_DwarfBrokenChain
LSDA .LletterLsda, _DwarfUnknownLetter, .LletterCall, .LletterReturn, .LletterPad-_DwarfUnknownLetter
FDE _DwarfCatchFde, .Lcie, _DwarfCatch, .LcatchLsda
FDE _DwarfShortSiteFde, .Lcie, _DwarfShortSite, .LshortLsda
FDE _DwarfNoPadFde, .Lcie, _DwarfNoPad, .LnoPadLsda
FDE _DwarfPassOverFde, .Lcie, _DwarfPassOver, .LpassLsda
FDE _DwarfUnknownLetterFde, .LcieUnknown, _DwarfUnknownLetter, .LletterLsda
FDE _DwarfBrokenChainFde, .Lcie, _DwarfBrokenChain, .LbrokenLsda
