// The current model in memory: the records that the model file reader
// builds, the model logic edits and the 25 ms signal step evaluates, the
// containers that own them, the value tables through which the stages of
// the signal step talk to each other, and the unit conversions.
//
// Everything lives in one zero-initialised record, `Modellzustand`; the
// familiar names (`Geber_mod`, `M`, `Anzahl_mischer`, `Geberwert`, ...) are
// references into it. `modellzustand_zuruecksetzen` frees the model and
// puts every value back to its start-up state, so that a test or a
// benchmark starts clean without restarting the process.
//
// Units: a step is the internal unit of every control, mixer, curve and
// servo value (-512 .. +512 = -100 % .. +100 %); a percent is a signed byte
// as shown and stored in model files (-127 .. 127). All arithmetic is signed
// 32-bit, every division truncates toward zero.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "shared/records.h"
#include "shared/texts.h"

// Sizes of the containers and tables.
constexpr int GEBER_MAX = 16;          // controls of a model
constexpr int FLUGZUSTAENDE_MAX = 5;   // flight modes
constexpr int MISCHER_MAX = 30;        // servo and mixer slots of M
constexpr int SERVO_ANZAHL = 12;       // slots 0..11 are the servo channels
constexpr int ANTEILE_MAX = 8;         // inputs of a mixer
constexpr int SCHALTER_MAX = 50;       // switch models
constexpr int STOPPUHREN_MAX = 5;      // stopwatches
constexpr int RUNDEN_MAX = 100;        // lap memory
constexpr int KURVEN_ABSCHNITTE_MAX = 12;  // curve sections (13 points)
constexpr int GEBERAUSGANG_ANZAHL = 20;    // control-output slots
constexpr int GEBERWERT_ANZAHL = 29;
constexpr int SCHALTERSTAND_ANZAHL = 39;
constexpr int EDITWERTE_ANZAHL = 20;
constexpr int MISCHERNAME_BREITE = 11;     // 9 characters used, blank-padded
constexpr int SERVO_RAHMEN_LAENGE = 27;

// Identity of a mixer record: its slot plus this.
constexpr int MISCHER_ID_BASIS = 100;
// Sources of a mixer input besides control outputs and mixer ids.
constexpr int16_t QUELLE_OFFEN = -1;     // not linked: the input is skipped
constexpr int16_t QUELLE_FESTWERT = -2;  // the constant 512

// A control's settings in one flight mode (15 words).
struct gmod_typ {
  int16_t festwert_sw;     // switch that replaces the control by the fixed value
  int16_t festwert;        // fixed value, steps
  int16_t fz_schalter;     // copy of the model's switch of this flight mode
  int16_t weg_max;         // travel at the positive end, steps
  int16_t weg_min;         // travel at the negative end, steps (negative)
  int16_t mitte;           // centre offset, steps
  int16_t wort_6;          // reserved
  int16_t dualrate_sw;     // dual-rate switch
  int16_t dualrate;        // dual rate in percent
  int16_t expo_sw;         // expo switch (all but the throttle-type functions)
  int16_t wort_10;         // reserved
  int16_t expo_neg;        // expo, stored form, second word (-2 e)
  int16_t expo_sw_gas;     // expo switch of the throttle-type functions
  int16_t expo;            // expo, stored form: 20 e + 1000, or e (throttle curve)
  int16_t trimm_speicher;  // stored trim, +-512 = one lever travel, within +-20480
};
static_assert(sizeof(gmod_typ) == 30);

// One control of the model: its parameters and one block per flight mode.
struct geber_typ {
  std::array<std::unique_ptr<gmod_typ>, FLUGZUSTAENDE_MAX> gmod;
  std::array<int16_t, 12> gpar{};

