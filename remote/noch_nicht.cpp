/*
 * Shows a message box in place of an operation or screen, blocks until a key is pressed and closes
 * the box.
 */
#include "remote/noch_nicht.h"

#include <cstdio>
#include <string>

#include "platform/keyboard.h"
#include "remote/screens/dialogs.h"
#include "remote/screens/screens.h"

void noch_nicht_da(const char* was) {
  std::snprintf(mtext[0], sizeof mtext[0], " %s ", was);
  std::snprintf(mtext[1], sizeof mtext[1], " is not available in this version of remote yet ");
  // mtext is shared, so a row left by an earlier message would appear here.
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
