# The simulator's storage over any settings file and store index: start-up,
# reading by kind, unique names, a name change and the shut-down, in a
# scratch tree.
z_fuzz(simulator_speicher ${CMAKE_CURRENT_LIST_DIR}/simulator_speicher_fuzz.cpp simulator_firmware)
