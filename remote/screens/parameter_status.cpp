// The transmitter's status overview (screen 7), the calibration table
// (screen 11) with its cell colours, the colours of the switch check
// (screen 28), and the PROM date the overview shows.
#include <cstdio>
#include <cstring>
#include <string>

#include "remote/link/link.h"
#include "remote/screens/parameter.h"
#include "remote/screens/screens.h"
#include "shared/common.h"
#include "shared/tables.h"

namespace {

using kit::Feldart;

// The overview's texts, composed at each repaint.
char Sprachzeile[41];
// The three buffers from here hold as many characters as their fields on the screen show, plus the
// zero byte: 12, 12 and 8. The fields are bound to their addresses, so a repaint picks up new
// contents without a rebuild.
char Synthizeile[13];
char Ccheck_text[13];
char Promdatum[9];
// The serial number in the machine's byte order; the block keeps it big-endian, so the field
// cannot be bound to the block itself.
int32_t Status_seriennummer;

void zeile(kit::Menue& m, int z, const std::string& text) {
  m.printf("@p[%d,0]", z);
  m.text(text);
}

// A full line of 80 characters: one end character, 78 times the middle one, one end character.
std::string rand_zeile(char links, char mitte, char rechts) {
  return std::string(1, links) + std::string(78, mitte) + std::string(1, rechts);
}

// Cuts text that is too long and still ends it with a zero byte. The "%s" keeps a percent sign in
// the text from being read as a format.
void kopieren(char* ziel, size_t groesse, const std::string& text) { std::snprintf(ziel, groesse, "%s", text.c_str()); }

// Runs as screen 7's vor_neu_malen, just before maske repaints. The language, synthesizer and
// channel check lines are filled only here, not in status_bauen, so they change on screen only
// through MASKE_NEU_MALEN.
void status_texte() {
  // Language line: the set's file name and the display language.
  int sub = Z7700.subversion;
  std::string z = "EUROPAX.SPR";
  // Index 11 - 5 = 6 is the X: subversion 0 gives EUROPA1.SPR, 8 gives EUROPA9.SPR, and a number
  // outside 0 to 8 shows a question mark.
  z[z.size() - 5] = (sub >= 0 && sub <= 8) ? static_cast<char>('1' + sub) : '?';
  if (Z7700.aktuelle_sprache == 0) {
    z += "    Deutsch";
  } else {
    int zeile = sprachen_zeile(sub, Z7700.aktuelle_sprache);
    z += "    ";
    // sprachen_zeile gives -1 for a set or language the tables lack, so the sign must be tested
    // before the value is used as an index. strnlen stops after 14 characters if an entry has no
    // zero byte.
    z += zeile >= 0 ? std::string(Sprachen[static_cast<size_t>(zeile)], strnlen(Sprachen[static_cast<size_t>(zeile)], 14))
                   : std::string("unbekannt");
  }
  kopieren(Sprachzeile, sizeof Sprachzeile, z);
  // Synthesizer table: an unknown number is set back to 0 in the block.
  if (Z7700.scanner_tab_nr > 19 || Z7700.scanner_tab_nr < 0) Z7700.scanner_tab_nr = 0;
  // The number indexes Syn_tab, so the correction above has to come first.
  kopieren(Synthizeile, sizeof Synthizeile, Syn_tab[static_cast<size_t>(Z7700.scanner_tab_nr)]);
  // Channel check.
  if (Z7700.anfang_scan & 1)
    std::snprintf(Ccheck_text, sizeof Ccheck_text, "%2d. Kanal", Z7700.hauptkanal - 19);
  else
    kopieren(Ccheck_text, sizeof Ccheck_text, "AUS");
  promdatum_bilden(Promdatum);
  Status_seriennummer = be32(Z7700.seriennummer);
}

// Lays down complete 80-column text lines for rows 0 to 22, then places the fields over their
// blanks. Labels and fields meet only by matching column numbers, so moving one means moving the
// other.
void status_bauen() {
  Status_seriennummer = be32(Z7700.seriennummer);
  promdatum_bilden(Promdatum);
  kit::Menue m;
  // Code page 437 box characters: this is the double vertical bar, and the octal codes below are
  // the corners, the double line and the single line.
  const char RE = '\272';
  const std::string leer = RE + std::string(78, ' ') + RE;
  zeile(m, 0, rand_zeile('\311', '\315', '\273'));
  zeile(m, 1, leer);
  zeile(m, 2, rand_zeile(RE, '\304', RE));
  zeile(m, 3,
        RE + std::string("  Proportionalgeber :") + std::string(21, ' ') + "Schalter :" + std::string(8, ' ') +
            "Akkuspannung :" + std::string(4, ' ') + RE);
  zeile(m, 4, leer);
  const char* buchstaben = "ABCDEFGHIKLM";
  for (int i = 0; i < 12; ++i) {
    char s[8];
    std::snprintf(s, sizeof s, "S%02d  =", i + 1);
    std::string t = RE + std::string("   ") + buchstaben[i] + "  =";
    // Both branches add 36 characters (12 + 9 + 15 in the first), so the switch labels start in
    // column 44 on all twelve rows and the right border stays in column 79.
    if (i < 4)
      t += std::string(12, ' ') + "Trim " + buchstaben[i] + "  =" + std::string(15, ' ');
    else
      t += std::string(36, ' ');
    t += s + std::string(29, ' ') + RE;
    zeile(m, 5 + i, t);
  }
  zeile(m, 17, leer);
  zeile(m, 18, rand_zeile(RE, '\304', RE));
  for (int z = 19; z <= 21; ++z) zeile(m, z, leer);
  zeile(m, 22, rand_zeile('\310', '\315', '\274'));

  m.printf("@p[1,3]@fp[####################]", Z7700.user_name, Feldart::TEXT_NATIONAL);
  m.printf("@p[1,30]Ser.Nr.:@fp[#########]", &Status_seriennummer, Feldart::LANGZAHL);
  m.printf("@p[1,55]Init. Datum : @fp[##/##/##]", &Date, Feldart::DATUM);
  // prop_gebp counts from 1: elements 1 to 12 go to rows 5 to 16, and the trims, elements 13 to
  // 16, stand beside the first four. Swi_ok counts from 0.
  for (int i = 0; i < 12; ++i) m.printf("@p[%d,9]@fp[#####]%%", 5 + i, &prop_gebp[1 + i], Feldart::GANZZAHL);
  for (int i = 0; i < 4; ++i) m.printf("@p[%d,30]@fp[#####]%%", 5 + i, &prop_gebp[13 + i], Feldart::GANZZAHL);
  for (int i = 0; i < 12; ++i) m.printf("@p[%d,51]@fp[#]", 5 + i, &Swi_ok[i], Feldart::ZEICHEN);
  m.printf("@p[5,65]@fp[####] V", &Hilf_volt_f, Feldart::DEZIMAL);
  // Only an identification starting with 5 is shown as text; otherwise the line reads "unbekannt".
  const bool prom_bekannt = Z7700.secdate[0] == '5';
  if (ausgabe_service == 1) {
    if (prom_bekannt)
      m.printf("@p[19,2]PROM Kennung   : @fp[##############]", Z7700.secdate, Feldart::TEXT);
    else
      m.printf("@p[19,2]PROM Kennung   : unbekannt ");
  }
  if (ausgabe_2005 == 1) {
    if (prom_bekannt) {
      m.printf("@p[19,2]PROM Kennung   : @fp[##############]", Z7700.secdate, Feldart::TEXT);
      m.printf(" @fp[########]", Promdatum, Feldart::TEXT);
      m.printf("    Ver.: @fp[####]", &ver_double, Feldart::DOPPELT);
    } else {
      m.printf("@p[19,2]PROM Kennung   : unbekannt ");
    }
  }
  // With neither edition flag at 1, rows 19 to 21 stay blank.
  if (ausgabe_service == 1 || ausgabe_2005 == 1) {
    m.printf("@p[20,2]Displaysprache : @fp[@[40,#]]", Sprachzeile, Feldart::TEXT_NATIONAL);
    m.printf("@p[21,2]Synthitabelle  : @fp[############]   ", Synthizeile, Feldart::TEXT);
    m.printf("CCheck : @fp[############]", Ccheck_text, Feldart::TEXT);
  }
  kit::Fenster& f = bild_setzen(bild::STATUS, std::move(m));
  // No window frame, because the text lines draw their own; the height of 23 is exactly rows 0 to
  // 22. The special-key handler is not attached.
  fenster_einrichten(f, {Farbe_hintergrund, Farbe_hintergrund, Farbe_auswahl, kit::Rahmen::KEINER, nullptr, 1, 0, 23,
                         80, true, false});
  f.malen();
}

}  // namespace

