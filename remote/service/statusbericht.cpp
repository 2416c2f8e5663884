// The status report of the connected transmitter on the printer.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/keyboard.h"

#include "remote/link/link.h"
#include "remote/screens/dialogs.h"
#include "remote/screens/parameter.h"
#include "remote/screens/screens.h"
#include "platform/printer.h"
#include "remote/service/service.h"
#include "shared/common.h"
#include "shared/records.h"
#include "shared/tables.h"

namespace {

// Formats one line and appends it to the report. The arguments pass through a C variable argument
// list, so a std::string has to be handed over as c_str().
template <typename... A>
void zeile(std::string& text, const char* format, A... werte) {
  // snprintf cuts a line at 159 characters; a cut line would also lose its line end, so the
  // formats have to stay well below that.
  char z[160];
  std::snprintf(z, sizeof z, format, werte...);
  text += z;
}

// The display language as the status overview shows it: the language set's
// file name and the current language.
std::string sprachtext() {
  const int sub = Z7700.subversion;
  std::string z = "EUROPAX.SPR";
  // Index 6 is the X of EUROPAX.SPR: subversion 0 gives EUROPA1.SPR, 8 gives EUROPA9.SPR, and a
  // number outside 0..8 gives a question mark.
  z[6] = (sub >= 0 && sub <= 8) ? static_cast<char>('1' + sub) : '?';
  if (Z7700.aktuelle_sprache == 0) return z + "    Deutsch";
  const int zeile = sprachen_zeile(sub, Z7700.aktuelle_sprache);
  if (zeile < 0) return z + "    unbekannt";
  const char* name = Sprachen[static_cast<size_t>(zeile)];
  // strnlen bounds the read to the table row, so a name that fills its row without a zero byte
  // still ends there.
  return z + "    " + std::string(name, strnlen(name, sizeof Sprachen[0]));
}

}  // namespace

std::string statusbericht_text() {
  std::string t;
  zeile(t, "Z7700 Statusbericht\n\r\n\r");
  // One byte longer than the field and zeroed, so that a user name filling the whole field is
  // still terminated for %s.
  char name[sizeof Z7700.user_name + 1] = {};
  std::memcpy(name, Z7700.user_name, sizeof Z7700.user_name);
  zeile(t, "Set username        : %s\n\r", name);
  zeile(t, "Seriennummer        : %lu\n\r", static_cast<unsigned long>(be32u(static_cast<uint32_t>(Z7700.seriennummer))));
  // The identification is printed for a secdate beginning with '5'; otherwise the line says
  // Unbekannt.
  if (Z7700.secdate[0] == '5') {
    char prom[16];
    for (int i = 0; i < 15; ++i) {
      const uint8_t c = static_cast<uint8_t>(Z7700.secdate[i]);
      // Control bytes become blanks; a zero byte among them would otherwise end the string early
      // and drop the rest of the identification.
      prom[i] = c < 32 ? ' ' : static_cast<char>(c);
    }
    prom[15] = 0;
    char datum[9];
    promdatum_bilden(datum);
    // Version holds tenths: 47 would be printed as " 4.7".
    zeile(t, "PROM Kennung        : %s%s  %2d.%1d\n\r", prom, datum, Version / 10, Version % 10);
  } else {
    zeile(t, "PROM Kennung        : Unbekannt\n\r");
  }
  zeile(t, "Codeschloss         : %s\n\r", Z7700.passwort != 0 ? "EIN" : "AUS");
  zeile(t, "Displaysprache      : %s\n\r", sprachtext().c_str());
  if (Z7700.gross_klein == 1)
    zeile(t, "Textdarstellung     : NUR GROSSE BUCHSTABEN\n\r");
  else
    zeile(t, "Textdarstellung     : Grosse und kleine Buchstaben\n\r");
  // This check has to come before the number is used as an index into Syn_tab.
  if (Z7700.scanner_tab_nr < 0 || Z7700.scanner_tab_nr >= SYN_TAB_ANZAHL) Z7700.scanner_tab_nr = 0;
  const char* syn = Syn_tab[static_cast<size_t>(Z7700.scanner_tab_nr)];
  zeile(t, "Synthitabelle       : %s\n\r", std::string(syn, strnlen(syn, sizeof Syn_tab[0])).c_str());
  // Bit 0 switches the check on. The channel is counted from 20, so hauptkanal 20 is printed as
  // channel 1.
  if (Z7700.anfang_scan & 1)
    zeile(t, "Channel Check       : %d. Kanal\n\r", Z7700.hauptkanal - 19);
  else
    zeile(t, "Channel Check       : AUS\n\r");
  if (Z7700.goodies & 0x20)
    zeile(t, "Speichererweiterung : EIN\n\r\n\r\n\r");
  else
    zeile(t, "Speichererweiterung : AUS\n\r\n\r\n\r");
  return t;
}

void statusbericht_drucken() {
  const std::string text = statusbericht_text();
  std::string fehler;
  if (dos::an_drucker_senden(text, &fehler)) return;
  // The printer could not take the report: say so instead of passing over it.
  std::snprintf(mtext[0], sizeof mtext[0], " Statusbericht nicht gedruckt: ");
  // At most 76 characters of the error text are taken, which with the two blanks makes a row of
  // 78.
  std::snprintf(mtext[1], sizeof mtext[1], " %.76s ", fehler.c_str());
  mtext[2][0] = 0;
  meldung_zeigen(mtext, 3);
  // Keys pressed before the box appeared are dropped, so that they do not close it unread.
  tastatur_leeren();
  dos::tastatur().taste_holen();
  maske(99, MASKE_SCHLIESSEN);
}
