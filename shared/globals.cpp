#include "shared/records.h"

z7700_typ Z7700{};
ramdisk_typ Ramdisk{};
modell_header_typ Modell_header[MODELL_HEADER_ANZAHL]{};
modell_typ Modell{};