// The empty middle entry means there is no write-back: a run would return the window's own result.
void status_bild_anmelden() { bild_anmelden(bild::STATUS, Bildbeschreibung{status_bauen, {}, status_texte}); }

// The month stands in secdate as a Roman numeral of one to four letters from index 7, so the day
// digit behind it moves with the numeral's length. With VIII at index 7, m is 4, the month becomes
// "08" and the digit is read from index 12. The target needs room for 9 bytes.
void promdatum_bilden(char* text) {
  const char* s = Z7700.secdate;
  int monat = 0;
  int m = 0;  // letters of the numeral
  auto ist = [&](int i, char c) { return s[i] == c; };
  // IV and IX must be told apart from I, II and III before the letters are counted.
  if (ist(7, 'I')) {
    if (ist(8, 'V')) {
      monat = 4, m = 2;
    } else if (ist(8, 'X')) {
      monat = 9, m = 2;
    } else if (ist(8, 'I')) {
      if (ist(9, 'I'))
        monat = 3, m = 3;
      else
        monat = 2, m = 2;
    } else {
      monat = 1, m = 1;
    }
  } else if (ist(7, 'V')) {
    m = 1;
    while (m < 4 && ist(7 + m, 'I')) ++m;
    // V alone leaves m at 1 and gives 5; VIII leaves it at 4 and gives 8. The X branch works the
    // same way from 10 to 12.
    monat = 4 + m;
  } else if (ist(7, 'X')) {
    m = 1;
    while (m < 3 && ist(7 + m, 'I')) ++m;
    monat = 9 + m;
  }
  // No numeral there: month 00, the day's digit from the place after it.
  char t[9];
  t[0] = s[8 + m];
  t[1] = s[1];
  t[3] = static_cast<char>('0' + monat / 10);
  t[4] = static_cast<char>('0' + monat % 10);
  t[6] = s[5];
  t[7] = s[3];
  // A place without a digit becomes 0, so the result keeps its fixed form. The dots are set
  // afterwards, or this loop would overwrite them.
  for (int i = 0; i < 8; ++i)
    if (t[i] < '0' || t[i] > '9') t[i] = '0';
  t[2] = t[5] = '.';
  t[8] = 0;
  std::memcpy(text, t, sizeof t);
}

