# The framework library: every subsystem folder under src/ is compiled into one
# object library, which makes both the DLL and the static library that white-box
# tests link. Each subsystem lists its exports in src/<subsystem>/*.def files
# (lines `Name` or `Alias = Body`).

set(QV_SUBSYSTEMS core strings values app graphics controls listbox textedit
    files net database pelm media ole pluginservices debugger)

set(QV_SOURCES)
set(QV_EXPORT_FRAGMENTS)
foreach(sub IN LISTS QV_SUBSYSTEMS)
  file(GLOB_RECURSE sub_sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/${sub}/*.cpp ${CMAKE_SOURCE_DIR}/src/${sub}/*.c
       ${CMAKE_SOURCE_DIR}/src/${sub}/*.S)
  list(APPEND QV_SOURCES ${sub_sources})
  file(GLOB_RECURSE sub_exports CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${sub}/*.def)
  list(APPEND QV_EXPORT_FRAGMENTS ${sub_exports})
endforeach()

# The entry-point tables are generated from their rows in tools/entrypoints and
# the export lists, so a row gets its function once an export list holds it.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(QV_ENTRY_POINTS ${CMAKE_BINARY_DIR}/generated/EntryPointTables.cpp)
set(entry_point_tool ${CMAKE_SOURCE_DIR}/tools/entrypoints)
add_custom_command(OUTPUT ${QV_ENTRY_POINTS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${Python3_EXECUTABLE} ${entry_point_tool}/generate.py ${entry_point_tool}/tables.tsv
          ${QV_ENTRY_POINTS} ${QV_EXPORT_FRAGMENTS}
  DEPENDS ${entry_point_tool}/generate.py ${entry_point_tool}/tables.tsv ${QV_EXPORT_FRAGMENTS}
  COMMENT "Generating the entry-point tables" VERBATIM)

# Double arithmetic rounds as IEEE double does: SSE2 scalar operations instead
# of the x87 unit, whose wider intermediates move results on a rounding edge.
# Results the calling convention returns in st(0) stay there.
# Compiled callers align the stack only to 4 bytes. A function that works with
# 128-bit data realigns its frame (-mstackrealign), and one that also calls a
# callee-pop function does so through a copied return address, which the
# exception dispatcher would rewrite in vain. So 128-bit data stays rare: no
# auto-vectorised loops, and block moves and clears by pieces in 32-bit
# registers, as before (tests/dll checks that no export realigns that way).
add_library(qv_double_arithmetic INTERFACE)
target_compile_options(qv_double_arithmetic INTERFACE -msse2 -mfpmath=sse -mstackrealign -fno-tree-vectorize
                       -mtune-ctrl=^sse_unaligned_load_optimal,^sse_unaligned_store_optimal)

add_library(qvobjects OBJECT ${QV_SOURCES} ${QV_ENTRY_POINTS})
target_link_libraries(qvobjects PUBLIC qv_double_arithmetic)
target_include_directories(qvobjects PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(qvobjects PUBLIC
  WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601 _USE_MATH_DEFINES)
# No C++ exception may cross an export or a callback into compiled code.
target_compile_options(qvobjects PRIVATE
  $<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions> -Wall -Wextra -Wno-unused-parameter
  # Assertion reports name sources relative to the project root.
  -fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=)
target_link_libraries(qvobjects PUBLIC qv_icu qv_yajl
  user32 gdi32 gdiplus msimg32 comctl32 comdlg32 shell32 ole32 oleaut32 uuid
  advapi32 version winmm shlwapi secur32 crypt32 windowscodecs urlmon)

add_library(qvcore_archive STATIC $<TARGET_OBJECTS:qvobjects>)
target_link_libraries(qvcore_archive PUBLIC qvobjects)
# Tests and benchmarks take every object, as the DLL does: classes register
# their rows from files that nothing else may reference.
add_library(qvcore INTERFACE)
target_link_libraries(qvcore INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,qvcore_archive>)

set(QV_DEF ${CMAKE_BINARY_DIR}/QVGUIFrameworkWin32.def)
string(REPLACE ";" "|" fragment_list "${QV_EXPORT_FRAGMENTS}")
add_custom_command(OUTPUT ${QV_DEF}
  COMMAND ${CMAKE_COMMAND} -DOUT=${QV_DEF} "-DFRAGMENTS=${fragment_list}"
          -P ${CMAKE_SOURCE_DIR}/cmake/MergeExports.cmake
  DEPENDS ${QV_EXPORT_FRAGMENTS} ${CMAKE_SOURCE_DIR}/cmake/MergeExports.cmake
  COMMENT "Merging export lists" VERBATIM)

add_library(QVGUIFrameworkWin32 SHARED
  src/dll/DllMain.cpp src/dll/version.rc src/dll/cursors.rc ${QV_DEF} $<TARGET_OBJECTS:qvobjects>)
target_link_libraries(QVGUIFrameworkWin32 PRIVATE qvobjects)
set_target_properties(QVGUIFrameworkWin32 PROPERTIES PREFIX "" IMPORT_PREFIX "lib")
