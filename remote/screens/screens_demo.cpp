// Shows remote's dialogs in the terminal: a background, a title line that
// counts F10, and a menu (opened with Alt, that is F12, Alt+key or Esc then a
// letter) from which each box can be tried. 'q' in the idle loop ends it.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/key_decoder.h"
#include "platform/keyboard.h"
#include "platform/terminal.h"
#include "remote/screens/dialogs.h"
#include "remote/screens/screens.h"

namespace {

using kit::Feldart;

int f10_gesendet = 0;
char titelzeile[81];

void titel_fuellen() {
  std::snprintf(titelzeile, sizeof titelzeile, " F10 sent 255: %d   Alt opens the menu   q ends", f10_gesendet);
}

void hintergrund_bauen() {
  kit::Menue m;
  m.printf("@p[1,2]Screen kit demo");
  m.printf("@p[3,2]%s", dos::tastenbelegung_hinweis());
  kit::Fenster& f = bild_setzen(0, std::move(m));
  fenster_einrichten(f, {Farbe_hintergrund, Farbe_hintergrund, Farbe_auswahl, kit::Rahmen::KEINER, nullptr, 1, 0, 23,
                         80, true, false});
  f.malen();
}

void titel_bauen() {
  kit::Menue m;
  m.printf("@p[0,0]@fp[@[80,#]]", static_cast<const char*>(titelzeile), Feldart::TEXT);
  kit::Fenster& f = bild_setzen(18, std::move(m));
  fenster_einrichten(f, {Farbe_normal, Farbe_normal, Farbe_auswahl, kit::Rahmen::KEINER, nullptr, 24, 0, 1, 80, false,
                         false});
  f.malen();
}

void menue_bauen() {
  static const char* punkte[] = {"Message box", "Question (No preselected)", "Link error box", "Notice",
                                 "File chooser", "File-name dialog", "Quit"};
  kit::Menue m;
  int zeile = 0;
  for (const char* p : punkte) m.printf("@p[%d,0]@f[ %-26s]", zeile++, nullptr, Feldart::MENUE, p);
  kit::Fenster& f = bild_setzen(2, std::move(m));
  fenster_einrichten(f, {Farbe_normal, Farbe_normal, Farbe_auswahl, kit::Rahmen::STANDARD, nullptr, 2, 2, 7, 28, true,
                         true});
  f.malen();
}

void zeilen(const char* a, const char* b, const char* c) {
  std::snprintf(mtext[0], sizeof mtext[0], "%s", a);
  std::snprintf(mtext[1], sizeof mtext[1], "%s", b);
  std::snprintf(mtext[2], sizeof mtext[2], "%s", c);
}

void ergebnis_zeigen(const std::string& text) {
  zeilen(text.c_str(), "", "");
  meldung_zeigen(mtext, 2);
  maske(99, MASKE_LAUF);
  maske(99, MASKE_SCHLIESSEN);
}

bool menue_ausfuehren() {
  maske(2, MASKE_BAUEN);
  int wahl = maske(2, MASKE_LAUF);
  maske(2, MASKE_SCHLIESSEN);
  switch (wahl) {
    case 1:
      zeilen("   Modelle werden      ", "      geladen          ", "   Enter or Esc        ");
      meldung_zeigen(mtext, 2);
      maske(99, MASKE_LAUF);
      maske(99, MASKE_SCHLIESSEN);
      break;
    case 2: {
      zeilen(" Do you really want to quit ?  ", "", "");
      frage_zeigen(mtext, -2);
      int a = maske(100, MASKE_LAUF);
      maske(100, MASKE_SCHLIESSEN);
      ergebnis_zeigen(" Answer: " + std::to_string(a) + " ");
      break;
    }
    case 3:
      zeilen(" Verbindung zur Z7700 ", "    ist gest\224rt !!!   ", "");
      fehler_zeigen(mtext);
      warten(100);
      maske(106, MASKE_SCHLIESSEN);
      break;
    case 4:
      hinweis_zeigen(" Laufwerk nicht bereit ! ");
      tastatur_leeren();
      dos::tastatur().taste_holen();
      maske(104, MASKE_SCHLIESSEN);
      break;
    case 5: {
      char puffer[PFAD_GROESSE] = "*.*";
      int r = datei_auswaehlen(puffer, 0, 1);
      ergebnis_zeigen(r ? std::string(" ") + puffer + " " : std::string(" nothing chosen "));
      break;
    }
    case 6: {
      char name[PFAD_GROESSE] = "";
      int r = dateiname_eingeben("Please enter your filename         ", name, "\\", "kpl");
      ergebnis_zeigen(r ? std::string(" ") + name + " " : std::string(" cancelled "));
      break;
    }
    case 7:
      return false;
    default:
      break;
  }
  return true;
}

}  // namespace

int main() {
  std::string fehler;
  if (!dos::terminal_starten(&fehler)) {
    std::fprintf(stderr, "screens_demo: %s\n", fehler.c_str());
    return 1;
  }
  Bildschirm_anschluss.f10 = [] {
    ++f10_gesendet;
    titel_fuellen();
  };
  Bildschirm_anschluss.version = [] { return 20; };
  bild_anmelden(0, {hintergrund_bauen, {}, {}});
  bild_anmelden(18, {titel_bauen, {}, {}});
  bild_anmelden(2, {menue_bauen, {}, {}});
  titel_fuellen();
  maske(0, MASKE_START);
  maske(0, MASKE_BAUEN);
  maske(18, MASKE_BAUEN);
  bool weiter = true;
  while (weiter) {
    int k = funktionstaste_lesen();
    if ((k & 0xFF) == 'q') break;
    if (alt_gedrueckt()) weiter = menue_ausfuehren();
    if (kit::Fenster* t = bild_fenster(18)) t->neu_malen();
    warten(5);
  }
  maske(0, MASKE_ENDE);
  dos::terminal_beenden();
  return 0;
}
