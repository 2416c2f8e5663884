#include "model/templates.h"

#include <cstring>

#include "model/cif.h"
#include "model/logic.h"
#include "model/structures.h"
#include "shared/tables.h"

const std::array<const char*, BASISTYP_VORLAGEN> Basistyp_vorlage = {
    "train1__.cif", "train2__.cif", "delta___.cif", "segel2__.cif", "segelb__.cif",
    "segelel_.cif", "motor___.cif", "htrainu_.cif", "htrain12.cif", "hungem__.cif",
    "h120____.cif", "h90_____.cif", "schiff__.cif", "auto____.cif", "univers_.cif",
};

namespace {

// Function numbers and mixer types the templates use.
enum : int16_t {
  QUER = 1, HOEHE = 2, SEITE = 3, GAS = 4, GASVORWAHL = 7, SPOILER = 8, FLAP = 9, ROLL = 13, NICK = 14,
  GIER = 15, PITCH = 16, GYRO = 17, RUDER = 24, MOTOR = 25, LENKUNG = 29,
  HOEHE_PLUS = 40, BUTTERFLY = 44, DELTA = 47, HECKROTOR = 49, KOPFMIX = 50, HEIMKOPF = 51, HELI_GAS = 52,
  PITCH_MIX = 56,
};

struct vorlage_typ {
  // Function of the physical controls 1..16 (A..M, TA..TD); 0 = none.
  int16_t geber[GEBER_MAX];
  // Type of the servo channels 1..12; 0 = none. A function that has a
  // trim is assigned with its trim, as menu 31 offers it.
  int16_t servo[SERVO_ANZAHL];
  // Servo channels (bit i = channel i + 1) that run reversed.
  uint16_t umgekehrt;
};

// Controls: A aileron (roll), B elevator (nick), C throttle (pitch),
// D rudder (yaw); the helicopters' throttle pre-selection on TC, the trim
// lever of the pitch stick.
const vorlage_typ Vorlagen[BASISTYP_VORLAGEN] = {
    // 0 Trainer 1xQuer
    {{QUER, HOEHE, GAS, SEITE}, {QUER, HOEHE, GAS, SEITE}, 0},
    // 1 Trainer 2xQuer
    {{QUER, HOEHE, GAS, SEITE}, {QUER, HOEHE, GAS, SEITE, QUER}, 1 << 4},
    // 2 Delta/Nurfluegel
    {{QUER, HOEHE, GAS, SEITE}, {DELTA, DELTA, GAS, SEITE}, 1 << 1},
    // 3 Segler 2xQuer
    {{QUER, HOEHE, SPOILER, SEITE, FLAP}, {QUER, HOEHE, SPOILER, SEITE, QUER}, 1 << 4},
    // 4 Segler Butterfly
    {{QUER, HOEHE, SPOILER, SEITE, FLAP}, {BUTTERFLY, HOEHE_PLUS, SEITE, BUTTERFLY}, 1 << 3},
    // 5 Elektrosegler Butterfly: the motor on control E
    {{QUER, HOEHE, SPOILER, SEITE, GAS}, {BUTTERFLY, HOEHE_PLUS, SEITE, BUTTERFLY, GAS}, 1 << 3},
    // 6 Motorsegler 2xQuer
    {{QUER, HOEHE, GAS, SEITE}, {QUER, HOEHE, GAS, SEITE, QUER}, 1 << 4},
    // 7 Trainer ungemischt
    {{ROLL, NICK, PITCH, GIER, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, GASVORWAHL},
     {ROLL, NICK, PITCH_MIX, HECKROTOR, HELI_GAS},
     0},
    // 8 Trainer 120 Grad
    {{ROLL, NICK, PITCH, GIER, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, GASVORWAHL},
     {KOPFMIX, KOPFMIX, KOPFMIX, HECKROTOR, HELI_GAS},
     0},
    // 9 Heli ungemischt: with a gyro on control E
    {{ROLL, NICK, PITCH, GIER, GYRO, 0, 0, 0, 0, 0, 0, 0, 0, 0, GASVORWAHL},
     {ROLL, NICK, PITCH_MIX, HECKROTOR, HELI_GAS, GYRO},
     0},
    // 10 Heli 120 Grad
    {{ROLL, NICK, PITCH, GIER, GYRO, 0, 0, 0, 0, 0, 0, 0, 0, 0, GASVORWAHL},
     {KOPFMIX, KOPFMIX, KOPFMIX, HECKROTOR, HELI_GAS, GYRO},
     0},
    // 11 Heli 90 Grad
    {{ROLL, NICK, PITCH, GIER, GYRO, 0, 0, 0, 0, 0, 0, 0, 0, 0, GASVORWAHL},
     {HEIMKOPF, HEIMKOPF, NICK, HECKROTOR, HELI_GAS, GYRO},
     1 << 1},
    // 12 Schiff
    {{RUDER, MOTOR}, {RUDER, MOTOR}, 0},
    // 13 Auto
    {{LENKUNG, GAS}, {LENKUNG, GAS}, 0},
    // 14 Universal
    {{QUER, HOEHE, GAS, SEITE}, {QUER, HOEHE, GAS, SEITE}, 0},
};

const char* const Fz_namen_segler[FLUGZUSTAENDE_MAX] = {"NORMAL", "THERMIK", "SPEED", "LANDUNG", "START"};
const char* const Fz_namen_heli[FLUGZUSTAENDE_MAX] = {"NORMAL", "SCHWEBEN", "KUNSTFLUG", "3D", "AUTOROTATION"};
const char* const Fz_namen_universal[FLUGZUSTAENDE_MAX] = {"PHASE 1", "PHASE 2", "PHASE 3", "PHASE 4", "PHASE 5"};
const char* const Fz_namen_einer[FLUGZUSTAENDE_MAX] = {"NORMAL", "", "", "", ""};

void text_fuellen(char* ziel, const char* text, int laenge) {
  int i = 0;
  for (; i < laenge && text[i]; ++i) ziel[i] = text[i];
  for (; i < laenge; ++i) ziel[i] = ' ';
  ziel[laenge] = 0;
}

schalter_typ& schalter(int k, int16_t art, int16_t eigene) {
  Schalter_modell[k] = schalter_anlegen();
  schalter_typ& s = *Schalter_modell[k];
  s.w[0] = art;
  s.w[2] = eigene;
  return s;
}

// The switch models in their fixed order: W1, W2 decode the three-position
// switches S01 and S02; T1..T3 toggle on S03..S05; G1..G6 switch at the
// centre of the controls A..F; A1..A6 scale by 100 % without a source;
// LOG1..LOG4 are AND switches without inputs.
void schaltermodelle_anlegen() {
  for (int i = 0; i < 2; ++i) {
    schalter_typ& w = schalter(i, SCHALTER_DREISTUFEN, static_cast<int16_t>(14 + 3 * i));
    w.w[5] = static_cast<int16_t>(2 + i);
    w.w[3] = static_cast<int16_t>(15 + 3 * i);
    w.w[4] = static_cast<int16_t>(16 + 3 * i);
  }
  for (int i = 0; i < 3; ++i) schalter(2 + i, SCHALTER_UMSCHALTER, static_cast<int16_t>(20 + i)).w[5] = static_cast<int16_t>(4 + i);
  for (int i = 0; i < 6; ++i) schalter(5 + i, SCHALTER_GEBER_1PUNKT, static_cast<int16_t>(23 + i)).w[1] = static_cast<int16_t>(1 + i);
  for (int i = 0; i < 6; ++i) {
    schalter_typ& a = schalter(11 + i, SCHALTER_ANALOG, static_cast<int16_t>(29 + i));
    a.w[3] = 0;
    a.w[4] = 512;
    a.w[5] = -512;
    a.w[6] = 512;
  }
  for (int i = 0; i < 4; ++i) schalter(17 + i, SCHALTER_LOGIK, static_cast<int16_t>(35 + i));
  Anzahl_schalter = 21;
}

}  // namespace

