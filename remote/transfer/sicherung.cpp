#include "remote/transfer/sicherung.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/dos_files.h"
#include "remote/link/link.h"
#include "remote/link/link_anzeige.h"
#include "remote/screens/dialogs.h"
#include "remote/store/modellpuffer.h"
#include "remote/transfer/modell_transfer.h"
#include "shared/common.h"

namespace {

// The message box's three rows.
struct Zeilen {
  char z[3][MTEXT_BREITE]{};
  void zeigen(int typ) const { link_ui::meldung(z[0], z[1], z[2], typ); }
};

std::string_view dateipfad() { return {Filename, strnlen(Filename, sizeof Filename)}; }

bool warten50() { return antwort_abwarten(ANTWORT_VERSUCHE); }

// The waits of the full restore run on a counter of their own.
bool warten50_eigen() {
  int16_t zaehler = 0;
  return antwort_abwarten(ANTWORT_VERSUCHE, zaehler);
}

// An error box until a key; the second line is cut to the box's width.
void fehlerbox(const char* zeile0, std::string_view zeile1) {
  char z1[MTEXT_BREITE];
  std::snprintf(z1, sizeof z1, " %.*s ", static_cast<int>(std::min<size_t>(zeile1.size(), MTEXT_BREITE - 3)),
                zeile1.data());
  link_ui::meldung(zeile0, zeile1.empty() ? "" : z1, "", 3);
  link_ui::taste_abwarten();
  link_ui::meldung_schliessen();
}

// The file's name for the second line: its end when it is too long.
std::string dateiname_kurz() {
  std::string n(dateipfad());
  constexpr size_t platz = MTEXT_BREITE - 3;
  if (n.size() > platz) n = "..." + n.substr(n.size() - (platz - 3));
  return n;
}

void summe_falsch() {
  link_ui::meldung(" Falsche Checksumme empfangen !! ", "", "", 3);
  link_ui::taste_abwarten();
  link_ui::meldung_schliessen();
}

// Asks for the file's name in \REP\ and creates it (as a temporary file that
// only a complete dump or backup puts in place). False when the dialog was
// cancelled (`abgebrochen`) or the file cannot be created (shown).
bool datei_anlegen(const char* endung, dos::SichereDatei& datei, bool& abgebrochen) {
  std::memset(Filename, 0, sizeof Filename);
  abgebrochen = dateiname_eingeben(SICHERUNG_TITEL, Filename, SICHERUNG_VERZEICHNIS, endung ? endung : "") != 1;
  if (abgebrochen) return false;
  if (datei.oeffnen(dateipfad())) return true;
  fehlerbox(" Datei kann nicht angelegt werden !! ", datei.fehler());
  return false;
}

bool datei_abschliessen(dos::SichereDatei& datei) {
  if (datei.abschliessen()) return true;
  fehlerbox(" Datei konnte nicht gespeichert werden !! ", datei.fehler());
  return false;
}

void fortschritt_abzug(Zeilen& m, unsigned i, unsigned anzahl) {
  std::snprintf(m.z[1], sizeof m.z[1], "   %-5u Bytes von %-5u ", i, anzahl);
}

// The RAM dump of commands 18 and 24.
int16_t ram_abzug(uint8_t kommando, int16_t seite, const char* endung, bool mit_block) {
  if (offline != 0) return -1;
  dos::SichereDatei datei;
  bool abgebrochen = false;
  if (!datei_anlegen(endung, datei, abgebrochen)) return -1;
  if (mit_block) datei.schreiben(&Z7700, sizeof Z7700);

  weglesen();
  zeichen_senden(kommando);
  if (!warten50()) return -1;
  zeichen_senden(PC_ACK);
  if (!warten50()) return -1;
  const uint8_t version = Serieller_puffer;
  datei.schreiben(&version, 1);
  zeichen_senden(seite);
  if (!warten50()) return -1;
  const unsigned hoch_byte = Serieller_puffer;
  zeichen_senden(PC_ACK);
  if (!warten50()) return -1;
  const unsigned anzahl = hoch_byte * 256 + Serieller_puffer;
  zeichen_senden(PC_ACK);

  Zeilen m;
  std::snprintf(m.z[0], sizeof m.z[0], " Daten werden von Z7700 empfangen ");
  fortschritt_abzug(m, 0, anzahl);
  m.zeigen(2);

  // Each data byte is fetched with the running sum of the bytes before it.
  // A byte that does not come within the first 49 receive calls ends the
  // data; the dump is then incomplete and is not kept.
  uint8_t summe = 0;
  bool vollstaendig = true;
  for (unsigned i = 0; i < anzahl; ++i) {
    if (!warten50() || antwort_zaehler < 2) {
      vollstaendig = false;
      break;
    }
    const uint8_t b = Serieller_puffer;
    summe = static_cast<uint8_t>(summe + b);
    datei.schreiben(&b, 1);
    if (i % 100 == 0) {
      fortschritt_abzug(m, i, anzahl);
      m.zeigen(2);
    }
    zeichen_senden(summe);
  }
  link_ui::meldung_schliessen();

  if (!warten50()) return -1;
  const uint8_t ihre_summe = Serieller_puffer;
  zeichen_senden(PC_ACK);
  if (!vollstaendig) return -1;
  if (ihre_summe != summe) {
    summe_falsch();
    return -1;
  }
  return datei_abschliessen(datei) ? 0 : -1;
}

// Empties the model directory (the PC's copy): no memory used, every
// position free, the used memory ending where it starts.
void verzeichnis_leeren() {
  Ramdisk.letzter_speicher = 0;
  Ramdisk.anzahl_speicher = 0;
  const uint16_t anfang = be16u(0x0400);
  for (int i = 0; i < KPL_SPEICHER_MAX; ++i) {
    Ramdisk.prognr[i] = 0xFF;
    Ramdisk.length[i] = 0;
    Ramdisk.entry[i] = anfang;
  }
  Ramdisk.ende = anfang;
}

// One image of a full restore as memory `speicher`: 20, the position, the
// repeated 20 until the transmitter is ready, the version byte, the length,
// the image (version byte first) and its sum. A SENDEN_* result; the box is
// closed on every way out.
int16_t modell_zuruecksenden(int speicher, int anzahl, std::span<const uint8_t> bild) {
  Zeilen m;
  std::snprintf(m.z[0], sizeof m.z[0], " please wait  ");
  m.zeigen(2);
  auto ende = [](int16_t r) {
    link_ui::meldung_schliessen();
    return r;
  };
  const unsigned laenge = static_cast<unsigned>(bild.size());
  const uint8_t v = bild[0];

  zeichen_senden(PC_MODELL_SCHREIBEN);
  if (!warten50_eigen()) return ende(SENDEN_KEINE_ANTWORT);
  zeichen_senden(speicher);
  if (!warten50_eigen()) return ende(SENDEN_KEINE_ANTWORT);
  link_ui::warten(50);

  // The transmitter answers the repeated 20 with 6 once it is ready; any
  // other byte declines the model. A 6 counts only within the first 50
  // receive calls.
  for (int versuch = 0;; ++versuch) {
    if (versuch == BEREIT_VERSUCHE) return ende(SENDEN_KEINE_ANTWORT);
    zeichen_senden(PC_MODELL_SCHREIBEN);
    link_ui::warten(50);
    int16_t zaehler = 0;
    const bool kam = antwort_abwarten(ANTWORT_VERSUCHE, zaehler);
    if (Serieller_puffer != SENDER_ACK) return ende(SENDEN_ABGELEHNT);
    if (kam && zaehler > 0) break;
  }

  zeichen_direkt(v);
  if (!warten50_eigen()) return ende(SENDEN_KEINE_ANTWORT);
  if (Serieller_puffer != SENDER_ACK) return ende(SENDEN_ABGELEHNT);
  zeichen_senden(static_cast<int16_t>(laenge >> 8));
  if (!warten50_eigen()) return ende(SENDEN_KEINE_ANTWORT);
  zeichen_senden(static_cast<int16_t>(laenge & 0xFF));
  if (!warten50_eigen()) return ende(SENDEN_KEINE_ANTWORT);
  if (zeichen_wartet()) zeichen_empfangen();

  link_ui::meldung_schliessen();
  std::snprintf(m.z[0], sizeof m.z[0], " %2d. von %2d Modellspeichern wird an Z7700 \201bertragen ", speicher + 1,
                anzahl);
  std::snprintf(m.z[1], sizeof m.z[1], "   %-5u Bytes von %-5u gesendet ", 0u, laenge - 1);
  m.zeigen(2);

  zeichen_direkt(v);
  if (!warten50_eigen()) return ende(SENDEN_KEINE_ANTWORT);
  uint8_t summe = v;
  for (unsigned j = 0; j + 1 < laenge; ++j) {
    const uint8_t b = bild[j + 1];
    summe = static_cast<uint8_t>(summe + b);
    zeichen_schreiben(b);
    if (j % 100 == 0) {
      std::snprintf(m.z[1], sizeof m.z[1], "   %-5u Bytes von %-5u gesendet ", j, laenge - 1);
      m.zeigen(2);
    }
    if (!warten50_eigen()) return ende(SENDEN_KEINE_ANTWORT);
  }
  zeichen_schreiben(summe);
  if (!warten50_eigen()) return ende(SENDEN_KEINE_ANTWORT);
  return ende(SENDEN_OK);
}

// A restore that ended before its last model: why, and how far it came.
void zuruecksichern_beendet(const char* grund, int gesendet, int anzahl) {
  char z1[MTEXT_BREITE];
  std::snprintf(z1, sizeof z1, " %d von %d Modellspeichern \201bertragen ", gesendet, anzahl);
  link_ui::meldung(grund, z1, "", 3);
  link_ui::taste_abwarten();
  link_ui::meldung_schliessen();
}

}  // namespace

