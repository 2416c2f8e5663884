#include "remote/transfer/modell_transfer.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/dos_files.h"
#include "remote/link/link.h"
#include "remote/link/link_anzeige.h"
#include "shared/common.h"
#include "shared/records.h"

char Filename[FILENAME_GROESSE]{};
empfang_fehler Empfangsfehler = empfang_fehler::keiner;

namespace {

// The message box's three rows.
struct Zeilen {
  char z[3][81]{};
  void zeigen(int typ) const { link_ui::meldung(z[0], z[1], z[2], typ); }
};

bool warten50() { return antwort_abwarten(ANTWORT_VERSUCHE); }

// The waits of command 20 run on a counter of their own and take a reply
// only when it comes within the first 50 of the 51 receive calls; one at the
// 51st call still lands in Serieller_puffer.
bool warten50_senden() {
  int16_t zaehler = 0;
  return antwort_abwarten(ANTWORT_VERSUCHE, zaehler) && zaehler > 0;
}

void fortschritt_empfang(Zeilen& m, unsigned i, unsigned laenge) {
  std::snprintf(m.z[1], sizeof m.z[1], "      %-5u Bytes of  %-5u sent      ", i, laenge);
}

void fortschritt_senden(Zeilen& m, unsigned i, unsigned laenge) {
  std::snprintf(m.z[1], sizeof m.z[1], "   %-5u Bytes of  %-5u sent     ", i, laenge);
}

int16_t empfang_abbrechen(empfang_fehler f) {
  Empfangsfehler = f;
  return -1;
}

}  // namespace

int16_t modell_empfangen(int16_t speicher, uint8_t* puffer, int16_t* laenge, int groesse) {
  Empfangsfehler = empfang_fehler::keiner;
  zeichen_senden(PC_MODELL_LESEN);
  if (!warten50()) return empfang_abbrechen(empfang_fehler::keine_antwort);
  // A transmitter that answered 17 with 20 may leave the memory number
  // unanswered.
  zeichen_senden(speicher);
  if (!warten50() && Serieller_puffer != 20) return empfang_abbrechen(empfang_fehler::keine_antwort);
  zeichen_senden(PC_ACK);
  if (!warten50()) return empfang_abbrechen(empfang_fehler::keine_antwort);
  zeichen_senden(PC_ACK);
  if (!warten50()) return empfang_abbrechen(empfang_fehler::keine_antwort);
  unsigned hoch_byte = Serieller_puffer;
  zeichen_senden(PC_ACK);
  if (!warten50()) return empfang_abbrechen(empfang_fehler::keine_antwort);
  unsigned n = hoch_byte * 256 + Serieller_puffer;
  // The 6 that fetches the first data byte is not sent for an image that
  // does not fit.
  if (static_cast<int>(n) > groesse || !puffer) return empfang_abbrechen(empfang_fehler::zu_lang);
  zeichen_senden(PC_ACK);

  Zeilen m;
  const char* name = speicher >= 0 && speicher < SPEICHERNAMEN_MAX ? Speichernamen[speicher] : "";
  std::snprintf(m.z[0], sizeof m.z[0], "Copying model   %15.15s from the Z7700           ", name);
  fortschritt_empfang(m, 0, n);
  m.zeigen(2);

  uint8_t summe = 0;
  for (unsigned i = 0; i < n; ++i) {
    if (!warten50()) {
      link_ui::meldung_schliessen();
      return empfang_abbrechen(empfang_fehler::keine_antwort);
    }
    puffer[i] = Serieller_puffer;
    summe = static_cast<uint8_t>(summe + Serieller_puffer);
    if (i % 100 == 0) {
      fortschritt_empfang(m, i, n);
      m.zeigen(2);
    }
    zeichen_senden(PC_ACK);
  }
  fortschritt_empfang(m, n, n);
  m.zeigen(2);
  bool summe_kam = warten50();
  link_ui::meldung_schliessen();
  if (!summe_kam) return empfang_abbrechen(empfang_fehler::keine_antwort);
  if (laenge) *laenge = static_cast<int16_t>(n);
  if (Serieller_puffer == summe) {
    zeichen_senden(PC_ACK);
    return 0;
  }
  link_ui::meldung(" Falsche Checksumme empfangen !! ", "", "", 3);
  link_ui::taste_abwarten();
  link_ui::meldung_schliessen();
  return empfang_abbrechen(empfang_fehler::checksumme);
}

