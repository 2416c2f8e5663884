/*
 * Gives the two shared arrays their storage, zero-filled at program start.
 */
#include "remote/store/modellpuffer.h"

uint8_t modellpuffer[MODELLPUFFER_GROESSE]{};
int16_t auswahlflags[AUSWAHLFLAGS_ANZAHL]{};
