# Statements as a debug build compiles them: each starts with a 5-byte call of
# DebuggerHook. The sites' code range is SitesBegin to SitesEnd; the first
# statement is its first byte.
        .text
        .globl _SitesBegin
_SitesBegin:
        .globl _SiteAtStart
_SiteAtStart:
        call _DebuggerHook
        ret

        .globl _Outer
_Outer:
        pushl %ebp
        movl %esp, %ebp
        .globl _OuterFirst
_OuterFirst:
        call _DebuggerHook
        call _Inner
        .globl _OuterSecond
_OuterSecond:
        call _DebuggerHook
        popl %ebp
        ret

        .globl _Inner
_Inner:
        pushl %ebp
        movl %esp, %ebp
        .globl _InnerFirst
_InnerFirst:
        call _DebuggerHook
        .globl _InnerSecond
_InnerSecond:
        call _DebuggerHook
        popl %ebp
        ret
        .globl _SitesEnd
_SitesEnd:
