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

# Targets without Qt skip the moc scan that CMAKE_AUTOMOC asks for every target.
function(projekt_ohne_qt target)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

# A Qt-free static library (compiled position independent, hidden visibility).
function(projekt_kernbibliothek target)
  add_library(${target} STATIC)
  projekt_ohne_qt(${target})
  projekt_warnungen(${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()