// ---- The files' checks --------------------------------------------------------------

std::string ram_datei_pruefen(std::span<const uint8_t> datei, RamAbzug& abzug) {
  char grund[MTEXT_BREITE];
  // The block, the version byte and at least one byte to send; the file's
  // last byte is not sent.
  if (datei.size() < RAM_KOPF + 2) {
    std::snprintf(grund, sizeof grund, "Datei zu kurz: %zu Bytes", datei.size());
    return grund;
  }
  const size_t anzahl = datei.size() - RAM_KOPF - 1;
  if (anzahl > RAM_SENDEN_MAX) {
    std::snprintf(grund, sizeof grund, "Datei zu gross: %zu Bytes", datei.size());
    return grund;
  }
  std::memcpy(&abzug.block, datei.data(), RAM_BLOCK);
  abzug.version = datei[RAM_BLOCK];
  abzug.daten = datei.subspan(RAM_KOPF, anzahl);
  return {};
}

std::string kpl_datei_pruefen(std::span<const uint8_t> datei, Vollsicherung& sicherung) {
  char grund[MTEXT_BREITE];
  sicherung.bilder.clear();
  if (datei.size() < KPL_KOPF) {
    std::snprintf(grund, sizeof grund, "Datei zu kurz: %zu Bytes", datei.size());
    return grund;
  }
  std::memcpy(&sicherung.verzeichnis, datei.data(), KPL_KOPF);
  const int anzahl = sicherung.verzeichnis.anzahl_speicher;
  if (anzahl < 0 || anzahl > KPL_SPEICHER_MAX) {
    std::snprintf(grund, sizeof grund, "Ung\201ltige Zahl von Modellspeichern: %d", anzahl);
    return grund;
  }
  size_t pos = KPL_KOPF;
  for (int i = 0; i < anzahl; ++i) {
    const size_t laenge = be16u(sicherung.verzeichnis.length[i]);
    if (laenge == 0) {
      std::snprintf(grund, sizeof grund, "Modellspeicher %d hat die L\204nge 0", i + 1);
      sicherung.bilder.clear();
      return grund;
    }
    if (laenge > datei.size() - pos) {
      std::snprintf(grund, sizeof grund, "Datei endet in Modellspeicher %d", i + 1);
      sicherung.bilder.clear();
      return grund;
    }
    sicherung.bilder.push_back(datei.subspan(pos, laenge));
    pos += laenge;
  }
  if (pos != datei.size()) {
    std::snprintf(grund, sizeof grund, "%zu Bytes nach dem letzten Modellspeicher", datei.size() - pos);
    sicherung.bilder.clear();
    return grund;
  }
  return {};
}

bool kpl_version_passt(const Vollsicherung& sicherung, uint8_t version) {
  for (const auto& bild : sicherung.bilder)
    if (bild.empty() || hauptversion(bild[0]) > hauptversion(version)) return false;
  return true;
}

// ---- RAM dump and restore -------------------------------------------------------------

int16_t ram_lesen(int16_t seite, const char* endung) { return ram_abzug(PC_RAM_LESEN, seite, endung, true); }

int16_t rampage_lesen(int16_t seite, const char* endung) {
  return ram_abzug(PC_RAMPAGE_LESEN, seite, endung, false);
}

int16_t ram_schreiben() {
  if (offline != 0) return -1;
  std::vector<uint8_t> inhalt;
  if (!dos::datei_lesen(dateipfad(), inhalt)) {
    fehlerbox(" falscher Filename ", dateiname_kurz());
    return -1;
  }
  RamAbzug abzug;
  const std::string grund = ram_datei_pruefen(inhalt, abzug);
  if (!grund.empty()) {
    fehlerbox(" Keine RAM-Sicherung, die gesendet werden kann !! ", grund);
    return -1;
  }
  const unsigned anzahl = static_cast<unsigned>(abzug.daten.size());
  const unsigned m_wert = anzahl + 256;

  zeichen_senden(PC_RAM_SCHREIBEN);
  if (!warten50()) return -1;
  zeichen_senden(abzug.version);
  if (!warten50()) return -1;
  if (Serieller_puffer != SENDER_ACK) {
    link_ui::meldung(" Falsche Softwareversion !! ", "", "", 3);
    link_ui::taste_abwarten();
    link_ui::meldung_schliessen();
    return -1;
  }
  zeichen_senden(static_cast<int16_t>(m_wert >> 8));
  if (!warten50()) return -1;
  zeichen_senden(static_cast<int16_t>(m_wert & 0xFF));
  if (!warten50()) return -1;
  if (zeichen_wartet()) zeichen_empfangen();

  Zeilen m;
  std::snprintf(m.z[0], sizeof m.z[0], " Daten werden an Z7700 \201bertragen ");
  std::snprintf(m.z[1], sizeof m.z[1], "   %5u von %-5u gesendet ", 0u, anzahl);
  m.zeigen(2);

  // Every data byte is answered with the running sum.
  uint8_t summe = 0;
  for (unsigned k = 0; k < anzahl; ++k) {
    const uint8_t b = abzug.daten[k];
    summe = static_cast<uint8_t>(summe + b);
    zeichen_schreiben(b);
    if (!warten50() || Serieller_puffer != summe) {
      link_ui::meldung_schliessen();
      link_ui::meldung(" \232bertragungsfehler !! ", "", "", 3);
      link_ui::taste_abwarten();
      link_ui::meldung_schliessen();
      return -1;
    }
    if (k % 100 == 0) {
      std::snprintf(m.z[1], sizeof m.z[1], "   %5u von %-5u gesendet ", k, anzahl);
      m.zeigen(2);
    }
  }
  link_ui::meldung_schliessen();

  // Only a restore that went through in full brings the file's parameter
  // block: the transmitter's own stays the PC's copy otherwise.
  Z7700 = abzug.block;
  return z7700_schreiben() == 0 ? 0 : -1;
}

// ---- Full backup and restore ----------------------------------------------------------

int16_t modelle_sichern() {
  if (offline != 0) return -1;
  dos::SichereDatei datei;
  bool abgebrochen = false;
  if (!datei_anlegen("kpl", datei, abgebrochen)) return abgebrochen ? 0 : -2;

  // Only a complete directory is written: its lengths split the file.
  if (ramdisk_lesen() != static_cast<int16_t>(sizeof(ramdisk_typ))) return -1;
  const ramdisk_typ verzeichnis = Ramdisk;
  const int anzahl = verzeichnis.anzahl_speicher;
  if (anzahl < 0 || anzahl > KPL_SPEICHER_MAX) {
    char z[MTEXT_BREITE];
    std::snprintf(z, sizeof z, "%d Modellspeicher", anzahl);
    fehlerbox(" Modellverzeichnis der Z7700 ist ung\201ltig !! ", z);
    return -1;
  }
  datei.schreiben(&verzeichnis, sizeof verzeichnis);

  for (int i = 0; i < anzahl; ++i) {
    int16_t laenge = 0;
    if (modell_empfangen(verzeichnis.prognr[i], modellpuffer, &laenge) != 0) {
      if (Empfangsfehler == empfang_fehler::zu_lang) {
        char z0[MTEXT_BREITE];
        std::snprintf(z0, sizeof z0, " Modellspeicher %d ist zu gross f\201r den Modellpuffer !! ", i + 1);
        fehlerbox(z0, "");
      }
      return -1;
    }
    // The restore splits the file by the directory's lengths: an image of
    // another length, or one without its version byte, would spoil it.
    const unsigned im_verzeichnis = be16u(verzeichnis.length[i]);
    if (laenge <= 0 || static_cast<unsigned>(laenge) != im_verzeichnis) {
      char z0[MTEXT_BREITE];
      char z1[MTEXT_BREITE];
      std::snprintf(z0, sizeof z0, " Modellspeicher %d passt nicht zum Modellverzeichnis !! ", i + 1);
      std::snprintf(z1, sizeof z1, "%d Bytes empfangen, %u im Verzeichnis", laenge, im_verzeichnis);
      fehlerbox(z0, z1);
      return -1;
    }
    datei.schreiben(modellpuffer, static_cast<size_t>(laenge));
  }
  return datei_abschliessen(datei) ? 0 : -2;
}

