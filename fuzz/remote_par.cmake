# The remote.par reader over arbitrary bytes: whatever it takes, the file it
# then writes is read back whole with the same values.
z_fuzz(remote_par ${CMAKE_CURRENT_LIST_DIR}/remote_par_fuzz.cpp remote_konfig)
