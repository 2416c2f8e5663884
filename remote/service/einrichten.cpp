// The commissioning run and the language reload run, and the log of the
// commissioned transmitters "remote.log".
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/dos_files.h"
#include "platform/keyboard.h"
#include "remote/link/link.h"
#include "remote/link/link_anzeige.h"
#include "remote/link/verbindung.h"
#include "remote/remote_par.h"
#include "remote/screens/dialogs.h"
#include "remote/screens/parameter.h"
#include "remote/screens/screens.h"
#include "remote/service/service.h"
#include "remote/link/statuszeile.h"
#include "remote/transfer/daten_upload.h"
#include "remote/transfer/modell_transfer.h"
#include "shared/common.h"
#include "shared/records.h"
#include "shared/tables.h"

namespace {


// The commissioned mark in seriennummer_ok.
constexpr int8_t EINGERICHTET = static_cast<int8_t>(170);
// Clearing the memory (9) and filling the factory settings (10) take the
// transmitter a while: up to about 30 seconds of receive calls.
constexpr int16_t LANGE_ANTWORT = 3000;
// The reply to 22 (fix the checksum).
constexpr int16_t CHECKSUMME_VERSUCHE = 100;

void zeilen(const char* a, const char* b = "", const char* c = "") {
  std::snprintf(mtext[0], sizeof mtext[0], "%s", a);
  std::snprintf(mtext[1], sizeof mtext[1], "%s", b);
  std::snprintf(mtext[2], sizeof mtext[2], "%s", c);
}

uint16_t taste_abwarten() {
  tastatur_leeren();
  return dos::tastatur().taste_holen();
}

// Message box of type `typ` until a key; gives the key.
uint16_t box(int16_t typ, const char* a, const char* b = "", const char* c = "") {
  zeilen(a, b, c);
  meldung_zeigen(mtext, typ);
  uint16_t t = taste_abwarten();
  maske(99, MASKE_SCHLIESSEN);
  return t;
}

// Builds, runs and closes a screen; gives its result.
int16_t bild_laufen(int16_t nummer) {
  maske(nummer, MASKE_BAUEN);
  int16_t r = maske(nummer, MASKE_LAUF);
  maske(nummer, MASKE_SCHLIESSEN);
  return r;
}

// Screen 21 until it gives a choice: true for Yes.
bool weitere_sender() {
  for (;;) {
    int16_t r = bild_laufen(bild::WEITERE_SENDER);
    if (r == 1) return true;
    if (r == 2) return false;
  }
}

std::string unter(std::string basis, const char* rest) {
  if (!basis.empty() && basis.back() == '\\') basis.pop_back();
  return basis + rest;
}

void dateiname_setzen(const std::string& pfad) { std::snprintf(Filename, sizeof Filename, "%s", pfad.c_str()); }

// The number at the start of the last seven characters of a synthesizer
// table's name ("\daten\DEU__001.SYN" gives 1).
int synthesizer_nummer(const char* pfad) {
  size_t l = strnlen(pfad, sizeof Laenderdaten[0].synthitabellen);
  const char* p = l >= 7 ? pfad + l - 7 : pfad;
  return std::atoi(p);
}

// What the runs take over from the connection.
struct Verbindung {
  uint8_t version = 0;    // the version byte of the block read at connection
  char secdate[14] = {};  // the first 14 characters of the PROM identification
};

// Waits for the transmitter in its service mode. False when the user left
// the first box with Esc, or held Alt (no transmitter to work on).
bool verbinden(bool sprachlauf, Verbindung& v) {
  if (box(3, " Z7700   Verbindungskabel einstecken              ",
          " Z7700   mit gedr\201ckter MINUS - Taste einschalten ", " dann Taste  <\304\331  dr\201cken !!     ") ==
      dos::TASTE_ESC)
    return false;
  if (sprachlauf)
    zeilen(" Witing for connection", "     with Z7700       ");
  else
    zeilen(" Waiting for connection", "     With Z7700       ");
  meldung_zeigen(mtext, 1);
  offline = 1;
  Remote = 0;
  service_verbindung = 0;
  zeit_1 = static_cast<int32_t>(ms_timer_lesen());
  bool verbunden = false;
  for (;;) {
    zeit_2 = static_cast<int32_t>(ms_timer_lesen());
    if (zeit_2 < zeit_1) zeit_1 = zeit_2;
    if (zeit_2 - zeit_1 > ABFRAGE_INTERVALL_MS) {
      zeit_1 = zeit_2;
      zeichen_senden(PC_ABFRAGE);
    }
    const int16_t da = zeichen_empfangen();
    if (alt_gedrueckt()) {
      offline = 1;
      Modelltypen_geladen = 1;
      break;
    }
    if (com == 0) warten(1);
    if (!da || Serieller_puffer != SENDER_SERVICE) continue;
    weglesen();
    zeichen_senden(PC_VERBINDUNG);
    if (!antwort_abwarten(ANTWORT_VERSUCHE)) continue;
    zeichen_senden(PC_ACK);
    if (!antwort_abwarten(ANTWORT_VERSUCHE)) continue;
    service_verbindung = 1;
    offline = 0;
    Remote = 1;
    z7700_lesen();
    v.version = Z7700.version;
    std::memcpy(v.secdate, Z7700.secdate, sizeof v.secdate);
    verbunden = true;
    break;
  }
  maske(99, MASKE_SCHLIESSEN);
  if (!verbunden) return false;
  if (sprachlauf) {
    z7700_lesen();
    maske(bild::STATUS, MASKE_BAUEN);
    maske(bild::STATUS, MASKE_NEU_MALEN);
  } else if (service_verbindung == 1) {
    link_ui::statusuebersicht_bauen();
  }
  link_ui::bildschirm_erneuern();
  if (sprachlauf)
    zeilen(" connection  ", " hergestellt ");
  else
    zeilen(" connection made           ");
  meldung_zeigen(mtext, 2);
  warten(100);
  maske(99, MASKE_SCHLIESSEN);
  return true;
}

// Screen 20: the country, 0-based in Land. False when none was chosen
// (Land then stays as it was).
bool land_waehlen() {
  const int16_t vorher = Land;
  bild_laufen(bild::LAND);
  if (Land < 1 || Land > LAENDERDATEN_ANZAHL) {
    Land = vorher;
    return false;
  }
  Land = static_cast<int16_t>(Land - 1);
  return true;
}

const laenderdaten_typ& land() { return Laenderdaten[static_cast<size_t>(Land)]; }
const sprachfile_typ& sprachsatz() {
  size_t i = land().sprachindex < SPRACHFILE_ANZAHL ? land().sprachindex : 0;
  return Sprachfile[i];
}

// The fields of the parameter block that name the country's languages and
// synthesizer table.
void landesfelder_setzen() {
  const sprachfile_typ& s = sprachsatz();
  Z7700.subversion = static_cast<int8_t>(land().sprachindex);
  std::memcpy(Z7700.sprache_text[0], s.zusatz_sprache_1, sizeof Z7700.sprache_text[0]);
  std::memcpy(Z7700.sprache_text[1], s.zusatz_sprache_2, sizeof Z7700.sprache_text[1]);
  std::memcpy(Z7700.sprache_text[2], s.zusatz_sprache_3, sizeof Z7700.sprache_text[2]);
  Z7700.aktuelle_sprache = static_cast<int8_t>(land().aktuelle_sprache);
  Z7700.scanner_tab_nr = static_cast<int8_t>(synthesizer_nummer(land().synthitabellen));
}

std::string tabellenpfad(const std::string& basis, const char* feld, size_t breite) {
  return unter(basis, "") + std::string(feld, strnlen(feld, breite));
}

// Base types, synthesizer table and language set from the base directory;
// false after the first that failed.
bool daten_laden(const std::string& basis) {
  status("   Modelle werden   ", "      geladen       ");
  dateiname_setzen(tabellenpfad(basis, land().defaultmodelle, sizeof land().defaultmodelle));
  const int16_t r = basistypen_senden();
  if (r == -2) {
    // A missing reply or an unreadable file has been shown by the upload.
    char zeile[MTEXT_BREITE];
    std::snprintf(zeile, sizeof zeile, "     aktuelle Version :  %3d ", static_cast<int>(Version));
    box(3, " falsche Software Versionsnummer ", zeile);
  }
  zeichen_empfangen();
  status("   Modelle laden    ", "      beendet       ");
  if (r != 0) return false;

  geberwerte_lesen();
  status("Synthesizertabellen ", "   werden geladen   ");
  dateiname_setzen(tabellenpfad(basis, land().synthitabellen, sizeof land().synthitabellen));
  if (synthesizertabellen_senden() != 0) return false;
  zeichen_empfangen();
  status("Synthesizertabellen ", "   laden beendet    ");

  geberwerte_lesen();
  status("  Sprachen werden   ", "      geladen       ");
  dateiname_setzen(tabellenpfad(basis, sprachsatz().filename, sizeof sprachsatz().filename));
  if (sprachen_senden() != 0) return false;
  zeichen_empfangen();
  status("  Sprachen laden    ", "      beendet       ");
  return true;
}

void checksumme_fixieren_lang() {
  status("   Checksumme wird  ", "      fixiert       ");
  weglesen();
  zeichen_senden(PC_CHECKSUMME_FIXIEREN);
  warten(50);
  antwort_abwarten(CHECKSUMME_VERSUCHE);
  z7700_lesen();
}

std::string basisverzeichnis(uint8_t version) {
  std::string b = dos::aktuelles_verzeichnis();
  if (version == 20) b = unter(b, "\\VER20");
  return b;
}

// A command with a long reply (9, 10): false, after saying so, when the
// transmitter does not answer.
bool lange_befehl(uint8_t befehl, const char* was) {
  weglesen();
  zeichen_senden(befehl);
  if (antwort_abwarten(LANGE_ANTWORT)) return true;
  box(3, " Keine Antwort von der Z7700 !! ", was);
  return false;
}

// One transmitter of the commissioning run. False when it failed.
bool einen_sender_einrichten(int16_t verbunden, const Verbindung& v) {
  const std::string basis = basisverzeichnis(v.version);
  status("     Z7700 RAM      ", "   Initialisiert    ");
  if (!lange_befehl(PC_RAM_INITIALISIEREN, " Der Speicher wurde nicht initialisiert ")) return false;
  z7700_lesen();
  const bool behalten = Z7700.seriennummer_ok == EINGERICHTET;
  const int32_t datum = Z7700.datum;
  const int32_t nummer = Z7700.seriennummer;
  if (!lange_befehl(PC_GRUNDEINSTELLUNG, " Die Grundeinstellung wurde nicht gesetzt ")) return false;
  z7700_vorbelegen();
  Z7700.seriennummer_ok = 0;
  if (behalten) {
    Z7700.datum = datum;
    Z7700.seriennummer = nummer;
  }
  Z7700.version = static_cast<uint8_t>(Version);
  landesfelder_setzen();
  std::memcpy(Z7700.secdate, v.secdate, sizeof v.secdate);

  bool neu = false;
  if (behalten) {
    bild_laufen(bild::NUMMER_GESETZT);
  } else {
    ++Seriennummer;
    Z7700.seriennummer = be32(Seriennummer);
    neu = true;
    bild_laufen(bild::NAECHSTE_NUMMER);
  }
  maske(bild::STATUS, MASKE_NEU_MALEN);
  z7700_schreiben();
  ramdisk_leeren();
  ramdisk_schreiben();

  status("     Kontrast       ", "    einstellen      ");
  kontrast_einstellen();
  geberwerte_lesen();

  bool ok = daten_laden(basis);
  if (ok) {
    geberwerte_lesen();
    status("   Automatischer    ", "     Abgleich       ");
    ok = geber_abgleichen() != -1;
    if (ok) status("   Automatischer    ", " Abgleich  beendet  ");
  }
  if (ok) {
    geberwerte_lesen();
    status("      Schalter      ", "       check        ");
    ok = schalter_testen() != -1;
    if (ok) status("   Schalter check   ", "      beendet       ");
  }
  if (ok) {
    weglesen();
    status("      Spannung      ", "       eichen       ");
    box(3, " Achtung !!  Akku mu\341 abgezogen sein ", "     weiter mit beliebiger Taste     ");
    spannung_eichen(1);
    status("    Spannung ist    ", "       geeicht      ");
    weglesen();
    z7700_schreiben();
    checksumme_fixieren_lang();
    warten(50);
    const std::string startmodell = unter(dos::aktuelles_verzeichnis(), "\\daten\\initiali.cif");
    const int16_t r = modell_senden(startmodell, startmodell.c_str());
    ramdisk_lesen();
    if (r != SENDEN_OK) {
      // Without its initial model the transmitter is not ready for use.
      if (r != SENDEN_DATEIFEHLER) box(3, " Das Startmodell wurde nicht gesendet !! ", " Sender ist nicht eingerichtet ");
      ok = false;
    }
  }
  if (ok) {
    if (bild_laufen(bild::SENDER_OK) != 1) {
      Z7700.seriennummer_ok = 0;
      z7700_schreiben();
      ok = false;
    } else {
      zeilen("Doppelten Speicher einrichten ?", "");
      if (Z7700.version > 10) {
        frage_zeigen(mtext, -1);
        const int16_t antwort = maske(100, MASKE_LAUF);
        maske(100, MASKE_SCHLIESSEN);
        if (antwort == 1) Z7700.goodies |= 0x20;
      }
      Z7700.seriennummer_ok = EINGERICHTET;
      if (z7700_schreiben() != 0) {
        box(3, " Keine Antwort von der Z7700 !! ", " Sender ist nicht eingerichtet ");
        ok = false;
      } else {
        weglesen();
        status("    REMOTE Betrieb  ", "       beendet      ");
        if (be32(Z7700.seriennummer) >= Hoechste_nummer) Hoechste_nummer = Seriennummer + 1;
        remote_par_schreiben();
        remote_log_schreiben();
      }
    }
    if (verbunden == 0) pc_modus_beenden();
  }
  if (!ok && neu) --Seriennummer;
  return ok;
}

}  // namespace

