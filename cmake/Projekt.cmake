# Shared helpers of the build.

# Warnings for our own code.
function(projekt_warnungen target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # GCC 12 reports string concatenations of the standard library as overlapping copies when
  # optimising (a false positive of that release).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# A Qt-free static library (compiled position independent, hidden visibility).
function(projekt_kernbibliothek target)
  add_library(${target} STATIC)
  projekt_warnungen(${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()
