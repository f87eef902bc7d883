# The debuggee's statements, each a 5-byte call of DebuggerHook. The main
# function's first instruction is one, so the code's first byte is a
# statement: the first entry goes on to ProgramMain, later calls return.
        .section .text.qvmain,"xr"
        .globl _QVMain
        .def _QVMain; .scl 2; .type 32; .endef
_QVMain:
        .globl _FirstStatement
_FirstStatement:
        call _DebuggerHook
        cmpl $0, _gStarted
        jne 1f
        jmp _ProgramMain
1:
        ret

        .text
        .globl _Outer
        .def _Outer; .scl 2; .type 32; .endef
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
        .def _Inner; .scl 2; .type 32; .endef
_Inner:
        pushl %ebp
        movl %esp, %ebp
        .globl _InnerFirst
_InnerFirst:
        call _DebuggerHook
        popl %ebp
        ret

# void Recurse(int32_t depth): a break at depth 0.
        .globl _Recurse
        .def _Recurse; .scl 2; .type 32; .endef
_Recurse:
        pushl %ebp
        movl %esp, %ebp
        movl 8(%ebp), %eax
        testl %eax, %eax
        jz 2f
        decl %eax
        pushl %eax
        call _Recurse
        addl $4, %esp
        popl %ebp
        ret
2:
        call _RuntimeDebuggerBreak
        popl %ebp
        ret
