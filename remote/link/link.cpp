/*
 * Runs the PC side of the serial exchanges and keeps their results in the globals below and in the
 * records Z7700 and Ramdisk. The byte primitives work on the platform port and refuse while com is
 * 0; the reply wait repeats zeichen_empfangen, and the exchanges are built from both. A typical
 * exchange empties the line, sends its command byte and then moves a block one byte at a time,
 * each byte answered before the next. Serieller_puffer is shared by all of this, so a reply has to
 * be used before the next receive call. ramdisk_lesen belongs before speichernamen_lesen, which
 * takes its count from Ramdisk.
 */
#include "remote/link/link.h"

#include <algorithm>
#include <cstring>

#include "platform/serial.h"
#include "remote/link/link_anzeige.h"
#include "shared/common.h"
#include "shared/records.h"

int16_t Com_port = 0;
int16_t com = 0;
uint8_t Serieller_puffer = 0;
int16_t antwort_zaehler = 0;
int16_t offline = 1;
int8_t Version = 0;
int16_t Aktuelle_sprache = 0;
char Display_zeile[3][21]{};
char Speichernamen[SPEICHERNAMEN_MAX][20]{};
int16_t prop_geb[33]{};
int16_t prop_gebp[33]{};
int16_t swi_ext[40]{};
char Swi_ok[12]{};
float Hilf_volt_f = 0;
float Hilf_scan_f = 0;

namespace {

// A line that keeps sending must not hold the read-away for ever: after this
// many bytes (about two seconds of a busy 19200-baud line) it stops.
constexpr int WEGLESEN_GRENZE = 4096;

constexpr char ENDE_EINTRAG[] = "               ";  // 15 blanks

// True says only that some byte came; callers that need a particular one compare Serieller_puffer
// themselves.
bool warten50() { return antwort_abwarten(ANTWORT_VERSUCHE); }

// Sends `n` bytes of a record, each after an empty transmit register and
// answered within wait 50; the values of the answers are not examined.
bool block_senden(const uint8_t* p, int n) {
  for (int i = 0; i < n; ++i) {
    sender_bereit();
    zeichen_senden(p[i]);
    if (!warten50()) return false;
  }
  return true;
}

// Fetches `n` bytes into `p`: each comes within wait 50 and is acknowledged
// with 6.
bool block_holen(uint8_t* p, int n) {
  for (int i = 0; i < n; ++i) {
    if (!warten50()) return false;
    p[i] = Serieller_puffer;
    zeichen_senden(PC_ACK);
  }
  return true;
}

// One live value: high byte, 6, low byte, 6.
bool wert16_holen(int16_t& ziel) {
  if (!warten50()) return false;
  uint8_t hoch_byte = Serieller_puffer;
  zeichen_senden(PC_ACK);
  if (!warten50()) return false;
  uint8_t tief_byte = Serieller_puffer;
  zeichen_senden(PC_ACK);
  // The bytes are joined unsigned and only then taken as signed: 0x02 and 0x10 give 528, 0xFF and
  // 0x38 give -200.
  ziel = static_cast<int16_t>(static_cast<uint16_t>(hoch_byte << 8 | tief_byte));
  return true;
}

}  // namespace

// Since the port is closed too, com_port_einrichten has to run before bytes can move again. Remote
// and service_verbindung are not touched here; verbindung_zuruecksetzen resets those.
void link_zuruecksetzen() {
  dos::com_port().schliessen();
  Com_port = 0;
  com = 0;
  Serieller_puffer = 0;
  antwort_zaehler = 0;
  offline = 1;
  Version = 0;
  Aktuelle_sprache = 0;
  std::memset(Display_zeile, 0, sizeof Display_zeile);
  std::memset(Speichernamen, 0, sizeof Speichernamen);
  std::memset(prop_geb, 0, sizeof prop_geb);
  std::memset(prop_gebp, 0, sizeof prop_gebp);
  std::memset(swi_ext, 0, sizeof swi_ext);
  std::memset(Swi_ok, 0, sizeof Swi_ok);
  Hilf_volt_f = 0;
  Hilf_scan_f = 0;
}

int16_t com_port_oeffnen(int16_t nummer) {
  // Indexed by the COM number itself: entry 0 is a filler, and the check below keeps the index
  // within 1 to 4.
  static constexpr int16_t basis[5] = {0, 0x3F8, 0x2F8, 0x3E8, 0x2E8};
  if (nummer < 1 || nummer > 4) return 0;
  std::string fehler;
  if (!dos::com_oeffnen(nummer, LINK_BAUD, fehler)) {
    link_ui::port_fehler(fehler);
    return 0;
  }
  return basis[nummer];
}

void com_port_einrichten(int16_t nummer) {
  // com has to be set before the look at the line, because zeichen_wartet and zeichen_empfangen
  // refuse while it is 0.
  com = com_port_oeffnen(nummer);
  if (com != 0 && zeichen_wartet()) zeichen_empfangen();
}

