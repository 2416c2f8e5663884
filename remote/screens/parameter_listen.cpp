// The pick lists of models (the transmitter's memories, screen 8, and the
// store with its base types, screen 38) and the model name entry (screen 10).
#include <cstring>
#include <string>

#include "remote/link/link.h"
#include "remote/screens/parameter.h"
#include "remote/screens/screens.h"
#include "remote/store/modellheader.h"
#include "remote/transfer/modell_transfer.h"
#include "shared/tables.h"

namespace {

using kit::Feldart;

constexpr int NAME_LAENGE = 15;

// A free entry: its first 15 characters are blanks.
bool frei(const char* name) {
  for (int i = 0; i < NAME_LAENGE; ++i)
    if (name[i] != ' ') return false;
  return true;
}

// The name as the lists show it: up to 15 characters, never past a zero byte.
std::string name_text(const char* name) { return std::string(name, strnlen(name, NAME_LAENGE)); }

}  // namespace

void maske_modellauswahl(int16_t* flags, const char* titel, const char* hinweis) {
  kit::Menue m;
  // anzahl_speicher comes from the transmitter: no more rows than names kept.
  int anzahl = speichernamen_anzahl();
  for (int i = 0; i < anzahl && !frei(Speichernamen[i]); ++i)
    m.printf("@p[%d,0]@fd2[ # %15s ]", i, &flags[i], Feldart::KONTROLLKASTEN, hinweis, nullptr,
             name_text(Speichernamen[i]));
  kit::Fenster& f = bild_setzen(bild::SENDERMODELLE, std::move(m));
  fenster_einrichten(f, {Farbe_normal, Farbe_normal, Farbe_auswahl, kit::Rahmen::TITEL_PROMPT, titel, 3, 15, 10, 25,
                         true, true});
  f.malen();
}

void maske_modellliste_basistyp(const modell_header_typ* kopf, int16_t* flags, const char* titel,
                                const char* hinweis) {
  kit::Menue m;
  int n = 0;
  for (; n < MODELL_HEADER_ANZAHL - 1 && !frei(kopf[n].name); ++n) {
    m.printf("@p[%d,0]@fd2[ # %15s ]                ", n, &flags[n], Feldart::KONTROLLKASTEN, hinweis, nullptr,
             name_text(kopf[n].name));
    m.printf("@p[%d,20]@fp[###############]", n, basistyp_name(kopf[n].basistyp), Feldart::TEXT_NATIONAL);
  }
  kit::Fenster& f = bild_setzen(bild::MODELLLISTE, std::move(m));
  fenster_einrichten(f, {Farbe_normal, Farbe_normal, Farbe_eingabe, kit::Rahmen::TITEL_PROMPT, titel, 4, 21, 10, 36,
                         false, true});
  for (int i = 0; i < n; ++i) f.feld_farben(2 * i + 1, Farbe_liste, Farbe_liste);
  f.malen();
}

void modellname_bild_anmelden() {
  Bildbeschreibung b;
  b.bauen = [] {
    kit::Menue m;
    m.printf("@p[0,0]Name  : @f[###############]", Filename, Feldart::TEXT_NATIONAL);
    kit::Fenster& f = bild_setzen(bild::MODELLNAME, std::move(m));
    fenster_einrichten(f, {Farbe_normal, Farbe_normal, Farbe_eingabe, kit::Rahmen::EINFACH, nullptr, 3, 22, 1, 25,
                           true, true});
    f.malen();
  };
  bild_anmelden(bild::MODELLNAME, std::move(b));
}