int16_t sender_einrichten(int16_t verbunden) {
  for (;;) {
    Verbindung v;
    if (verbunden == 0) {
      if (!verbinden(false, v)) return 0;
    } else {
      v.version = Z7700.version;
      std::memcpy(v.secdate, Z7700.secdate, sizeof v.secdate);
    }
    if (!land_waehlen()) return 0;
    einen_sender_einrichten(verbunden, v);
    if (verbunden != 0 || !weitere_sender()) return 0;
  }
}

int16_t sprachen_neu_laden() {
  for (;;) {
    Verbindung v;
    if (!verbinden(true, v)) return 0;
    if (!land_waehlen()) return 0;
    const std::string basis = basisverzeichnis(v.version);
    ramdisk_lesen();
    landesfelder_setzen();
    maske(bild::STATUS, MASKE_NEU_MALEN);
    z7700_schreiben();
    geberwerte_lesen();
    daten_laden(basis);
    checksumme_fixieren_lang();
    weglesen();
    status("    REMOTE Betrieb  ", "       beendet      ");
    pc_modus_beenden();
    if (!weitere_sender()) return 0;
    maske(bild::STATUS, MASKE_SCHLIESSEN);
  }
}

std::string remote_log_zeile() {
  const uint32_t datum = be32u(static_cast<uint32_t>(Z7700.datum));
  const uint32_t service = be32u(static_cast<uint32_t>(Z7700.service_datum));
  char z[160];
  std::snprintf(z, sizeof z, " Nr.: %9ld, Ver.: %3d, Init.:%2d/%2d/%4d, Service:%2d/%2d/%4d, Kunde:\r\n",
                static_cast<long>(be32(Z7700.seriennummer)), static_cast<int>(Version), static_cast<int>(datum & 0xFF),
                static_cast<int>(((datum >> 8) & 0xFF) + 1), static_cast<int>(datum >> 16),
                static_cast<int>(service & 0xFF), static_cast<int>(((service >> 8) & 0xFF) + 1),
                static_cast<int>(service >> 16));
  return z;
}

bool remote_log_schreiben() {
  const std::string zeile = remote_log_zeile();
  const std::string pfad = dos::host_pfad("remote.log");
  bool ok = false;
  const int fd = ::open(pfad.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd >= 0) {
    const off_t vorher = ::lseek(fd, 0, SEEK_END);
    // One write of the whole line: an appended log never holds half a line
    // of one run next to another.
    ssize_t n;
    do n = ::write(fd, zeile.data(), zeile.size());
    while (n < 0 && errno == EINTR);
    ok = n == static_cast<ssize_t>(zeile.size());
    if (!ok && n > 0 && vorher >= 0 && ::ftruncate(fd, vorher) != 0) {
      // The piece stays; the box below says the line is missing.
    }
    ok = ::close(fd) == 0 && ok;
  }
  if (!ok) box(3, " remote.log kann nicht geschrieben werden !! ", zeile.substr(0, zeile.size() - 2).c_str());
  return ok;
}