  int16_t& ausgang_a() { return gpar[0]; }    // first output slot; negative = none
  int16_t& ausgang_b() { return gpar[1]; }    // second (untrimmed) output slot
  int16_t& geber_nr() { return gpar[2]; }     // physical control; negative = none
  int16_t& leerlauf() { return gpar[3]; }     // 1 centre-based, 2/3 idle at +/- end
  int16_t& slow_auf() { return gpar[4]; }     // slow time rising, tenths of a second
  int16_t& slow_ab() { return gpar[5]; }      // slow time falling
  int16_t& slow_rest_a() { return gpar[6]; }  // slow-filter remainders
  int16_t& slow_rest_b() { return gpar[7]; }
  int16_t& funktion() { return gpar[8]; }     // function 1..39, signed
  int16_t& trimmweg() { return gpar[9]; }     // trim travel, steps
  int16_t& pitch_max() { return gpar[10]; }   // factor -1 or 1
  int16_t& autotrimm() { return gpar[11]; }   // bit 0 AUTOTRIMM, bit 1 TRIM TRV
  int16_t ausgang_a() const { return gpar[0]; }
  int16_t ausgang_b() const { return gpar[1]; }
  int16_t geber_nr() const { return gpar[2]; }
  int16_t leerlauf() const { return gpar[3]; }
  int16_t slow_auf() const { return gpar[4]; }
  int16_t slow_ab() const { return gpar[5]; }
  int16_t funktion() const { return gpar[8]; }
  int16_t trimmweg() const { return gpar[9]; }
  int16_t pitch_max() const { return gpar[10]; }
  int16_t autotrimm() const { return gpar[11]; }
};

// One input of a mixer (60 words). The curve is n straight segments from
// word 19 on, three words each (start x, slope in hundredths, offset), then
// the end mark 512.
struct anteil_typ {
  std::array<int16_t, 60> w{};

  // Source: a control-output slot 0..19, a mixer id 100..129, QUELLE_OFFEN
  // or QUELLE_FESTWERT.
  int16_t& quelle() { return w[0]; }
  int16_t& anteil_schalter() { return w[2]; }  // switch of the input
  int16_t& slow_ein() { return w[3]; }         // slow time rising, tenths of a second
  int16_t& slow_aus() { return w[4]; }         // slow time falling
  int16_t& funktion() { return w[5]; }         // source function or mixer type, signed
  int16_t& slow_stand() { return w[6]; }       // slow-filter memory, tenths of a step
  int16_t& diff_sw(int f) { return w[8 + f]; }     // differential switch of flight mode f
  int16_t& diff_wert(int f) { return w[13 + f]; }  // differential of flight mode f, percent
  int16_t& abschnitte() { return w[18]; }          // curve sections n
  int16_t& kurve_x(int i) { return w[19 + 3 * i]; }       // start of segment i, steps
  int16_t& steigung(int i) { return w[20 + 3 * i]; }      // slope, hundredths
  int16_t& kurve_offset(int i) { return w[21 + 3 * i]; }  // value at input 0, steps
  int16_t quelle() const { return w[0]; }
  int16_t anteil_schalter() const { return w[2]; }
  int16_t slow_ein() const { return w[3]; }
  int16_t slow_aus() const { return w[4]; }
  int16_t funktion() const { return w[5]; }
  int16_t slow_stand() const { return w[6]; }
  int16_t diff_sw(int f) const { return w[8 + f]; }
  int16_t diff_wert(int f) const { return w[13 + f]; }
  int16_t abschnitte() const { return w[18]; }
  int16_t kurve_x(int i) const { return w[19 + 3 * i]; }
  int16_t steigung(int i) const { return w[20 + 3 * i]; }
  int16_t kurve_offset(int i) const { return w[21 + 3 * i]; }
};

// A servo channel or a mixer.
struct mixer_typ {
  std::array<std::unique_ptr<anteil_typ>, ANTEILE_MAX> mixanteil;
  std::array<int16_t, 10> spar{};

