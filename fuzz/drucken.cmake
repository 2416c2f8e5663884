# The model report over arbitrary bytes: a file is refused with a message or
# printed in full.
z_fuzz(drucken ${CMAKE_CURRENT_LIST_DIR}/drucken_fuzz.cpp drucken_lib)
