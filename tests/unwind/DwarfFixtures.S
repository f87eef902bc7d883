# Functions described by hand-written DWARF tables, as compiled code that
# registers its FDEs carries them. The tables lie in .text beside the code,
# so their pc-relative words are resolved here.
        .text

#include "DwarfTables.inc"

# name(body, take): calls body() at nameCall and returns 0 when that call
# returns normally; the landing pad at namePad returns take().
.macro CATCHER name
        .globl \name
\name:
        pushl %ebp
        movl %esp, %ebp
\name\()Call:
        call *8(%ebp)
\name\()Return:
        xorl %eax, %eax
        popl %ebp
        ret
\name\()Pad:
        call *12(%ebp)
        popl %ebp
        ret
\name\()_end:
.endm

# Its LSDA, one call site from nameCall to `end`, and its FDE nameFde.
.macro CATCHER_TABLES name, cie, end, pad, encoding=0x01, value=.uleb128
        LSDA .L\name\()Lsda, \name, \name\()Call, \end, \pad, \encoding, \value
        FDE \name\()Fde, \cie, \name, .L\name\()Lsda
.endm

CATCHER _DwarfCatch
CATCHER _DwarfShortSite
CATCHER _DwarfNoPad
CATCHER _DwarfTwoByteSites
CATCHER _DwarfUnsignedLsda
CATCHER _DwarfAbsoluteLsda
CATCHER _DwarfUnknownLetter

# DwarfPassOver(body, take): calls DwarfNoPad(body, take) inside its own call site.
        .globl _DwarfPassOver
_DwarfPassOver:
        pushl %ebp
        movl %esp, %ebp
        pushl 12(%ebp)
        pushl 8(%ebp)
_DwarfPassOverCall:
        call _DwarfNoPad
_DwarfPassOverReturn:
        xorl %eax, %eax
        movl %ebp, %esp
        popl %ebp
        ret
_DwarfPassOverPad:
        call *12(%ebp)
        movl %ebp, %esp
        popl %ebp
        ret
_DwarfPassOver_end:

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
_DwarfBrokenChainCall:
        call *%eax
_DwarfBrokenChainReturn:
        movl %ebx, %ebp
        xorl %eax, %eax
        popl %ebx
        popl %ebp
        ret
_DwarfBrokenChainPad:
        movl %ebx, %ebp
        call *12(%ebp)
        popl %ebx
        popl %ebp
        ret
_DwarfBrokenChain_end:

# DwarfExceptionHelper(callback, context): the compiled application's
# exception helper; gives the exception callback(context) raised, or nil.
        .globl _DwarfExceptionHelper
_DwarfExceptionHelper:
        pushl %ebp
        movl %esp, %ebp
        pushl 12(%ebp)
_DwarfExceptionHelperCall:
        call *8(%ebp)
_DwarfExceptionHelperReturn:
        xorl %eax, %eax
        movl %ebp, %esp
        popl %ebp
        ret
_DwarfExceptionHelperPad:
        call _TakeCurrentException
        movl %ebp, %esp
        popl %ebp
        ret
_DwarfExceptionHelper_end:

CIE .Lcie, "zLR", 0x1b
# Augmentation with a letter the reader does not know, before the LSDA's.
CIE .LcieUnknown, "zXLR", 0x1b
# LSDA pointers pc-relative but unsigned, and absolute (not supported).
CIE .LcieUnsigned, "zLR", 0x13
CIE .LcieAbsolute, "zLR", 0x00

CATCHER_TABLES _DwarfCatch, .Lcie, _DwarfCatchReturn, _DwarfCatchPad-_DwarfCatch
# The call site ends one byte before the return address: no record holds it.
CATCHER_TABLES _DwarfShortSite, .Lcie, _DwarfShortSiteReturn-1, _DwarfShortSitePad-_DwarfShortSite
CATCHER_TABLES _DwarfNoPad, .Lcie, _DwarfNoPadReturn, 0
CATCHER_TABLES _DwarfTwoByteSites, .Lcie, _DwarfTwoByteSitesReturn, _DwarfTwoByteSitesPad-_DwarfTwoByteSites, 0x0a, .short
CATCHER_TABLES _DwarfUnsignedLsda, .LcieUnsigned, _DwarfUnsignedLsdaReturn, _DwarfUnsignedLsdaPad-_DwarfUnsignedLsda
CATCHER_TABLES _DwarfAbsoluteLsda, .LcieAbsolute, _DwarfAbsoluteLsdaReturn, _DwarfAbsoluteLsdaPad-_DwarfAbsoluteLsda
CATCHER_TABLES _DwarfUnknownLetter, .LcieUnknown, _DwarfUnknownLetterReturn, _DwarfUnknownLetterPad-_DwarfUnknownLetter
CATCHER_TABLES _DwarfPassOver, .Lcie, _DwarfPassOverReturn, _DwarfPassOverPad-_DwarfPassOver
CATCHER_TABLES _DwarfBrokenChain, .Lcie, _DwarfBrokenChainReturn, _DwarfBrokenChainPad-_DwarfBrokenChain
CATCHER_TABLES _DwarfExceptionHelper, .Lcie, _DwarfExceptionHelperReturn, _DwarfExceptionHelperPad-_DwarfExceptionHelper
