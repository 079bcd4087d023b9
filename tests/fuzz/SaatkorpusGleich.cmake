# Writes the seed corpus twice, each time with new processes, into ORDNER/1 and ORDNER/2 and
# compares them byte for byte (cmake -P, with the arguments of Saatkorpus.cmake but SAATEN and
# DATEN): the fuzz targets start from the same inputs on every machine and in every build.
foreach(n 1 2)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSAATEN=${ORDNER}/${n}/saaten -DDATEN=${ORDNER}/${n}/daten
                          -DSAATPROGRAMM=${SAATPROGRAMM} -DDATENPROGRAMM=${DATENPROGRAMM} -DFUNDE=${FUNDE}
                          -P ${CMAKE_CURRENT_LIST_DIR}/Saatkorpus.cmake
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "seed corpus ${n} not written")
  endif()
endforeach()
file(GLOB_RECURSE erste RELATIVE ${ORDNER}/1/saaten ${ORDNER}/1/saaten/*)
file(GLOB_RECURSE zweite RELATIVE ${ORDNER}/2/saaten ${ORDNER}/2/saaten/*)
list(SORT erste)
list(SORT zweite)
if(NOT erste STREQUAL zweite)
  message(FATAL_ERROR "the corpora hold other files:\n${erste}\n${zweite}")
endif()
list(LENGTH erste anzahl)
if(anzahl EQUAL 0)
  message(FATAL_ERROR "no seed written")
endif()
set(verschieden)
foreach(f ${erste})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ORDNER}/1/saaten/${f} ${ORDNER}/2/saaten/${f}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    list(APPEND verschieden ${f})
  endif()
endforeach()
if(verschieden)
  message(FATAL_ERROR "seeds differ between two writings: ${verschieden}")
endif()
message(STATUS "${anzahl} seeds, byte-identical in two writings")