  int16_t& spar_mitte() { return spar[0]; }        // offset added to the sum
  int16_t& spar_faktor() { return spar[1]; }       // factor applied to the sum
  int16_t& spar_max() { return spar[2]; }          // upper limit, steps
  int16_t& spar_min() { return spar[3]; }          // lower limit, steps
  int16_t& spar_grenzquelle() { return spar[4]; }  // output slot that bounds the sum
  int16_t& spar_grenzart() { return spar[5]; }     // 0 none, > 0 upper, < 0 lower bound
  int16_t& spar_servo() { return spar[6]; }        // servo channel 0..11, negative = none
  int16_t& spar_id() { return spar[7]; }           // slot + 100
  int16_t& spar_prio() { return spar[8]; }         // above 0: first input switched on excludes the rest
  int16_t& spar_typ() { return spar[9]; }          // 1..39 function servo, 40..64 mixer type
  int16_t spar_mitte() const { return spar[0]; }
  int16_t spar_faktor() const { return spar[1]; }
  int16_t spar_max() const { return spar[2]; }
  int16_t spar_min() const { return spar[3]; }
  int16_t spar_grenzquelle() const { return spar[4]; }
  int16_t spar_grenzart() const { return spar[5]; }
  int16_t spar_servo() const { return spar[6]; }
  int16_t spar_id() const { return spar[7]; }
  int16_t spar_prio() const { return spar[8]; }
  int16_t spar_typ() const { return spar[9]; }
};

// Kinds of switch models (word 0).
constexpr int16_t SCHALTER_LOGIK = 3;            // LOG1..LOG4
constexpr int16_t SCHALTER_UMSCHALTER = 4;       // T1..T3
constexpr int16_t SCHALTER_GEBER_1PUNKT = 5;     // G1..G6
constexpr int16_t SCHALTER_DREISTUFEN = 6;       // W1, W2
constexpr int16_t SCHALTER_ANALOG = 7;           // A1..A6
constexpr int16_t SCHALTER_GEBER_2PUNKT = 8;     // G1..G6

// One switch model: seven words, w0 the kind, w2 the switch's own number.
struct schalter_typ {
  std::array<int16_t, 7> w{};
  int16_t& schalter_art() { return w[0]; }
  int16_t schalter_art() const { return w[0]; }
};

// One stopwatch.
struct stopuhr_typ {
  int32_t uhr_stand;     // running value: stopwatch 0 in ms, the others in s
  int32_t uhr_start;     // start value in seconds, 0 = count up
  int32_t uhr_reset;     // 1 = reset to the start value when the switch turns on
  int32_t uhr_schalter;  // start/stop switch (low 16 bits used)
  int32_t uhr_aktiv;     // 1 while the switch is on
};

// The timers of a model.
struct timrec_typ {
  int32_t bz_all = 0;         // transmitter operating time, seconds
  int32_t bz_akku = 0;        // battery operating time, seconds
  uint16_t rundenzaehler = 0; // lap counter
  int16_t zaehler_sw = 0;     // lap switch; |value| <= 1 = no lap counting
  uint16_t runde_start = 0;   // 0 = count up, else count down from it
  std::array<int32_t, RUNDEN_MAX> runden_speicher{};  // lap times in ms
  int16_t coach_vol = 0;      // co-pilot volume
  int16_t coach_t1_sw = 0;    // announcement switch for stopwatch 0
  int16_t coach_t2_sw = 0;    // announcement switch for stopwatch 1
  int16_t coach_minuten = 0;  // co-pilot minutes setting
  int16_t coach_countup = 0;  // non-zero: no announcements while counting up
  std::array<std::unique_ptr<stopuhr_typ>, STOPPUHREN_MAX> stop_uhr;
};

// The firmware's model state: the model, the value tables of the signal
// step and the globals of the model logic and its pages. Zero at start-up.
struct modellzustand_typ {
  // -- the model
  std::array<std::unique_ptr<geber_typ>, GEBER_MAX> Geber_mod;
  std::array<std::unique_ptr<mixer_typ>, MISCHER_MAX> M;
  std::array<std::unique_ptr<schalter_typ>, SCHALTER_MAX> Schalter_modell;
  timrec_typ Uhr;
  char Mischername[MISCHER_MAX][MISCHERNAME_BREITE]{};
  int8_t Anzahl_geber = 0;
  int8_t Anzahl_schalter = 0;
  int8_t Anzahl_mischer = 0;
  int8_t Anzahl_timer = 0;
  int8_t Anzahl_fluchzustaende = 0;
  int8_t Uhr_auswahl = 0;  // timer entry shown by the status display