int16_t modell_senden(const char* name) {
  return modell_senden(std::string_view(Filename, strnlen(Filename, sizeof Filename)), name);
}

int16_t modell_senden(std::string_view pfad, const char* name) {
  if (offline != 0) return SENDEN_KEINE_ANTWORT;

  // The file is read once: what its length announces is what is sent.
  std::vector<uint8_t> bild;
  if (!dos::datei_lesen(pfad, bild)) {
    link_ui::meldung(" falscher Filename ", "", "", 3);
    link_ui::warten(50);
    link_ui::meldung_schliessen();
    return SENDEN_DATEIFEHLER;
  }
  // The length travels in 16 bits, and an empty file has no version byte.
  if (bild.empty() || bild.size() > 0xFFFF) return SENDEN_DATEIFEHLER;
  uint8_t v = bild[0];
  if (hauptversion(static_cast<uint8_t>(Version)) < hauptversion(v)) return SENDEN_VERSION;
  unsigned n = static_cast<unsigned>(bild.size());
  if (be16u(Ramdisk.ende) > SPEICHER_ENDE_MAX) return SENDEN_SPEICHER_VOLL;

  zeichen_senden(PC_MODELL_SCHREIBEN);
  if (!warten50_senden()) return SENDEN_KEINE_ANTWORT;
  zeichen_senden(Ramdisk.anzahl_speicher);
  if (!warten50_senden()) return SENDEN_KEINE_ANTWORT;

  // The transmitter answers the repeated 20 with 6 once it is ready; any
  // other byte declines the model.
  for (int versuch = 0;; ++versuch) {
    if (versuch == BEREIT_VERSUCHE) return SENDEN_KEINE_ANTWORT;
    zeichen_senden(PC_MODELL_SCHREIBEN);
    link_ui::warten(50);
    bool bereit = warten50_senden();
    if (Serieller_puffer != SENDER_ACK) return SENDEN_ABGELEHNT;
    if (bereit) break;
  }

  zeichen_direkt(v);
  bool kam = warten50_senden();
  if (Serieller_puffer != SENDER_ACK) return SENDEN_ABGELEHNT;
  if (!kam) return SENDEN_KEINE_ANTWORT;
  zeichen_senden(static_cast<int16_t>(n >> 8));
  if (!warten50_senden()) return SENDEN_KEINE_ANTWORT;
  zeichen_senden(static_cast<int16_t>(n & 0xFF));
  if (!warten50_senden()) return SENDEN_KEINE_ANTWORT;
  if (zeichen_wartet()) zeichen_empfangen();

  Zeilen m;
  std::snprintf(m.z[0], sizeof m.z[0], " Transmitting   %15s to the  Z7700            ", name ? name : "");
  fortschritt_senden(m, 0, n);
  m.zeigen(2);

  uint8_t summe = 0;
  for (unsigned i = 0; i < n; ++i) {
    summe = static_cast<uint8_t>(summe + bild[i]);
    zeichen_schreiben(bild[i]);
    if (!warten50_senden()) {
      link_ui::meldung_schliessen();
      return SENDEN_KEINE_ANTWORT;
    }
    if ((i + 1) % 100 == 0) {
      fortschritt_senden(m, i + 1, n);
      m.zeigen(2);
    }
  }
  zeichen_schreiben(summe);
  warten50_senden();

  fortschritt_senden(m, n, n);
  m.zeigen(2);
  z7700_lesen();
  ramdisk_lesen();
  link_ui::meldung_schliessen();
  return SENDEN_OK;
}
