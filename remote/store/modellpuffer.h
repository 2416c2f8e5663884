// The model buffer: one model image on its way between the transmitter, the
// store and a file. The longest image the program handles is its size.
#pragma once

#include <cstdint>

constexpr int MODELLPUFFER_GROESSE = 10000;

extern uint8_t modellpuffer[MODELLPUFFER_GROESSE];