  // -- value tables of the signal step
  std::array<int16_t, GEBERWERT_ANZAHL> Geberwert{};
  std::array<int16_t, SCHALTERSTAND_ANZAHL> Schalter_stand{};
  std::array<int16_t, SCHALTERSTAND_ANZAHL> Schalter_merker{};
  std::array<int32_t, GEBERAUSGANG_ANZAHL> Geberausgang{};
  std::array<int32_t, GEBERAUSGANG_ANZAHL> Slow_speicher{};
  std::array<int16_t, MISCHER_MAX> Mischerwert{};
  std::array<int8_t, MISCHER_MAX> Mischer_fertig{};
  std::array<int8_t, MISCHER_MAX> Mischer_aus{};
  std::array<int16_t, SERVO_ANZAHL> Servowert{};
  std::array<int16_t, SERVO_ANZAHL> Servo_merker{};
  std::array<std::array<int16_t, 8>, 4> Multiwert{};
  std::array<uint8_t, SERVO_RAHMEN_LAENGE> Servo_rahmen{};

  // -- flags and values of the signal step
  int8_t Flugzustand = 0;
  int8_t Flugzustand_vorher = 0;
  int8_t Flugzustand_kandidat = 0;
  int8_t Flugzustand_gewechselt = 0;
  int8_t Ueberblend_anzeige = 0;
  int8_t Multiphase = 0;
  int8_t Schueler_modus = 0;
  int8_t Servotest_nr = 0;
  int32_t Uhr_zeit = 0;
  int32_t Runde_startzeit = 0;
  int16_t Runde_schalter_alt = 0;
  int8_t Runde_neu = 0;
  int16_t Runde_anzeige = 0;
  uint16_t Ton_anforderung = 0;
  std::array<int8_t, GEBER_MAX> Trimm_uebernommen{};
  int8_t Modell_bereit = 0;
  int8_t Signal_ein = 0;
  int8_t Takt_aktiv = 0;

  // -- model logic
  int8_t Akt_servo = 0;    // the M slot the curve and input operations work on
  int8_t Akt_anteil = 0;   // the input of Akt_servo they work on
  // The edit values: 0..12 are also Kurven_puffer, 17 Combi_schalter,
  // 18 Combi_art, 19 Kurven_abschnitte.
  std::array<int16_t, EDITWERTE_ANZAHL> Editwerte{};
  int8_t Punktzahl_index = 0;  // row of Mischkurven
  int8_t Kurvenpunkt = 0;      // the curve point the curve pages work on
  int8_t Combi_aktiv = 0;      // 1 while the model holds a COMBI mixer
  uint8_t Combi_platz = 0;     // M slot of the COMBI mixer; 255 = none
  int16_t Editseite_ergebnis = 0;

  // -- menu 22 (control parameters)
  int8_t Geberparameter = 0;       // parameter index x, 0..17 (rows of Geber_edit)
  int8_t Akt_geber = 0;            // the selected control, index into Geber_mod
  int8_t Edit_flugzustand = 0;     // the flight mode being edited
  int16_t Wert_s = 0;              // the value pair S and P with their limits
  int16_t Wert_s_min = 0;
  int16_t Wert_s_max = 0;
  int16_t Wert_p = 0;
  int16_t Wert_p_min = 0;
  int16_t Wert_p_max = 0;

  // -- assignment pages
  int8_t Kandidat_typ = 0;      // menu 31: function or mixer type proposed
  int8_t Gewaehlter_geber = 0;  // menu 32: physical control 1..16
  int8_t Akt_mischer = 0;       // menu 34: current mixer slot, -1 = none

  // -- curve pages: the point search of kurvenpunkt_suchen
  int16_t Punktversatz = 0;
  int16_t Naechster_punkt_alt = 0;  // the nearest point of the last search
  int16_t Gewaehlter_punkt = 0;     // the point selected
};

extern modellzustand_typ Modellzustand;

// Frees the model (in reverse order of building, whatever the counts say),
// then puts every value of Modellzustand and the general settings `Modell`
// back to zero, as at start-up.
void modellzustand_zuruecksetzen();

// The names under which the firmware reaches its state.
inline auto& Geber_mod = Modellzustand.Geber_mod;
inline auto& M = Modellzustand.M;
inline auto& Schalter_modell = Modellzustand.Schalter_modell;
inline auto& Uhr = Modellzustand.Uhr;
inline auto& Mischername = Modellzustand.Mischername;
inline auto& Anzahl_geber = Modellzustand.Anzahl_geber;
inline auto& Anzahl_schalter = Modellzustand.Anzahl_schalter;
inline auto& Anzahl_mischer = Modellzustand.Anzahl_mischer;
inline auto& Anzahl_timer = Modellzustand.Anzahl_timer;
inline auto& Anzahl_fluchzustaende = Modellzustand.Anzahl_fluchzustaende;
inline auto& Uhr_auswahl = Modellzustand.Uhr_auswahl;
inline auto& Geberwert = Modellzustand.Geberwert;
inline auto& Schalter_stand = Modellzustand.Schalter_stand;
inline auto& Schalter_merker = Modellzustand.Schalter_merker;
inline auto& Geberausgang = Modellzustand.Geberausgang;
inline auto& Slow_speicher = Modellzustand.Slow_speicher;
inline auto& Mischerwert = Modellzustand.Mischerwert;
inline auto& Mischer_fertig = Modellzustand.Mischer_fertig;
inline auto& Mischer_aus = Modellzustand.Mischer_aus;
inline auto& Servowert = Modellzustand.Servowert;
inline auto& Servo_merker = Modellzustand.Servo_merker;
inline auto& Multiwert = Modellzustand.Multiwert;
inline auto& Servo_rahmen = Modellzustand.Servo_rahmen;
inline auto& Flugzustand = Modellzustand.Flugzustand;
inline auto& Flugzustand_vorher = Modellzustand.Flugzustand_vorher;
inline auto& Flugzustand_kandidat = Modellzustand.Flugzustand_kandidat;
inline auto& Flugzustand_gewechselt = Modellzustand.Flugzustand_gewechselt;
inline auto& Ueberblend_anzeige = Modellzustand.Ueberblend_anzeige;
inline auto& Multiphase = Modellzustand.Multiphase;
inline auto& Schueler_modus = Modellzustand.Schueler_modus;
inline auto& Servotest_nr = Modellzustand.Servotest_nr;
inline auto& Uhr_zeit = Modellzustand.Uhr_zeit;
inline auto& Runde_startzeit = Modellzustand.Runde_startzeit;
inline auto& Runde_schalter_alt = Modellzustand.Runde_schalter_alt;
inline auto& Runde_neu = Modellzustand.Runde_neu;
inline auto& Runde_anzeige = Modellzustand.Runde_anzeige;
inline auto& Ton_anforderung = Modellzustand.Ton_anforderung;
inline auto& Trimm_uebernommen = Modellzustand.Trimm_uebernommen;
inline auto& Modell_bereit = Modellzustand.Modell_bereit;
inline auto& Signal_ein = Modellzustand.Signal_ein;
inline auto& Takt_aktiv = Modellzustand.Takt_aktiv;
inline auto& Akt_servo = Modellzustand.Akt_servo;
inline auto& Akt_anteil = Modellzustand.Akt_anteil;
inline auto& Editwerte = Modellzustand.Editwerte;
inline const std::span<int16_t, 13> Kurven_puffer{Modellzustand.Editwerte.data(), 13};
inline int16_t& Combi_schalter = Modellzustand.Editwerte[17];
inline int16_t& Combi_art = Modellzustand.Editwerte[18];
inline int16_t& Kurven_abschnitte = Modellzustand.Editwerte[19];
inline auto& Punktzahl_index = Modellzustand.Punktzahl_index;
inline auto& Kurvenpunkt = Modellzustand.Kurvenpunkt;
inline auto& Combi_aktiv = Modellzustand.Combi_aktiv;
inline auto& Combi_platz = Modellzustand.Combi_platz;
inline auto& Editseite_ergebnis = Modellzustand.Editseite_ergebnis;
inline auto& Punktversatz = Modellzustand.Punktversatz;
inline auto& Geberparameter = Modellzustand.Geberparameter;
inline auto& Akt_geber = Modellzustand.Akt_geber;
inline auto& Edit_flugzustand = Modellzustand.Edit_flugzustand;
inline auto& Wert_s = Modellzustand.Wert_s;
inline auto& Wert_s_min = Modellzustand.Wert_s_min;
inline auto& Wert_s_max = Modellzustand.Wert_s_max;
inline auto& Wert_p = Modellzustand.Wert_p;
inline auto& Wert_p_min = Modellzustand.Wert_p_min;
inline auto& Wert_p_max = Modellzustand.Wert_p_max;
inline auto& Kandidat_typ = Modellzustand.Kandidat_typ;
inline auto& Gewaehlter_geber = Modellzustand.Gewaehlter_geber;
inline auto& Akt_mischer = Modellzustand.Akt_mischer;

