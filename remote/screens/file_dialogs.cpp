// The file chooser, the drive functions and the file-name dialog.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/dos_files.h"
#include "platform/keyboard.h"
#include "remote/screens/dialogs.h"
#include "remote/screens/screens.h"

namespace {

using kit::Feldart;

// The drives of this host: A: and B: stand for the PC's floppy drives (they
// are never ready here), C: is the host's file system from its root.
constexpr int LOGISCHE_LAUFWERKE = 3;

bool laufwerk_waehlen(int nummer) { return nummer == dos::aktuelles_laufwerk(); }

std::string mit_strich(std::string d) {
  if (d.size() > 2 && d.back() != '\\') d += '\\';
  return d;
}

std::string ohne_leer(const char* s) {
  std::string t;
  for (; *s; ++s)
    if (*s != ' ') t += *s;
  return t;
}

filenamen eintrag(const std::string& name, int16_t art) {
  filenamen e{};
  std::snprintf(e.name, sizeof e.name, "%s", name.c_str());
  e.art = art;
  return e;
}

// test.kpl -> "test    .kpl", readme -> "readme      ": the base name padded
// to 8 characters before its extension, the whole padded to 12.
void formatieren(filenamen& e) {
  std::string n = e.name;
  auto punkt = n.find('.');
  if (!n.empty() && n[0] != '.' && punkt != std::string::npos && punkt < 8)
    n = n.substr(0, punkt) + std::string(8 - punkt, ' ') + n.substr(punkt);
  n.resize(std::max<size_t>(n.size(), 12), ' ');
  std::snprintf(e.name, sizeof e.name, "%s", n.c_str());
}

// A mask that ends in its path ("C:\REP\") names no file: the DOS search
// for it finds nothing.
bool nennt_dateien(const std::string& maske) {
  return !maske.empty() && maske.back() != '\\' && maske.back() != ':';
}

void liste_fuellen(const std::string& maske, const int16_t* tabelle, int anzahl) {
  files.clear();
  for (int k = 0; k < anzahl && k < 26 && tabelle[k] != 255; ++k) {
    filenamen e = eintrag("<  A  >", EINTRAG_LAUFWERK);
    e.name[3] = static_cast<char>(tabelle[k]);
    files.push_back(e);
  }
  size_t erste = files.size();
  dos::ffblk blk;
  if (dos::findfirst("*.*", blk, dos::FA_DIREC) == 0) {
    bool erster = true;
    do {
      if ((blk.ff_attrib & dos::FA_DIREC) && !(erster && std::strcmp(blk.ff_name, ".") == 0))
        files.push_back(eintrag(blk.ff_name, EINTRAG_VERZEICHNIS));
      erster = false;
    } while (dos::findnext(blk) == 0);
  }
  size_t dateien = files.size();
  if (nennt_dateien(maske) && dos::findfirst(maske, blk, 0) == 0) {
    do {
      if (blk.ff_attrib & dos::FA_DIREC) continue;
      std::string n = blk.ff_name;
      for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      files.push_back(eintrag(n, EINTRAG_DATEI));
    } while (dos::findnext(blk) == 0);
  }
  // Directories first in name order (".." leads), then the files; plain byte order.
  auto nach_name = [](const filenamen& a, const filenamen& b) { return std::strcmp(a.name, b.name) < 0; };
  std::sort(files.begin() + static_cast<long>(erste), files.begin() + static_cast<long>(dateien), nach_name);
  std::sort(files.begin() + static_cast<long>(dateien), files.end(), nach_name);
  for (size_t i = erste; i < files.size(); ++i) formatieren(files[i]);
}

// The directory above: cut from the end up to and including the last '\',
// but keep the one right after the drive's colon.
std::string elternverzeichnis(std::string d) {
  auto strich = d.find_last_of('\\');
  if (strich == std::string::npos) return d;
  if (strich > 0 && d[strich - 1] == ':')
    d.resize(strich + 1);
  else
    d.resize(strich);
  return d;
}

void warten_auf_taste_mit_hinweis(const char* text) {
  hinweis_zeigen(text);
  tastatur_leeren();
  dos::tastatur().taste_holen();
  maske(104, MASKE_SCHLIESSEN);
}

// The path as the dialog shows it: its end when it is longer than fits, so
// that the dialog with its frame stays inside the 80 columns.
constexpr size_t PFAD_FELD = 61;
char pfad_anzeige[PFAD_FELD + 1];

bool name_gueltig(const char* name) {
  std::string n = name;
  while (!n.empty() && n.back() == ' ') n.pop_back();
  if (n.empty() || n.find_first_not_of(' ') == std::string::npos) return false;
  return n.find_first_of("\\/:*?\"<>|") == std::string::npos;
}

}  // namespace

int16_t laufwerk_bereit(int16_t laufwerk) {
  if (laufwerk == 1 || laufwerk == 2) return 0;  // no floppy drive on this host
  return -1;
}

int16_t laufwerke_ermitteln(int16_t tabelle[26]) {
  int gefunden = 0;
  for (int nummer = 1; nummer <= 26 && gefunden < LOGISCHE_LAUFWERKE; ++nummer)
    if (nummer <= LOGISCHE_LAUFWERKE) tabelle[gefunden++] = static_cast<int16_t>('A' + nummer - 1);
  for (int k = gefunden; k < 26; ++k) tabelle[k] = 255;
  return LOGISCHE_LAUFWERKE;
}

int16_t datei_auswaehlen(char* puffer, int16_t modus, int16_t zurueck, size_t groesse) {
  std::string maske_text(puffer, strnlen(puffer, 12));
  const std::string start = dos::aktuelles_verzeichnis();
  const int start_laufwerk = dos::aktuelles_laufwerk();
  int16_t tabelle[26];
  int anzahl = laufwerke_ermitteln(tabelle);
  maske(105, MASKE_BAUEN);

  int16_t ergebnis = 0;
  std::string gewaehlt;
  bool fertig = false;
  while (!fertig) {
    liste_fuellen(maske_text, tabelle, anzahl);
    maske_dateiliste(static_cast<int16_t>(files.size()));
    for (;;) {
      int wahl = maske(103, MASKE_LAUF);
      if (wahl <= 0 || static_cast<size_t>(wahl) > files.size()) {
        maske(103, MASKE_SCHLIESSEN);
        if (modus == 1) {
          ergebnis = 1;
          gewaehlt = mit_strich(dos::aktuelles_verzeichnis());
        }
        fertig = true;
        break;
      }
      const filenamen e = files[static_cast<size_t>(wahl - 1)];
      if (e.art == EINTRAG_VERZEICHNIS) {
        std::string jetzt = dos::aktuelles_verzeichnis();
        std::string neu = e.name[0] == '.' ? elternverzeichnis(jetzt)
                                           : (jetzt.back() == '\\' ? jetzt : jetzt + "\\") + ohne_leer(e.name);
        dos::verzeichnis_wechseln(neu);  // one that cannot be entered leaves the list as it was
        maske(103, MASKE_SCHLIESSEN);
        break;
      }
      if (e.art == EINTRAG_DATEI) {
        ergebnis = 1;
        gewaehlt = mit_strich(dos::aktuelles_verzeichnis()) + ohne_leer(e.name);
        maske(103, MASKE_SCHLIESSEN);
        fertig = true;
        break;
      }
      int laufwerk = e.name[3] - 'A' + 1;
      if (laufwerk_bereit(static_cast<int16_t>(laufwerk)) != 0) {
        laufwerk_waehlen(laufwerk);
        maske(103, MASKE_SCHLIESSEN);
        break;
      }
      warten_auf_taste_mit_hinweis(" Laufwerk nicht bereit ! ");
    }
  }
  if (ergebnis == 1) {
    if (gewaehlt.size() + 1 > groesse) {
      warten_auf_taste_mit_hinweis(" Pfad zu lang ! ");
      ergebnis = 0;
    } else {
      std::memcpy(puffer, gewaehlt.c_str(), gewaehlt.size() + 1);
    }
  }
  maske(105, MASKE_SCHLIESSEN);
  if (zurueck == 1) {
    laufwerk_waehlen(start_laufwerk);
    dos::verzeichnis_wechseln(start);
  }
  return ergebnis;
}

