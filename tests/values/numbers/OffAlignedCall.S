# Calls a function with its argument words from an array, as compiled code
# does, but with the stack at the call aligned to 4 bytes and not to 8 (nor
# 16), and hands back what it returned untouched: eax:edx or st(0).
#   CallOffAligned(function, count, words)
        .text
        .globl _CallOffAligned
        .def _CallOffAligned; .scl 2; .type 32; .endef
_CallOffAligned:
        pushl %ebp
        movl %esp, %ebp
        pushl %esi
        movl 12(%ebp), %ecx
        movl 16(%ebp), %esi
        # Room for the words, then down to 4 past a 16-byte boundary.
        leal (,%ecx,4), %eax
        subl %eax, %esp
        subl $16, %esp
        andl $-16, %esp
        addl $4, %esp
        xorl %edx, %edx
1:
        cmpl %ecx, %edx
        jae 2f
        movl (%esi,%edx,4), %eax
        movl %eax, (%esp,%edx,4)
        incl %edx
        jmp 1b
2:
        call *8(%ebp)
        leal -4(%ebp), %esp
        popl %esi
        popl %ebp
        ret
