/*
 * Lets callers such as the mixer stage run unchanged: a hook here does nothing, answers a constant
 * or writes plain firmware state.
 */
#include "simulator/firmware/hooks.h"

#include "shared/records.h"
#include "simulator/firmware/zustand.h"

void hf_aus_setzen() {
  Z7700.band = BAND_OHNE_HF;
  Z7700.scanband = BAND_OHNE_HF;
}

uint8_t hf_band_holen() { return BAND_OHNE_HF; }

void hf_modul_setzen(uint8_t, int16_t) {
  Band_text = {'H', 'F', 'S', '\0'};
  Kanal_grenze = 0;
}

void akkuspannung_messen() { Akku_messwert = AKKU_MESSWERT_PC; }

int16_t hw_stub_10(uint8_t) { return 0; }

void hw_stub_34(int16_t, int16_t) {}
void hw_stub_33(int16_t, int16_t) {}
void hw_stub_01() {}
void hw_stub_02() {}
void hw_stub_03() {}
void hw_stub_04() {}
void hw_stub_08() {}
void hw_stub_09() {}
void hw_stub_16() {}
void hw_stub_22() {}
void hw_stub_23() {}
void hw_stub_24() {}
void hw_stub_26() {}
void hw_stub_28() {}
void hw_stub_29() {}
void hw_stub_30() {}

void schalter_piepsen() {}

// From the start value 0x02 the first call gives 0x01, the next 0x00, then 0x01 again;
// FAILSAFE_GEPIEPT keeps its value.
void flagbit_umschalten() {
  Failsafe_status = static_cast<uint8_t>(Failsafe_status & ~FAILSAFE_NICHT_VERFUEGBAR);
  Failsafe_status = static_cast<uint8_t>(Failsafe_status ^ FAILSAFE_EIN);
}
