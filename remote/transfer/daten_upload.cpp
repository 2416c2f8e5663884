#include "remote/transfer/daten_upload.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/dos_files.h"
#include "remote/link/link.h"
#include "remote/link/link_anzeige.h"
#include "remote/screens/dialogs.h"
#include "remote/screens/screens.h"
#include "remote/transfer/modell_transfer.h"
#include "shared/records.h"

namespace {

constexpr int16_t MENUELEISTE = 1;

enum class datenart { basistypen, synthesizer, sprachen };

// The message box's three rows.
struct Zeilen {
  char z[3][MTEXT_BREITE]{};
  void zeigen(int typ) const { link_ui::meldung(z[0], z[1], z[2], typ); }
};

bool warten50() { return antwort_abwarten(ANTWORT_VERSUCHE); }

// " %-40s" with Filename; a path too long for the box keeps its end.
void dateizeile(char* ziel, size_t groesse) {
  std::string n(Filename, strnlen(Filename, sizeof Filename));
  constexpr size_t platz = MTEXT_BREITE - 2;
  if (n.size() > platz) n = "..." + n.substr(n.size() - (platz - 3));
  std::snprintf(ziel, groesse, " %-40s", n.c_str());
}

// An error box with the file's name, until a key.
void dateifehler(const char* text) {
  Zeilen m;
  std::snprintf(m.z[0], sizeof m.z[0], "%s", text);
  dateizeile(m.z[1], sizeof m.z[1]);
  m.zeigen(3);
  link_ui::taste_abwarten();
  link_ui::meldung_schliessen();
}

// The transmitter stopped answering: how far the upload came, until a key.
int16_t keine_antwort(long gesendet, long gesamt) {
  char z1[MTEXT_BREITE];
  std::snprintf(z1, sizeof z1, " %ld von %ld Bytes gesendet ", gesendet, gesamt);
  link_ui::meldung(" Keine Antwort von der Z7700 !! ", z1, "", 3);
  link_ui::taste_abwarten();
  link_ui::meldung_schliessen();
  return -1;
}

int16_t hochladen(datenart art) {
  if (offline != 0) return -1;

  // The file is read and checked before anything goes out: what is sent is
  // exactly what was checked.
  std::vector<uint8_t> datei;
  if (!dos::datei_lesen(std::string_view(Filename, strnlen(Filename, sizeof Filename)), datei)) {
    dateifehler(" falscher Filename ");
    return -1;
  }
  const long laenge = static_cast<long>(datei.size());
  if (art == datenart::basistypen && !datei.empty() &&
      hauptversion(datei[0]) != hauptversion(static_cast<uint8_t>(Version)))
    return -2;

  uint16_t anfang = 0;
  size_t von = 0;   // index of the first byte sent
  long anzahl = 0;  // bytes sent
  long gesamt = 0;  // the total of the progress line
  const char* titel = "";
  const char* fortschritt = " %-5ld Bytes von %ld gesendet ";
  switch (art) {
    case datenart::basistypen:
      anfang = ADR_BASISTYPEN;
      von = 1;
      anzahl = laenge - 1;
      gesamt = laenge - 1;
      titel = " Basistypen werden an Z7700 \201bertragen ";
      break;
    case datenart::synthesizer:
      anfang = ADR_SYNTHITABELLE;
      anzahl = laenge;
      gesamt = laenge;
      titel = " Synthesizertabellen werden an Z7700 \201bertragen ";
      break;
    case datenart::sprachen:
      anfang = ADR_SPRACHEN;
      anzahl = laenge - 1;
      gesamt = laenge - 1;
      titel = " Sprachen werden an Z7700 \201bertragen ";
      fortschritt = " %5ld Bytes von %ld gesendet ";
      break;
  }
  if (anzahl <= 0) {
    dateifehler(" Datei enth\204lt keine Daten !! ");
    return -1;
  }
  // The end address (the first address after the data) travels in 16 bits.
  if (anzahl > 0xFFFF - anfang) {
    dateifehler(" Datei ist zu gross f\201r den Speicher der Z7700 !! ");
    return -1;
  }
  const uint16_t ende = static_cast<uint16_t>(anfang + anzahl);

  link_ui::warten(10);
  if (zeichen_wartet()) zeichen_empfangen();
  zeichen_senden(PC_SPEICHER_SCHREIBEN);
  if (!warten50()) return keine_antwort(0, gesamt);
  for (uint8_t b : {static_cast<uint8_t>(anfang >> 8), static_cast<uint8_t>(anfang & 0xFF),
                    static_cast<uint8_t>(ende >> 8), static_cast<uint8_t>(ende & 0xFF)}) {
    zeichen_direkt(b);
    if (!warten50()) return keine_antwort(0, gesamt);
  }

  Zeilen m;
  std::snprintf(m.z[0], sizeof m.z[0], "%s", titel);
  dateizeile(m.z[1], sizeof m.z[1]);
  std::snprintf(m.z[2], sizeof m.z[2], fortschritt, 0L, gesamt);
  m.zeigen(2);

  uint8_t summe = 0;
  for (long k = 0; k < anzahl; ++k) {
    if (art == datenart::sprachen && k % 1000 == 0) {
      std::snprintf(m.z[2], sizeof m.z[2], fortschritt, k, gesamt);
      m.zeigen(2);
    }
    const uint8_t b = datei[von + static_cast<size_t>(k)];
    summe = static_cast<uint8_t>(summe + b);
    zeichen_schreiben(b);
    if (art != datenart::sprachen && (k + 1) % 100 == 0) {
      std::snprintf(m.z[2], sizeof m.z[2], fortschritt, k + 1, gesamt);
      m.zeigen(2);
    }
    const bool kam = warten50();
    const bool abbruch = kam && taste_pruefen(1) == 1;
    if (!kam || abbruch) {
      link_ui::meldung_schliessen();
      return abbruch ? -1 : keine_antwort(k, gesamt);
    }
  }
  link_ui::meldung_schliessen();

  // The answer to the last data byte is the sum of all of them.
  const bool summe_stimmt = Serieller_puffer == summe;
  if (!summe_stimmt) {
    link_ui::meldung(" Falsche Checksumme empfangen !! ", "", "", 3);
    link_ui::taste_abwarten();
    link_ui::meldung_schliessen();
  }

  if (art == datenart::basistypen) {
    // New base types: the transmitter takes the connect handshake again,
    // whatever the sum said, for the data went in full.
    weglesen();
    zeichen_senden(PC_VERBINDUNG);
    if (!warten50()) return keine_antwort(anzahl, gesamt);
    zeichen_senden(PC_ACK);
    if (!warten50()) return keine_antwort(anzahl, gesamt);
  } else if (!summe_stimmt) {
    return -1;
  }
  maske(MENUELEISTE, MASKE_NEU_MALEN);
  return summe_stimmt ? 0 : -1;
}

}  // namespace

int16_t basistypen_senden() { return hochladen(datenart::basistypen); }

int16_t synthesizertabellen_senden() { return hochladen(datenart::synthesizer); }

int16_t sprachen_senden() { return hochladen(datenart::sprachen); }
