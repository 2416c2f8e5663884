# The PROG.INI port line of reader over arbitrary bytes.
if(TARGET reader_lib)
  z_fuzz(prog_ini ${CMAKE_CURRENT_LIST_DIR}/prog_ini_fuzz.cpp reader_lib)
endif()
