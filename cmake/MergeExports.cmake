# Joins the per-subsystem export lists into the DLL's module-definition file.
set(text "LIBRARY QVGUIFrameworkWin32.dll\nEXPORTS\n")
string(REPLACE "|" ";" FRAGMENTS "${FRAGMENTS}")
foreach(fragment IN LISTS FRAGMENTS)
  file(READ ${fragment} body)
  string(APPEND text "${body}\n")
endforeach()
file(WRITE ${OUT}.tmp "${text}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
