# int32_t GuardedCopyBytes(void* to, const void* from, uint32_t count): 1 when
# every byte was copied. An access violation of the one copying instruction
# resumes at GuardedCopyRecover, which gives 0 (GuardedRead.cpp's handler).
        .text
        .globl _GuardedCopyBytes
        .def _GuardedCopyBytes; .scl 2; .type 32; .endef
_GuardedCopyBytes:
        pushl %ebp
        movl %esp, %ebp
        pushl %esi
        pushl %edi
        movl 8(%ebp), %edi
        movl 12(%ebp), %esi
        movl 16(%ebp), %ecx
        cld
        .globl _GuardedCopyFault
_GuardedCopyFault:
        rep movsb
        movl $1, %eax
        jmp 1f
        .globl _GuardedCopyRecover
_GuardedCopyRecover:
        xorl %eax, %eax
1:
        popl %edi
        popl %esi
        popl %ebp
        ret
