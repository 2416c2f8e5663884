/*
 * Brings the link up, watches it and ends it, mainly by setting offline and Remote.
 * verbindung_aufbauen waits for the first contact, reads the transmitter's data and hands over to
 * verbindung_pruefen, which the idle loop calls again and again. verbindung_herstellen runs that
 * same watchdog in a loop of its own until offline is 0. The connect loop and the watchdog share
 * zeit_1 and zeit_2 for the spacing of the probes.
 */
#include "remote/link/verbindung.h"

#include "platform/dos_files.h"
#include "platform/keyboard.h"
#include "remote/link/link.h"
#include "remote/link/link_anzeige.h"
#include "shared/common.h"
#include "shared/records.h"

int16_t Remote = 0;
char service_verbindung = 0;
char Modelltypen_geladen = 0;
int32_t zeit_1 = 0;
int32_t zeit_2 = 0;
std::string Basisverzeichnis;

namespace {

constexpr char TEXT_76_BLANKS[] =
    "                                                                            ";
static_assert(sizeof TEXT_76_BLANKS == 77);

int32_t jetzt() { return static_cast<int32_t>(ms_timer_lesen()); }

// 7 and 6, each answered within the standard wait. False when a reply is
// missing: the transmitter then counts as absent for this probe. The reply
// to the 6 is left in Serieller_puffer.
bool handschlag() {
  // Bytes still waiting would otherwise pass for the answer to the 7.
  weglesen();
  zeichen_senden(PC_VERBINDUNG);
  if (!antwort_abwarten(ANTWORT_VERSUCHE)) return false;
  zeichen_senden(PC_ACK);
  return antwort_abwarten(ANTWORT_VERSUCHE);
}

// Without a port the receive calls return at once; a loop that waits for
// the transmitter then pauses a little on each pass instead of spinning.
void ohne_port_verschnaufen() {
  if (com == 0) link_ui::warten(1);
}

}  // namespace

void verbindung_zuruecksetzen() {
  offline = 1;
  Remote = 0;
  service_verbindung = 0;
  Modelltypen_geladen = 0;
  zeit_1 = zeit_2 = 0;
  Basisverzeichnis.clear();
}

// Starts from the current directory each time, so repeated calls do not add the suffix twice.
// Z7700 has to be read before, since its version decides.
void basisverzeichnis_bilden() {
  Basisverzeichnis = dos::aktuelles_verzeichnis();
  if (Z7700.version == 20) Basisverzeichnis += "\\VER20";
}

void verbindung_aufbauen(int16_t ausgabe_pc) {
  offline = 1;
  Modelltypen_geladen = 0;
  Remote = 0;
  service_verbindung = 0;
  zeit_1 = jetzt();
  link_ui::meldung(" Waiting connection   ", "     with Z7700       ", "", 1);
  for (;;) {
    zeichen_empfangen();
    zeit_2 = jetzt();
    // If the timer has jumped back, the interval starts anew; otherwise the difference would stay
    // negative and the probes would stop. With zeit_1 at 5000 nothing is sent at 6000, but a probe
    // goes out at 6001.
    if (zeit_2 < zeit_1) zeit_1 = zeit_2;
    if (zeit_2 - zeit_1 > ABFRAGE_INTERVALL_MS) {
      zeit_1 = zeit_2;
      zeichen_senden(PC_ABFRAGE);
    }
    int16_t da = zeichen_empfangen();
    // Alt ends the waiting without a link, yet enables the Model menu for the offline run.
    if (link_ui::alt_gedrueckt()) {
      Modelltypen_geladen = 1;
      offline = 1;
      break;
    }
    ohne_port_verschnaufen();
    if (!da || (Serieller_puffer != SENDER_ACK && Serieller_puffer != SENDER_SERVICE)) continue;
    // Cleared already here because the reads further down refuse while offline is 1; a failed
    // handshake sets it back.
    offline = 0;
    // Has to come before handschlag, which overwrites Serieller_puffer with its own replies.
    if (Serieller_puffer == SENDER_SERVICE) service_verbindung = 1;
    if (!handschlag()) {
      offline = 1;
      service_verbindung = 0;
      continue;
    }
    if (Serieller_puffer == SENDER_FEHLER) {
      Modelltypen_geladen = 0;
      link_ui::meldung_schliessen();
      if (service_verbindung == 1 && ausgabe_pc == 0)
        link_ui::meldung(" Standard Modelle sowie die Sprachen ", "     sind noch nicht geladen !!      ", "", 3);
      else
        link_ui::meldung(" Bei Ihrer Anlage sind Fehler aufgetreten !!    CODE  ",
                         "    Bitte rufen Sie den Kundendienst an.        F001  ", "", 3);
      link_ui::taste_abwarten();
    } else {
      Modelltypen_geladen = 1;
    }
    z7700_lesen();
    ramdisk_lesen();
    // Needs the directory just read: its count says how many names to fetch.
    speichernamen_lesen();
    Remote = 1;
    offline = 1;
    break;
  }
  link_ui::meldung_schliessen();
  basisverzeichnis_bilden();
  if (service_verbindung == 1) link_ui::statusuebersicht_bauen();
  link_ui::meldung(" Connection  ", " established ", "", 2);
  link_ui::warten(100);
  link_ui::meldung_schliessen();
  link_ui::bildschirm_erneuern();
  // Gives the watchdog a full interval before its first probe.
  zeit_1 = zeit_2 = jetzt();
}

