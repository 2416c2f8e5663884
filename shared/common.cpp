#include "shared/common.h"

#include <cstdlib>

#include "platform/clock.h"

ITOA_STRUCT Itas{};

int32_t intel_to_motorola(int32_t wert, int16_t anz_bytes) {
  uint32_t w = static_cast<uint32_t>(wert);
  if (anz_bytes == 4)
    return static_cast<int32_t>((w >> 24) | ((w >> 8) & 0xFF00u) | ((w << 8) & 0xFF0000u) | (w << 24));
  if (anz_bytes == 2) return static_cast<int32_t>((w & 0xFFFF0000u) | ((w & 0xFFu) << 8) | ((w >> 8) & 0xFFu));
  return wert;
}

int32_t hoch(int32_t man, int32_t exp) {
  uint32_t r = 1;
  for (int32_t i = 0; i < exp; ++i) r *= static_cast<uint32_t>(man);
  return static_cast<int32_t>(r);
}

void string_gen(char* textfill, int16_t laenge) {
  if (!textfill || laenge < 1) return;
  bool ende = false;
  for (int i = 0; i < laenge; ++i) {
    if (textfill[i] == 0) ende = true;
    if (ende || textfill[i] == 10) textfill[i] = ' ';
  }
  textfill[laenge - 1] = 0;
}

int16_t intern_zu_prozent(int16_t a) {
  int32_t r;
  if (a > 0) {
    r = (static_cast<int32_t>(a) * 1000 / 512 + 5) / 10;
    if (r > 127) r = 127;
  } else {
    r = (static_cast<int32_t>(a) * 1000 / 512 - 5) / 10;
    if (r < -127) r = -127;
  }
  return static_cast<int16_t>(r);
}

namespace {

void zwei_ziffern(char* t, int64_t w) {
  t[0] = static_cast<char>('0' + (w / 10) % 10);
  t[1] = static_cast<char>('0' + w % 10);
}

int64_t zehn_hoch(int n) {
  int64_t r = 1;
  for (int i = 0; i < n; ++i) r *= 10;
  return r;
}

}  // namespace

void int_to_ascii() {
  char* t = Itas.text;
  if (!t) return;
  int p = Itas.position;
  // 64-bit arithmetic: the most negative 32-bit value negates without overflow.
  int64_t z = Itas.zahl;
  switch (Itas.art) {
    case 1: {
      if (z < 0) {
        z = -z;
        if (Itas.vorzeichen == 1) t[p++] = '-';
      } else if (Itas.vorzeichen == 1) {
        t[p++] = '+';
      }
      // At most 18 digits in all, what 64 bits hold.
      int nk = Itas.nachkomma < 0 ? 0 : (Itas.nachkomma > 18 ? 18 : Itas.nachkomma);
      int vk = Itas.vorkomma < 0 ? 0 : (Itas.vorkomma > 18 - nk ? 18 - nk : Itas.vorkomma);
      // A base of 0 would never reach 10^nachkomma: it counts as 1.
      int64_t b = Itas.basis == 0 ? 1 : Itas.basis;
      int64_t zn = zehn_hoch(nk);
      while (zn > b) {
        b *= 10;
        z *= 10;
      }
      z = z / (b / zn);
      z %= zehn_hoch(vk + nk);
      for (int k = 0; k < vk; ++k) t[p + k] = static_cast<char>('0' + (z / zehn_hoch(vk + nk - 1 - k)) % 10);
      if (nk > 0) {
        t[p + vk] = '.';
        for (int k = 0; k < nk; ++k) t[p + vk + 1 + k] = static_cast<char>('0' + (z / zehn_hoch(nk - 1 - k)) % 10);
      }
      break;
    }
    case 2:
    case 3: {
      int64_t s = (z < 0 ? -z : z) % 86400;
      int64_t h = s / 3600, m = (s % 3600) / 60;
      if (Itas.art == 2) {
        zwei_ziffern(t + p, h);
        t[p + 2] = ':';
        zwei_ziffern(t + p + 3, m);
        t[p + 5] = 0;
        if (Itas.basis == 10) {
          t[p + 5] = ':';
          zwei_ziffern(t + p + 6, s % 60);
          t[p + 8] = 0;
        }
      } else {
        t[p] = static_cast<char>('0' + h % 10);
        t[p + 1] = ':';
        zwei_ziffern(t + p + 2, m);
        if (Itas.basis == 10) {
          t[p + 4] = ':';
          zwei_ziffern(t + p + 5, s % 60);
        }
      }
      break;
    }
    case 4: {
      int64_t c = ((z < 0 ? -z : z) / 10) % (86400LL * 100);
      zwei_ziffern(t + p, c / 360000);
      t[p + 2] = ':';
      zwei_ziffern(t + p + 3, (c % 360000) / 6000);
      t[p + 5] = ':';
      zwei_ziffern(t + p + 6, (c % 6000) / 100);
      t[p + 8] = '.';
      zwei_ziffern(t + p + 9, c % 100);
      break;
    }
    default:
      break;
  }
}

namespace {
uint32_t letzter_ms = 0;
}

uint32_t ms_timer_lesen() {
  uint32_t ms = dos::uhr().ms_seit_mitternacht();
  if (ms < letzter_ms) {
    // A clock that went back by more than half a day has passed midnight:
    // the small value is returned at once. A smaller step back (the system
    // clock being set) keeps the count from going backwards.
    if (letzter_ms - ms > 43200000u) {
      letzter_ms = ms;
      return ms;
    }
    return letzter_ms;
  }
  letzter_ms = ms;
  return ms;
}

void ms_timer_zuruecksetzen() { letzter_ms = 0; }