// Hooks of the firmware that the model code calls. The simulator sets the
// ones it implements; empty ones do nothing.
struct modell_hooks_typ {
  // Rebuilds the servo frame; called at the end of every model file read.
  void (*servorahmen_aufbauen)() = nullptr;
};
extern modell_hooks_typ Modell_hooks;

// The text table from which servo and mixer names are taken (the display
// texts of the program: the simulator's by default; umbau and converter put
// the German copy here).
extern const std::array<char[TEXT_11_BREITE], TEXT_11_ANZAHL>* Namen_text_11;

// The firmware's critical section around every allocation and release of a
// model record. On the PC the signal step runs from the key poll on the one
// thread, so there is never a running step to wait for.
void kritisch_betreten();
void kritisch_verlassen();
// An empty hardware hook of the firmware, called by the model file reader
// before each record.
void hw_stub_17();

// Sets every reference of the model to empty (start-up). With owning
// containers this releases whatever they still hold.
void modellzeiger_loeschen();

// Frees the current model in reverse order of building: the stopwatches,
// the mixers (each with its inputs 7 down to 0), the switch models, the
// controls (each with its blocks 4 down to 0), each container from the
// last counted entry down. The counts are left as they are.
void re_initialize();

// Allocation of zero-filled records inside the critical section.
std::unique_ptr<geber_typ> geber_anlegen();  // with its five blocks
std::unique_ptr<gmod_typ> gmod_anlegen();
std::unique_ptr<mixer_typ> mixer_anlegen();
std::unique_ptr<anteil_typ> anteil_anlegen();
std::unique_ptr<schalter_typ> schalter_anlegen();
std::unique_ptr<stopuhr_typ> stopuhr_anlegen();
// Releases a record inside the critical section and empties the reference.
template <class T>
void freigeben(std::unique_ptr<T>& p) {
  if (!p) return;
  kritisch_betreten();
  p.reset();
  kritisch_verlassen();
}

// ---- unit conversions ----

// Percent to steps, rounded half away from zero: 100 -> 512, 30 -> 154.
int16_t prozent_zu_intern(int16_t p);
// Steps to percent: shared/common.h's intern_zu_prozent (clamped to +-127).
// Steps to a pulse width in microseconds, within 900..2300: 0 -> 1600.
int16_t intern_zu_mikrosekunden(int16_t v);
// Expo value e to its stored pair: art 1 (throttle curve) stores e in expo;
// art 2 stores expo = 20 e + 1000 and expo_neg = -2 e. Other arts change
// nothing.
void expo_zu_intern(int16_t art, int16_t e, int16_t& expo, int16_t& expo_neg);
// The stored pair back to e (a signed byte). Other arts change nothing.
void expo_zu_prozent(int16_t art, int16_t& e, int16_t expo, int16_t expo_neg);

// Spacing of the points of a curve of n sections, thousandths of a step.
constexpr int32_t kurven_punktabstand(int32_t n) { return (1024 * 1000) / n; }
