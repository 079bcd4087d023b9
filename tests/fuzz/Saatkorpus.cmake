# Writes the seed corpus of the fuzz targets into SAATEN/<target>/ (cmake -P): the seed writer
# SAATPROGRAMM, the program-data generator DATENPROGRAMM (material libraries and the profile
# table, made in DATEN) and the inputs kept from earlier findings (FUNDE/<target>/).
foreach(v SAATEN DATEN SAATPROGRAMM DATENPROGRAMM FUNDE)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "Saatkorpus.cmake needs -D${v}=")
  endif()
endforeach()

function(lauf)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN}: ${rc}")
  endif()
endfunction()

file(REMOVE_RECURSE ${SAATEN} ${DATEN})
file(MAKE_DIRECTORY ${SAATEN}/baustoffbibliothek ${SAATEN}/profile ${SAATEN}/baustoffe_msv ${DATEN})
lauf(${SAATPROGRAMM} ${SAATEN})
lauf(${DATENPROGRAMM} ${DATEN})
file(COPY ${DATEN}/Baustoffe.qsk ${DATEN}/Standard-Baustoffe.qsk ${DATEN}/Rahmex-Baustoffe.qsk
     DESTINATION ${SAATEN}/baustoffbibliothek)
file(COPY ${DATEN}/Profile.txt DESTINATION ${SAATEN}/profile)
file(COPY ${DATEN}/Baustoffe-MSV.txt DESTINATION ${SAATEN}/baustoffe_msv)
file(GLOB funde RELATIVE ${FUNDE} ${FUNDE}/*/*)
foreach(f ${funde})
  get_filename_component(ziel ${f} DIRECTORY)
  file(COPY ${FUNDE}/${f} DESTINATION ${SAATEN}/${ziel})
endforeach()
