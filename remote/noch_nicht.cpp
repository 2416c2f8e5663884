#include "remote/noch_nicht.h"

#include <cstdio>
#include <string>

#include "platform/keyboard.h"
#include "remote/screens/dialogs.h"
#include "remote/screens/screens.h"
#include "shared/common.h"
#include "shared/records.h"

void noch_nicht_da(const char* was) {
  std::snprintf(mtext[0], sizeof mtext[0], " %s ", was);
  std::snprintf(mtext[1], sizeof mtext[1], " is not available in this version of remote yet ");
  mtext[2][0] = 0;
  meldung_zeigen(mtext, 1);
  tastatur_leeren();
  dos::tastatur().taste_holen();
  maske(99, MASKE_SCHLIESSEN);
}

void bild_fehlt(int16_t nummer) {
  std::string was = "Screen " + std::to_string(nummer);
  noch_nicht_da(was.c_str());
}

int16_t geber_abgleichen() {
  noch_nicht_da("Automatic calibration");
  return NOCH_NICHT_DA;
}

void spannung_eichen(int16_t) { noch_nicht_da("Voltage calibration"); }

int16_t kontrast_einstellen() {
  noch_nicht_da("Display contrast");
  return NOCH_NICHT_DA;
}

void ramdisk_leeren() {
  Ramdisk.letzter_speicher = 0;
  Ramdisk.anzahl_speicher = 0;
  const uint16_t anfang = be16u(0x0400);
  for (int i = 0; i < 100; ++i) {
    Ramdisk.prognr[i] = 0xFF;
    Ramdisk.length[i] = 0;
    Ramdisk.entry[i] = anfang;
  }
  Ramdisk.ende = anfang;
}

void statusbericht_drucken() { noch_nicht_da("Status report"); }

int16_t sender_einrichten(int16_t) {
  noch_nicht_da("Commissioning");
  return NOCH_NICHT_DA;
}

int16_t sprachen_neu_laden() {
  noch_nicht_da("Language reload");
  return NOCH_NICHT_DA;
}
