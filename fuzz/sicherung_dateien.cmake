# The restores' files over arbitrary bytes: a backup (.kpl) and a RAM dump
# (.ram) are refused with a reason or taken apart within the file, and the
# full restore and the RAM restore run over them against a line that
# answers every byte.
z_fuzz(sicherung_dateien ${CMAKE_CURRENT_LIST_DIR}/sicherung_dateien_fuzz.cpp remote_sicherung)