bool basistyp_vorlage_bauen(int basistyp) {
  if (basistyp < 0 || basistyp >= BASISTYP_VORLAGEN) return false;
  const vorlage_typ& v = Vorlagen[basistyp];
  const modelltyp_typ& typ = kopie_simulator::Modelltyp[basistyp];

  re_initialize();
  Anzahl_geber = Anzahl_schalter = Anzahl_mischer = Anzahl_timer = 0;
  for (auto& n : Mischername) text_fuellen(n, "", 10);
  Combi_aktiv = 0;
  Uhr_auswahl = 0;
  Uhr = timrec_typ{};

  // General settings and flight modes.
  Modell = modell_typ{};
  Modell.modus = static_cast<int8_t>(basistyp);
  Modell.version = 20;
  text_fuellen(Modell.name, typ.name, 15);
  Anzahl_fluchzustaende = static_cast<int8_t>(typ.flugzustaende);
  const char* const* namen = typ.flugzustaende == 1             ? Fz_namen_einer
                             : typ.typart == TYPART_HELIKOPTER ? Fz_namen_heli
                             : typ.typart == TYPART_SEGLER     ? Fz_namen_segler
                                                               : Fz_namen_universal;
  for (int f = 0; f < FLUGZUSTAENDE_MAX; ++f) text_fuellen(Modell.flugzustandsname[f], f < typ.flugzustaende ? namen[f] : "", 12);

  // Every position has its control record, so that menu 32 can assign any;
  // a control with a function gets the next two output slots.
  int16_t ausgang = 0;
  for (int i = 0; i < GEBER_MAX; ++i) {
    Geber_mod[i] = geber_anlegen();
    bool belegt = v.geber[i] != 0;
    Geber_mod[i]->ausgang_a() = belegt ? ausgang : -1;
    Geber_mod[i]->ausgang_b() = belegt ? static_cast<int16_t>(ausgang + 1) : -1;
    if (belegt) ausgang = static_cast<int16_t>(ausgang + 2);
    Modellzustand.Gewaehlter_geber = static_cast<int8_t>(i + 1);
    geber_initialisieren(static_cast<int16_t>(i), v.geber[i]);
    Trimm_uebernommen[i] = 1;
  }
  Anzahl_geber = GEBER_MAX;

  schaltermodelle_anlegen();

  // The twelve servo channels exist before any is given a type, so that the
  // mixers a type brings go behind them.
  for (int s = 0; s < SERVO_ANZAHL; ++s) servo_belegen(0, static_cast<int16_t>(s));
  for (int s = 0; s < SERVO_ANZAHL; ++s) {
    int16_t t = v.servo[s];
    if (t == 0) continue;
    if (t < MISCHER_ERSTER_TYP && Int_gebermodell[t].trimmung == 1) t = static_cast<int16_t>(-t);
    servo_belegen(t, static_cast<int16_t>(s));
    if (v.umgekehrt & (1u << s)) M[s]->spar_faktor() = -1;
  }
  eingaenge_verknuepfen();
  mischer_aufraeumen(0);
  flugzustandsschalter_setzen();

  // Two stopwatches, counting up, reset each time their switch turns on.
  for (int k = 0; k < 2; ++k) {
    Uhr.stop_uhr[k] = stopuhr_anlegen();
    Uhr.stop_uhr[k]->uhr_reset = 1;
    Uhr.stop_uhr[k]->uhr_aktiv = 1;
  }
  Anzahl_timer = 2;
  Akt_servo = 0;
  Akt_anteil = 0;
  return true;
}

std::vector<uint8_t> basistyp_vorlage(int basistyp) {
  std::vector<uint8_t> daten;
  if (!basistyp_vorlage_bauen(basistyp)) return daten;
  // The template's trims are centred whatever the levers show.
  std::array<int16_t, 4> hebel;
  for (int i = 0; i < 4; ++i) {
    hebel[i] = Geberwert[13 + i];
    Geberwert[13 + i] = 0;
  }
  cif_schreiben(daten);
  for (int i = 0; i < 4; ++i) Geberwert[13 + i] = hebel[i];
  return daten;
}
