# The simulator's signal chain over any model file the reader takes: the
# steps run with moving sticks and switches, with the model relinked in
# between, and every output stays in its range.
z_fuzz(simulator_signal ${CMAKE_CURRENT_LIST_DIR}/simulator_signal_fuzz.cpp simulator_firmware)