bool sender_bereit() { return com != 0 && dos::seriell().sendebereit(); }

bool zeichen_wartet() { return com != 0 && dos::seriell().zeichen_wartet(); }

// Only the low eight bits go out. The result of the wait is not used, so the byte is written even
// if the register did not report ready; the pacing pause follows only a successful write.
void zeichen_senden(int16_t b) {
  if (com == 0) return;
  dos::SeriellerPort& p = dos::seriell();
  p.sendebereit();
  if (p.schreiben(static_cast<uint8_t>(b & 0xFF))) p.sendepause();
}

void zeichen_schreiben(uint8_t b) {
  if (com == 0) return;
  dos::SeriellerPort& p = dos::seriell();
  p.sendebereit();
  p.schreiben(b);
}

void zeichen_direkt(uint8_t b) {
  if (com == 0) return;
  dos::seriell().schreiben(b);
}

// Serieller_puffer changes only when a byte arrived. After a 0 it still holds the previous byte,
// so check the result before using it.
int16_t zeichen_empfangen() {
  if (com == 0) return 0;
  uint8_t b = 0;
  if (!dos::seriell().empfangen(b)) return 0;
  Serieller_puffer = b;
  return 1;
}

void weglesen() {
  for (int i = 0; i < WEGLESEN_GRENZE && zeichen_empfangen(); ++i) {
  }
}

// With n = 2 the calls are made at counter 2, 1 and 0, and the third miss sets -1. Without an open
// port the calls return at once, so the wait then takes practically no time.
bool antwort_abwarten(int16_t n, int16_t& zaehler) {
  zaehler = n;
  for (;;) {
    if (zeichen_empfangen()) return true;
    if (zaehler <= 0) {
      zaehler = -1;
      return false;
    }
    --zaehler;
  }
}

bool antwort_abwarten(int16_t n) { return antwort_abwarten(n, antwort_zaehler); }

// The first reply is the software version; the 6 sent for it starts the block. Version, Z7700 and
// Aktuelle_sprache change together after the last byte, so a failed read leaves all three as they
// were.
int16_t z7700_lesen() {
  if (offline != 0) return -1;
  weglesen();
  zeichen_senden(PC_PARAMETER_LESEN);
  if (!antwort_abwarten(ANTWORT_VERSUCHE_LANG)) return -1;
  int8_t version = static_cast<int8_t>(Serieller_puffer);
  // The block is read into a record of its own: a read cut short must not
  // leave a half-old, half-new block that a later command 3 would write back
  // into the transmitter.
  z7700_typ neu{};
  zeichen_senden(PC_ACK);
  if (!block_holen(reinterpret_cast<uint8_t*>(&neu), sizeof neu)) return -1;
  Version = version;
  Z7700 = neu;
  Aktuelle_sprache = Z7700.aktuelle_sprache;
  return 0;
}

int16_t z7700_schreiben() {
  if (offline != 0) return -1;
  // Keeps only bit 0, in the record itself and not just in what is sent: 3 becomes 1.
  Z7700.scan_speicher &= 1;
  weglesen();
  zeichen_senden(PC_PARAMETER_SCHREIBEN);
  // Without a 6 in reply, no byte of the record is sent.
  if (!warten50() || Serieller_puffer != SENDER_ACK) return -1;
  if (!block_senden(reinterpret_cast<const uint8_t*>(&Z7700), sizeof Z7700)) return -1;
  return 0;
}

void display_zeilen_senden() {
  if (offline != 0) return;
  weglesen();
  zeichen_senden(PC_DISPLAY_SCHREIBEN);
  if (!warten50()) return;
  // The break leaves only the inner loop; this flag keeps the second line from being sent after a
  // missing answer.
  bool weiter = true;
  for (int z = 0; z < 2 && weiter; ++z) {
    // 21 bytes, so the closing zero at index 20 is sent as well.
    for (int i = 0; i < 21; ++i) {
      sender_bereit();
      zeichen_senden(static_cast<uint8_t>(Display_zeile[z][i]));
      if (!antwort_abwarten(ANTWORT_VERSUCHE_LANG)) {
        weiter = false;
        break;
      }
    }
  }
  // Also reached after a missing answer: a tenth of a second, then one more reply is collected,
  // and its absence has no effect.
  link_ui::warten(10);
  warten50();
}

// A null text gives a blank line and a longer one is cut at 20 characters. Display_zeile is filled
// even while offline; only the sending is skipped.
void status_zeilen(const char* zeile1, const char* zeile2) {
  const char* z[2] = {zeile1, zeile2};
  for (int k = 0; k < 2; ++k) {
    size_t n = z[k] ? std::min<size_t>(std::strlen(z[k]), 20) : 0;
    std::memset(Display_zeile[k], ' ', 20);
    if (n) std::memcpy(Display_zeile[k], z[k], n);
    Display_zeile[k][20] = 0;
  }
  display_zeilen_senden();
}

