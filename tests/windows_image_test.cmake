# Has OBJDUMP tell what kind of file PROGRAM is and which libraries it imports.

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM}
  OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "pei-i386|\\(Windows CUI\\)|DLL Name: [^\n]+" facts
  "${headers}")
set(expected pei-i386 "(Windows CUI)"
  "DLL Name: KERNEL32.dll" "DLL Name: msvcrt.dll")
if(NOT facts STREQUAL expected)
  message(FATAL_ERROR "Expected ${expected}\nbut found ${facts}")
endif()
