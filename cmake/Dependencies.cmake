# Imported targets for the dependencies that tools/bootstrap built into QV_DEPS.

set(QV_ICU ${QV_DEPS}/icu)
add_library(qv_icu INTERFACE)
target_include_directories(qv_icu SYSTEM INTERFACE ${QV_ICU}/include)
# Full paths: the import libraries are .dll.a files, which -static would skip.
target_link_libraries(qv_icu INTERFACE
  ${QV_ICU}/lib/libicuin.dll.a ${QV_ICU}/lib/libicuuc.dll.a ${QV_ICU}/lib/libicudt.dll.a)
target_compile_definitions(qv_icu INTERFACE U_SHOW_CPLUSPLUS_API=0)
file(GLOB QV_ICU_DLLS ${QV_ICU}/bin/*.dll)
file(COPY ${QV_ICU_DLLS} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

add_library(qv_yajl INTERFACE)
target_include_directories(qv_yajl SYSTEM INTERFACE ${QV_DEPS}/yajl/include)
target_link_libraries(qv_yajl INTERFACE ${QV_DEPS}/yajl/lib/libyajl.a)

add_library(qv_gtest INTERFACE)
target_include_directories(qv_gtest SYSTEM INTERFACE ${QV_DEPS}/googletest/include)
target_link_libraries(qv_gtest INTERFACE
  ${QV_DEPS}/googletest/lib/libgmock.a ${QV_DEPS}/googletest/lib/libgtest.a)

add_library(qv_benchmark INTERFACE)
target_include_directories(qv_benchmark SYSTEM INTERFACE ${QV_DEPS}/benchmark/include)
target_compile_definitions(qv_benchmark INTERFACE BENCHMARK_STATIC_DEFINE)
target_link_libraries(qv_benchmark INTERFACE
  ${QV_DEPS}/benchmark/lib/libbenchmark_main.a ${QV_DEPS}/benchmark/lib/libbenchmark.a shlwapi)

# The SQLite engine, for its plugin only; the library itself links no engine.
# Built from its amalgamation here, so that it computes doubles and keeps its
# frames as the library does (plugins/sqlite links qv_double_arithmetic to it).
add_library(qv_sqlite STATIC ${QV_DEPS}/sqlite-amalgamation/sqlite3.c)
target_include_directories(qv_sqlite SYSTEM PUBLIC ${QV_DEPS}/sqlite-amalgamation)
target_compile_definitions(qv_sqlite PRIVATE SQLITE_ENABLE_COLUMN_METADATA SQLITE_THREADSAFE=1)
target_compile_options(qv_sqlite PRIVATE -w)
