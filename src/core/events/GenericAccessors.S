# Calls a property accessor or method with three or four 32-bit arguments and
# hands back whatever it returned untouched: eax, eax:edx or st(0). A null
# function gives 0 in eax:edx.
        .text

# name: the export; last: the frame offset of its last argument.
.macro GENERIC_CALL name, last
        .globl \name
        .def \name; .scl 2; .type 32; .endef
\name:
        pushl %ebp
        movl %esp, %ebp
        movl 8(%ebp), %eax
        xorl %edx, %edx
        testl %eax, %eax
        jz 1f
        argument = \last
        .rept (\last - 8) / 4
        pushl argument(%ebp)
        argument = argument - 4
        .endr
        call *%eax
1:
        leave
        ret
.endm

        GENERIC_CALL _RuntimeGenericGetter, 20
        GENERIC_CALL _RuntimeGenericSetter, 24
