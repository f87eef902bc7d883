#pragma once
// Framework work that may run compiled handlers is guarded through this header.

// Runs the function under the compiled application's exception guard (its
// "_CallFunctionWithExceptionHandling" method), so that an exception a
// handler lets escape reaches the unhandled-exception path.
using FrameworkFunction = void (*)();
void CallWithExceptionHandling(FrameworkFunction function);
