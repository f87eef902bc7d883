# Functions as compiled code lays out handlers: an ebp frame, a call of a
# raising export, then a jump over the marker record that the dispatcher
# scans for. The five-byte jump is written out (the assembler would shorten
# it), and no byte pair C9 C3 or 5D C3 comes before a real epilogue.
        .text

# A jump to `over` in its five-byte form with a marker after it.
.macro MARKED_JUMP over, marker
        .byte 0xE9
        .long \over - . - 4
        .long \marker
.endm
# A handler entry; the handler code follows it.
.macro HANDLER over, variable
        MARKED_JUMP \over, 0x411
        .word 0
        .word \variable
.endm

# Object* MarkerCatchNew(void): raises a NilObjectException; the handler
# gives its exception variable, the normal path 0.
        .globl _MarkerCatchNew
_MarkerCatchNew:
        pushl %ebp
        movl %esp, %ebp
        subl $8, %esp
        movl $0, -4(%ebp)
        call _RaiseNilObjectException
        HANDLER 1f, -4
        movl -4(%ebp), %eax
        jmp 2f
1:      xorl %eax, %eax
2:      movl %ebp, %esp
        popl %ebp
        ret

# int32_t MarkerCatchNoVariable(Object* e): raises e; 1 when the handler,
# which has no exception variable, ran.
        .globl _MarkerCatchNoVariable
_MarkerCatchNoVariable:
        pushl %ebp
        movl %esp, %ebp
        pushl 8(%ebp)
        call _RuntimeRaiseException
        HANDLER 1f, 0
        movl $1, %eax
        jmp 2f
1:      xorl %eax, %eax
2:      movl %ebp, %esp
        popl %ebp
        ret

# Object* MarkerCatchNested(Object* e): raises e. A protected region that
# begins after the call site has its own handler (giving 2); the enclosing
# handler gives its exception variable.
        .globl _MarkerCatchNested
_MarkerCatchNested:
        pushl %ebp
        movl %esp, %ebp
        subl $8, %esp
        movl $0, -4(%ebp)
        pushl 8(%ebp)
        call _RuntimeRaiseException
        MARKED_JUMP 3f, 0x412
3:      nop
        HANDLER 4f, -8
        movl $2, %eax
        jmp 9f
4:      MARKED_JUMP 5f, 0x413
5:      HANDLER 6f, -4
        movl -4(%ebp), %eax
        jmp 9f
6:      xorl %eax, %eax
9:      movl %ebp, %esp
        popl %ebp
        ret

# int32_t MarkerCatchThroughCallee(void): the handler's region holds a call
# of a compiled function without a handler that raises; that function goes
# on after the raise and returns 7 into the handler, which gives it.
        .globl _MarkerCatchThroughCallee
_MarkerCatchThroughCallee:
        pushl %ebp
        movl %esp, %ebp
        call _MarkerRaisingCallee
        HANDLER 1f, 0
        jmp 2f
1:      xorl %eax, %eax
2:      popl %ebp
        ret

_MarkerRaisingCallee:
        pushl %ebp
        movl %esp, %ebp
        call _RaiseNilObjectException
        movl $7, %eax
        popl %ebp
        ret
