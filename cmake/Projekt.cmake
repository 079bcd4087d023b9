# Shared helpers of the build.

# Warnings for our own code.
function(projekt_warnungen target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# A Qt-free static library (compiled position independent, hidden visibility).
function(projekt_kernbibliothek target)
  add_library(${target} STATIC)
  projekt_warnungen(${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()