int16_t modelle_zuruecksichern() {
  if (offline != 0) return -1;
  std::vector<uint8_t> inhalt;
  if (!dos::datei_lesen(dateipfad(), inhalt)) {
    fehlerbox(" falscher Filename ", dateiname_kurz());
    return -1;
  }
  link_ui::meldung(" please wait  ", "", "", 2);

  // The whole file is checked before the transmitter's models are given up.
  Vollsicherung sicherung;
  const std::string grund = kpl_datei_pruefen(inhalt, sicherung);
  if (!grund.empty()) {
    link_ui::meldung_schliessen();
    fehlerbox(" Sicherungsdatei ist besch\204digt !! ", grund);
    return -1;
  }
  if (!kpl_version_passt(sicherung, static_cast<uint8_t>(Version))) {
    link_ui::meldung_schliessen();
    ramdisk_lesen();
    return -2;
  }

  const int anzahl = sicherung.verzeichnis.anzahl_speicher;
  verzeichnis_leeren();
  if (ramdisk_schreiben() != 0) {
    link_ui::meldung_schliessen();
    zuruecksichern_beendet(" Modellverzeichnis der Z7700 nicht geschrieben !! ", 0, anzahl);
    return -1;
  }
  link_ui::warten(100);
  Ramdisk = sicherung.verzeichnis;
  link_ui::meldung_schliessen();

  for (int i = 0; i < anzahl; ++i) {
    const int16_t r = modell_zuruecksenden(i, anzahl, sicherung.bilder[static_cast<size_t>(i)]);
    if (r == SENDEN_OK) continue;
    if (r == SENDEN_ABGELEHNT) {
      // The transmitter answered and is idle again: its directory tells
      // which models it holds now.
      ramdisk_lesen();
      char z0[MTEXT_BREITE];
      std::snprintf(z0, sizeof z0, " Die Z7700 hat Modellspeicher %d abgelehnt !! ", i + 1);
      zuruecksichern_beendet(z0, i, anzahl);
      return 0;
    }
    // A transmitter that fell silent in the middle of an image is not in
    // step: it is not asked for anything more.
    zuruecksichern_beendet(" Keine Antwort von der Z7700 !! ", i, anzahl);
    return -1;
  }
  ramdisk_lesen();
  return 0;
}