int16_t abgleichmodus_beginnen() {
  if (offline != 0) return -1;
  zeichen_senden(PC_ABGLEICH_MODUS);
  return warten50() ? 0 : -1;
}

int16_t abgleichmodus_beenden() {
  if (offline != 0) return -1;
  zeichen_senden(PC_ACK);
  return warten50() ? 0 : -1;
}

int16_t ramdisk_lesen() {
  if (offline != 0) return -1;
  weglesen();
  zeichen_senden(PC_RAMDISK_LESEN);
  if (!antwort_abwarten(ANTWORT_VERSUCHE_LANG)) return -1;
  // Only a complete directory replaces Ramdisk: a mixed one would reach a
  // backup or decide where the next model goes.
  ramdisk_typ neu{};
  zeichen_senden(PC_ACK);
  // 0 instead of -1 tells the caller that the transmitter did answer but the block broke off;
  // Ramdisk keeps its old content.
  if (!block_holen(reinterpret_cast<uint8_t*>(&neu), sizeof neu)) return 0;
  Ramdisk = neu;
  return static_cast<int16_t>(sizeof(ramdisk_typ));
}

int16_t ramdisk_schreiben() {
  if (offline != 0) return -1;
  weglesen();
  zeichen_senden(PC_RAMDISK_SCHREIBEN);
  if (!warten50() || Serieller_puffer != SENDER_ACK) return -1;
  if (!block_senden(reinterpret_cast<const uint8_t*>(&Ramdisk), sizeof Ramdisk)) return -1;
  return 0;
}

// The values go straight into the tables, so after a -1 part of them may already be new. The two
// voltages are computed only after a complete read.
int16_t geberwerte_lesen() {
  if (offline != 0) return -1;
  weglesen();
  zeichen_senden(PC_GEBERWERTE_LESEN);
  if (!warten50()) return -1;
  zeichen_senden(PC_ACK);
  for (int i = 1; i <= 16; ++i) {
    if (!wert16_holen(prop_geb[i])) return -1;
    prop_gebp[i] = intern_zu_prozent(prop_geb[i]);
  }
  if (!wert16_holen(prop_geb[29])) return -1;
  if (!wert16_holen(prop_geb[32])) return -1;
  // Switch k has its symbol at k - 2, so 2 to 13 fill Swi_ok 0 to 11. A position other than -2, 0
  // or 2 leaves the earlier symbol standing.
  for (int k = 2; k <= 13; ++k) {
    if (!warten50()) return -1;
    swi_ext[k] = static_cast<int8_t>(Serieller_puffer);
    zeichen_senden(PC_ACK);
    switch (swi_ext[k]) {
      case -2: Swi_ok[k - 2] = 0x19; break;
      case 0: Swi_ok[k - 2] = 0x07; break;
      case 2: Swi_ok[k - 2] = 0x18; break;
      default: break;
    }
  }
  // 1024 raw steps stand for 10 V at the battery and 5 V at the scanner: 768 gives 7.5 V, 512
  // gives 2.5 V.
  Hilf_volt_f = static_cast<float>(prop_geb[29]) * 10.0f / 1024.0f;
  Hilf_scan_f = static_cast<float>(prop_geb[32]) * 5.0f / 1024.0f;
  return 0;
}

int speichernamen_anzahl() {
  return std::clamp<int>(Ramdisk.anzahl_speicher, 0, SPEICHERNAMEN_MAX - 1);
}

int16_t speichernamen_lesen() {
  if (offline != 0) return -1;
  weglesen();
  zeichen_senden(PC_SPEICHERNAMEN_LESEN);
  if (!warten50()) return -1;
  zeichen_senden(PC_ACK);
  // The transmitter sends the names of all the memories its directory
  // counts; those beyond the table's room are read and dropped, and a
  // negative count reads none.
  int anzahl = std::max<int>(Ramdisk.anzahl_speicher, 0);
  int platz = SPEICHERNAMEN_MAX - 1;
  for (int i = 0; i < anzahl; ++i) {
    for (int j = 0; j < 15; ++j) {
      if (!warten50()) return -1;
      if (i < platz) Speichernamen[i][j] = static_cast<char>(Serieller_puffer);
      zeichen_senden(PC_ACK);
    }
    if (i < platz) Speichernamen[i][15] = 0;
  }
  // The copy includes the closing zero, 16 bytes into an entry of 20. With 3 names it lands at
  // index 3, with 120 at index 98, the last entry.
  std::memcpy(Speichernamen[std::min(anzahl, platz)], ENDE_EINTRAG, sizeof ENDE_EINTRAG);
  return 0;
}

void checksumme_fixieren() {
  if (offline != 0) return;
  status_zeilen("   Checksumme wird  ", "      fixiert       ");
  weglesen();
  zeichen_senden(PC_CHECKSUMME_FIXIEREN);
  link_ui::warten(100);
  // Reads the block again only if an answer came after the one-second pause.
  if (warten50()) z7700_lesen();
}