void verbindung_pruefen() {
  zeit_2 = jetzt();
  if (zeit_2 < zeit_1) zeit_1 = zeit_2;
  // Within the interval nothing else happens, not even a menu refresh, so the call is cheap enough
  // for every idle pass.
  if (zeit_2 - zeit_1 <= ABFRAGE_INTERVALL_MS) return;
  weglesen();
  zeit_1 = zeit_2;
  sender_bereit();
  zeichen_senden(PC_ABFRAGE);
  bool da = antwort_abwarten(ABFRAGE_VERSUCHE) &&
            (Serieller_puffer == SENDER_ACK || Serieller_puffer == SENDER_SERVICE);
  // Only the step from offline to connected needs a handshake, a fresh parameter block and the
  // date. On a link that is already up, the answer alone is enough.
  if (da && offline == 1) {
    if (handschlag()) {
      Remote = 1;
      offline = 0;
      z7700_lesen();
      datum_teile d = datum_entpacken(be32(Z7700.datum));
      link_ui::datum_setzen(d.jahr, d.monat0, d.tag);
      weglesen();
    } else {
      da = false;
    }
  } else if (da) {
    weglesen();
  }
  // Reached after no answer, a wrong byte or a failed handshake. Remote stays 1, so the box
  // returns at each failed probe; after a 255 it is 0 and the loss stays silent.
  if (!da) {
    offline = 1;
    if (Remote == 1) {
      link_ui::fehler(" Verbindung zur Z7700 ", "    ist gest\224rt !!!   ");
      link_ui::warten(100);
      link_ui::fehler_schliessen();
    }
  }
  link_ui::menues_auffrischen();
}

int16_t verbindung_herstellen(int16_t abbrechbar) {
  link_ui::meldung(" Hold the MINUS key on the Tx whilst switching on to connect.               ",
                   " When the message \"Verbindung hergestellt\" appears, release the MINUS key ",
                   TEXT_76_BLANKS, 3);
  uint16_t taste = link_ui::taste_abwarten();
  link_ui::meldung_schliessen();
  // Leaves before the 255 is sent, so the link state is still what it was.
  if (abbrechbar == 1 && taste == dos::TASTE_ESC) return -1;
  zeichen_senden(PC_ENDE);
  offline = 1;
  // With Remote at 0 the watchdog shows no error box while this loop waits.
  Remote = 0;
  int32_t t = jetzt();
  while (offline == 1) {
    int32_t n = jetzt();
    if (n - t > NACHFRAGE_MS || n < t) {
      int antwort = link_ui::frage(" Z7700 ist nicht bereit ( Einschalten mit gedr\201ckter MINUS Taste ) ",
                                   " Wollen Sie weiter auf Z7700 warten ? ", 3);
      // Taken anew after the answer, so the time the question stood open does not count towards
      // the next one.
      t = jetzt();
      if (antwort != 1) return -1;
    }
    verbindung_pruefen();
    // Between the probes a short pause keeps the loop from spinning.
    if (offline == 1) link_ui::warten(1);
  }
  return 0;
}

// offline is not changed here; the watchdog sets it at its next unanswered probe.
void pc_modus_beenden() {
  zeichen_senden(PC_ENDE);
  Remote = 0;
}

bool f10_behandeln(uint16_t taste) {
  if (taste != dos::TASTE_F10) return false;
  pc_modus_beenden();
  return true;
}
