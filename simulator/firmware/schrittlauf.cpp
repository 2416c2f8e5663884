/*
 * Runs the signal chain without a user interface: inputs go straight into the globals that the 25
 * ms step reads, and the outputs are copied out afterwards. schrittlauf_starten comes first
 * because it resets those globals, then a model load. While Modell_bereit is 0, a step only
 * advances the clock and takes over the switches.
 */
#include "simulator/firmware/schrittlauf.h"

#include "simulator/firmware/hooks.h"
#include "simulator/firmware/signal.h"
#include "simulator/firmware/zustand.h"

void firmware_startwerte_setzen() {
  Fz_ansage_offen = 1;
  Runde_anzeige = 1;
  Failsafe_status = FAILSAFE_NICHT_VERFUEGBAR;
  for (int i = 0; i < SERVO_ANZAHL; ++i) Mischer_aus[i] = 2;
  Servowert.fill(0);
  Modell.modulation = 1;
  Ton_anforderung = 0;
  Modell_hooks.servorahmen_aufbauen = servorahmen_aufbauen;
  // Needs Servowert and Modell.modulation set above: a servo value of 0 gives the word 2048,
  // stored as the bytes 160 and 128.
  servorahmen_aufbauen();
  hw_stub_29();
  hw_stub_34(170, 0);
  akkuspannung_messen();
  hw_stub_04();
  hw_stub_17();
  hw_stub_30();
}

void signalkette_einschalten() {
  Uhr.bz_all = Z7700.betriebszeit;
  Uhr.bz_akku = Z7700.akku_betriebszeit;
  hw_stub_33(205, 0);
  hw_stub_33(1080, 0);
  Signal_ein = 1;
  hw_stub_09();
  Ton_anforderung = 1;
}

void modellwechsel_vorbereiten() {
  Modell_bereit = 0;
  Akt_servo = 0;
  Akt_anteil = 0;
  Uhr_auswahl = 0;
  Flugzustand = 0;
}

void schrittlauf_starten(const z7700_typ* einstellungen) {
  firmware_zuruecksetzen();
  firmware_startwerte_setzen();
  // Must follow the reset and precede signalkette_einschalten, which copies the operating times
  // out of Z7700.
  if (einstellungen) Z7700 = *einstellungen;
  signalkette_einschalten();
}

namespace {

cif_ergebnis nach_dem_lesen(cif_ergebnis e, int8_t war_bereit) {
  if (e.ok())
    rundenzaehler_begrenzen();
  else
    Modell_bereit = war_bereit;  // the model that stays is still complete
  return e;
}

}  // namespace

cif_ergebnis schrittlauf_modell_laden(std::span<const uint8_t> datei) {
  // Read before modellwechsel_vorbereiten clears it, so that after a refused file the steps go on
  // computing the old model.
  const int8_t bereit = Modell_bereit;
  modellwechsel_vorbereiten();
  Modell_hooks.servorahmen_aufbauen = servorahmen_aufbauen;
  return nach_dem_lesen(cif_lesen(datei), bereit);
}

cif_ergebnis schrittlauf_modell_laden_datei(std::string_view dos_pfad) {
  const int8_t bereit = Modell_bereit;
  modellwechsel_vorbereiten();
  Modell_hooks.servorahmen_aufbauen = servorahmen_aufbauen;
  return nach_dem_lesen(cif_lesen_datei(dos_pfad), bereit);
}

void schrittlauf_geber(int geber_nr, int16_t wert) {
  if (geber_nr < 1 || geber_nr > 16) return;
  if (wert > 512) wert = 512;
  if (wert < -512) wert = -512;
  Geberwert[geber_nr] = wert;
}

void schrittlauf_schalter(int s, int16_t stellung) {
  if (s < 1 || s > 12) return;
  // S1 lands at index 16, S12 at 27; Schalter_stand follows only with the next step.
  Schalter_sim[15 + s] = stellung;
}

void schrittlauf_schritte(int32_t n) {
  for (int32_t i = 0; i < n; ++i) signaltakt_berechnen();
}

// Taken between steps, flugzustand is the chosen flight mode even during a fade, since the step
// puts it back at its end.
schrittlauf_ausgabe schrittlauf_lesen() {
  schrittlauf_ausgabe a{};
  a.geberausgang = Geberausgang;
  a.servowert = Servowert;
  a.mischerwert = Mischerwert;
  a.servo_rahmen = Servo_rahmen;
  a.schalter_stand = Schalter_stand;
  a.flugzustand = Flugzustand;
  a.ueberblend_anzeige = Ueberblend_anzeige;
  a.uhr_zeit = Uhr_zeit;
  a.bz_all = Uhr.bz_all;
  a.bz_akku = Uhr.bz_akku;
  for (int i = 0; i < STOPPUHREN_MAX; ++i) a.uhr_stand[i] = Uhr.stop_uhr[i] ? Uhr.stop_uhr[i]->uhr_stand : 0;
  a.rundenzaehler = Uhr.rundenzaehler;
  a.ton_anforderung = Ton_anforderung;
  return a;
}
