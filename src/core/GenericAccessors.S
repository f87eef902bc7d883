# Calls a property accessor or method with three or four 32-bit arguments and
# hands back whatever it returned untouched: eax, eax:edx or st(0).
        .text

        .globl _RuntimeGenericGetter
        .def _RuntimeGenericGetter; .scl 2; .type 32; .endef
_RuntimeGenericGetter:
        pushl %ebp
        movl %esp, %ebp
        pushl 20(%ebp)
        pushl 16(%ebp)
        pushl 12(%ebp)
        call *8(%ebp)
        leave
        ret

        .globl _RuntimeGenericSetter
        .def _RuntimeGenericSetter; .scl 2; .type 32; .endef
_RuntimeGenericSetter:
        pushl %ebp
        movl %esp, %ebp
        pushl 24(%ebp)
        pushl 20(%ebp)
        pushl 16(%ebp)
        pushl 12(%ebp)
        call *8(%ebp)
        leave
        ret
