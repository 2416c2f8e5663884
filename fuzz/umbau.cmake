# umbau's reader over arbitrary bytes: a file is refused with a message or
# converted; the converted file is one the simulator takes and that umbau
# converts again.
z_fuzz(umbau ${CMAKE_CURRENT_LIST_DIR}/umbau_fuzz.cpp umbau_lib)
