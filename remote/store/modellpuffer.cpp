#include "remote/store/modellpuffer.h"

uint8_t modellpuffer[MODELLPUFFER_GROESSE]{};
