# Runs PROBE, under EMULATOR if there is one, and has ADDR2LINE resolve the
# trace in its report.

execute_process(COMMAND ${EMULATOR} ${PROBE} ERROR_VARIABLE report)
if(NOT report MATCHES "\\[running\\]:\n(.+)\n$")
  message(FATAL_ERROR "No trace in:\n${report}")
endif()
string(REPLACE "\n" ";" frames "${CMAKE_MATCH_1}")

execute_process(COMMAND ${ADDR2LINE} -Cfp -e ${PROBE} ${frames}
  OUTPUT_VARIABLE calls COMMAND_ERROR_IS_FATAL ANY)
set(any "[^\n]*") # the names in a Windows program come out mangled
if(NOT calls MATCHES
    "^${any}UpperCase${any}\n${any}Inner${any}\n${any}Outer${any}\nmain ")
  message(FATAL_ERROR "Wrong calls:\n${calls}\nin the trace of:\n${report}")
endif()
