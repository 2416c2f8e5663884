# The terminal's key decoder over arbitrary input bytes.
z_fuzz(key_decoder ${CMAKE_CURRENT_LIST_DIR}/key_decoder_fuzz.cpp platform)
