/*
 * Builds the Model menu's lists and its name entry as window menus. Both lists follow the same
 * path: rows are added up to the first blank name, the finished menu is handed to bild_setzen
 * under its screen number, and the window that returns is set up and painted. Running and closing
 * are left to the caller. The name entry is registered as a builder instead and is constructed
 * when maske asks for it.
 */
#include "remote/store/modell_bilder.h"

#include <cstring>
#include <string>

#include "remote/link/link.h"
#include "remote/screens/screens.h"
#include "remote/store/modellheader.h"
#include "remote/transfer/modell_transfer.h"
#include "platform/window_kit.h"

namespace {

using kit::Feldart;

// Compares the 15 visible characters and leaves the byte behind them out.
bool leerer_name(const char* name) { return std::strncmp(name, FREIER_NAME, 15) == 0; }

// A name of exactly 15 characters for the lists, whatever the entry holds.
std::string fuenfzehn(const char* name) {
  // strnlen stops at a zero byte or after 15 characters; resize then pads with blanks, so the
  // closing bracket stands in the same column in every row.
  std::string s(name, strnlen(name, 15));
  s.resize(15, ' ');
  return s;
}

}  // namespace

void maske_modellauswahl(int16_t* flags, const char* titel, const char* hinweis) {
  kit::Menue m;
  int anzahl = speichernamen_anzahl();
  for (int i = 0; i < anzahl && !leerer_name(Speichernamen[i]); ++i)
    m.printf("@p[%d,0]@fd2[ # %15s ]", i, &flags[i], Feldart::KONTROLLKASTEN, hinweis, nullptr,
             fuenfzehn(Speichernamen[i]));
  // The menu is moved away here, so further settings go through the returned window f.
  kit::Fenster& f = bild_setzen(BILD_MODELLAUSWAHL, std::move(m));
  fenster_einrichten(f, {Farbe_normal, Farbe_normal, Farbe_auswahl, kit::Rahmen::TITEL_PROMPT, titel, 3, 15, 10, 25,
                         true, true});
  f.malen();
}

void maske_modellliste_basistyp(const modell_header_typ* kopf, int16_t* flags, const char* titel,
                                const char* hinweis) {
  kit::Menue m;
  int n = 0;
  for (; n < MODELLE_MAX && !leerer_name(kopf[n].name); ++n) {
    m.printf("@p[%d,0]@fd2[ # %15s ]                ", n, &flags[n], Feldart::KONTROLLKASTEN, hinweis, nullptr,
             fuenfzehn(kopf[n].name));
    m.printf("@p[%d,20]@fp[###############]", n, basistyp_name(kopf[n].basistyp), Feldart::TEXT_NATIONAL);
  }
  kit::Fenster& f = bild_setzen(BILD_MODELLLISTE, std::move(m));
  fenster_einrichten(f, {Farbe_normal, Farbe_normal, Farbe_eingabe, kit::Rahmen::TITEL_PROMPT, titel, 4, 21, 10, 36,
                         false, true});
  // Each row adds two fields, the check box 2*i and the base type 2*i + 1; row 3 owns fields 6 and
  // 7. The odd ones are the texts, which get the list colours.
  for (int i = 0; i < n; ++i) f.feld_farben(2 * i + 1, Farbe_liste, Farbe_liste);
  f.malen();
}

void modellname_bild_anmelden() {
  Bildbeschreibung b;
  // Nothing is drawn at registration; each build makes a new menu bound to Filename.
  b.bauen = [] {
    kit::Menue m;
    m.printf("@p[0,0]Name  : @f[###############]", Filename, Feldart::TEXT_NATIONAL);
    kit::Fenster& f = bild_setzen(BILD_MODELLNAME, std::move(m));
    fenster_einrichten(f, {Farbe_normal, Farbe_normal, Farbe_eingabe, kit::Rahmen::EINFACH, nullptr, 3, 22, 1, 25,
                           true, true});
    f.malen();
  };
  bild_anmelden(BILD_MODELLNAME, std::move(b));
}