// ---- calibration table and switch check ---------------------------------------

void maske_geberabgleich(int16_t* minima, int16_t* mitten, int16_t* maxima) {
  kit::Menue m;
  // The octal escapes are code page 437 umlauts: \201 is ü and \204 is ä.
  m.printf("@p[0,0] Sie m\201ssen alle Geber in die maximale sowie minimale Lage bewegt haben,");
  m.printf("@p[1,0]%sdann Stellen sie die Geber in Mittelstellung", std::string(13, ' '));
  m.printf("@p[2,0]%sund bet\204tigen eine beliebige Taste am PC", std::string(15, ' '));
  m.printf("@p[4,29]Minimum@p[4,43]Mitte@p[4,55]Maximum");
  const char* buchstaben = "ABCDEFGHIKLM";
  for (int r = 6; r <= 21; ++r) {
    int n = r - 6;
    if (n < 12)
      m.printf("@p[%d,4]Geber   %c", r, buchstaben[n]);
    else
      m.printf("@p[%d,4]Trimmschieber %c", r, 'A' + (n - 12));
    m.printf("@p[%d,21]:", r);
  }
  // Row 6 shows element 1 and row 21 element 16; element 0 is not shown. The order minimum,
  // centre, maximum fixes the field numbers that abgleich_zeile_faerben computes, so it must not
  // change.
  for (int r = 6; r <= 21; ++r) {
    int e = r - 5;
    m.printf("@p[%d,26]@fp[   ####   ]", r, &minima[e], Feldart::GANZZAHL);
    m.printf("@p[%d,36]@fp[   ####   ]", r, &mitten[e], Feldart::GANZZAHL);
    m.printf("@p[%d,46]@fp[   ####   ]", r, &maxima[e], Feldart::GANZZAHL);
  }
  // Added after the 48 value fields (0 to 47), so it becomes field 48 and does not shift their
  // numbers.
  m.printf("@p[21,63]@f[<EINGABETASTE> ]", nullptr, Feldart::MENUE);
  kit::Fenster& f = bild_setzen(bild::GEBERABGLEICH, std::move(m));
  fenster_einrichten(f, {Farbe_hintergrund, Farbe_hintergrund, Farbe_eingabe, kit::Rahmen::STANDARD, nullptr, 1, 0, 22,
                         78, true, false});
  f.malen();
}

// Row 2 has fields 6, 7 and 8; status 5 (bits 0 and 2) marks its centre and maximum and gives the
// minimum Farbe_gut. Nothing happens while screen 11 is not built or when the row is out of range.
void abgleich_zeile_faerben(int16_t status, int16_t zeile) {
  kit::Fenster* f = bild_fenster(bild::GEBERABGLEICH);
  if (!f || zeile < 0 || zeile > 15 || 3 * zeile + 2 >= f->feldanzahl()) return;
  auto farbe = [&](int bit) { return (status & (1 << bit)) ? Farbe_fehler : Farbe_gut; };
  f->feld_farben(3 * zeile + 1, farbe(0), farbe(0));  // centre
  f->feld_farben(3 * zeile, farbe(1), farbe(1));      // minimum
  f->feld_farben(3 * zeile + 2, farbe(2), farbe(2));  // maximum
}

// The switch number is used directly as the field index, so field 0 is never coloured here.
// Without a built screen 28 the call does nothing.
void schalter_faerben(int16_t zustand, int16_t feld) {
  kit::Fenster* f = bild_fenster(bild::SCHALTERTEST);
  if (!f || feld < 1 || feld > 12 || feld >= f->feldanzahl()) return;
  uint8_t farbe = zustand == 1 ? Farbe_fehler : Farbe_gut;
  f->feld_farben(feld, farbe, farbe);
}