void maske_dateiname(const char* titel, char* name, const char* pfad, const char* endung) {
  size_t l = std::strlen(pfad);
  if (l > PFAD_FELD)
    std::snprintf(pfad_anzeige, sizeof pfad_anzeige, "...%s", pfad + (l - (PFAD_FELD - 3)));
  else
    std::snprintf(pfad_anzeige, sizeof pfad_anzeige, "%s", pfad);
  int d = std::max(static_cast<int>(std::strlen(pfad_anzeige)) + 15, static_cast<int>(std::strlen(titel)));
  d = std::min(d, 76);  // the dialog and its frame stay on the screen
  kit::Menue m;
  m.printf("@p[0,0]%-75s", titel);
  m.printf("@p[2,0] Filename    : @f[########].%3s ", name, Feldart::TEXT, endung);
  m.printf("@p[3,0] @f[Path       ] :", nullptr, Feldart::MENUE);
  m.printf("@p[4,0] @f[ Cancel]", nullptr, Feldart::MENUE);
  m.printf("@p[4,%d] @f[ Ok ]", d - 4, nullptr, Feldart::MENUE);
  m.printf("@p[3,15]@fp[@[63,#]]", static_cast<const char*>(pfad_anzeige), Feldart::TEXT);
  kit::Fenster& f = bild_setzen(39, std::move(m));
  fenster_einrichten(f, {Farbe_normal, Farbe_normal, Farbe_eingabe, kit::Rahmen::EINFACH, titel, 3, (78 - d) / 2, 5,
                         d + 2, true, true});
  f.malen();
}

int16_t dateiname_eingeben(const char* titel, char* name, const char* unterverzeichnis, const char* endung) {
  const std::string start = dos::aktuelles_verzeichnis();
  const int start_laufwerk = dos::aktuelles_laufwerk();
  std::string pfad = start + unterverzeichnis;
  const std::string ext = endung ? endung : "";
  int16_t ergebnis = 0;
  std::string voll;
  for (;;) {
    maske_dateiname(titel, name, pfad.c_str(), ext.c_str());
    int16_t r = maske(39, MASKE_LAUF);
    maske(39, MASKE_SCHLIESSEN);
    if (r == 0 || r == 3) break;
    if (r == 2) {
      // Browse for the directory. The chooser gets the path, whose first 12
      // characters are its mask: they name a directory, not files, so the
      // list shows drives and directories. Should a file match after all and
      // be picked, its directory becomes the path and its name the name.
      char wahl[PFAD_GROESSE];
      std::snprintf(wahl, sizeof wahl, "%s", pfad.c_str());
      if (datei_auswaehlen(wahl, 1, 0) == 1) {
        std::string w = wahl;
        auto strich = w.find_last_of('\\');
        if (!w.empty() && w.back() != '\\' && strich != std::string::npos) {
          std::string datei = w.substr(strich + 1);
          auto punkt = datei.find('.');
          std::string basis = datei.substr(0, std::min<size_t>(punkt, 8));
          std::snprintf(name, 9, "%s", basis.c_str());
          w.resize(strich + 1);
        }
        pfad = w;
      }
      continue;
    }
    if (r != 4) continue;  // Enter on the name field: the dialog again
    if (!name_gueltig(name)) {
      warten_auf_taste_mit_hinweis(" Please enter a valid filename ! ");
      continue;
    }
    std::string n = name;
    while (!n.empty() && n.back() == ' ') n.pop_back();
    voll = pfad + n + (ext.empty() ? "" : "." + ext);
    if (voll.size() + 1 > PFAD_GROESSE) {
      warten_auf_taste_mit_hinweis(" Path too long ! ");
      continue;
    }
    if (std::FILE* datei = dos::datei_oeffnen(voll, "rb")) {
      std::fclose(datei);
      char frage[3][MTEXT_BREITE] = {"     File already exists !!        ", " Do you wish to overwrite file ??  ", ""};
      frage_zeigen(frage, 3);
      int16_t antwort = maske(100, MASKE_LAUF);
      maske(100, MASKE_SCHLIESSEN);
      if (antwort != 1) continue;
    }
    ergebnis = 1;
    break;
  }
  if (ergebnis == 1) std::memcpy(name, voll.c_str(), voll.size() + 1);
  laufwerk_waehlen(start_laufwerk);
  dos::verzeichnis_wechseln(start);
  return ergebnis;
}
