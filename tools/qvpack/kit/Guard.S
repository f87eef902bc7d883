# void QVKitGuard(RuntimeObject* app, void (*function)(void)): the application's
# exception guard. It calls the function with a handler after the call, in
# the marker form compiled code lays out (a five-byte jump over the marker
# record); the handler hands the exception to RuntimeUnhandledException and
# drops the reference that its variable holds.
        .text
        .globl _QVKitGuard
_QVKitGuard:
        pushl %ebp
        movl %esp, %ebp
        subl $8, %esp
        movl $0, -4(%ebp)
        call *12(%ebp)
        .byte 0xE9
        .long 1f - . - 4
        .long 0x411
        .word 0
        .word -4
        pushl -4(%ebp)
        call _RuntimeUnhandledException
        addl $4, %esp
        pushl -4(%ebp)
        call _RuntimeUnlockObject
        addl $4, %esp
1:      movl %ebp, %esp
        popl %ebp
        ret
