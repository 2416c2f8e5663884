// Fixture model files in the current form, built field by field.
#pragma once

#include <string>

#include "model/cif_bauer.h"
#include "shared/texts.h"

namespace fixtur {

// The display name of a servo or mixer type as the reader gives it.
inline std::string typname(int zeile) {
  // The row is used as it stands, so callers with a negative type pass its magnitude: type -4 goes
  // with row 4.
  std::string t(Text_11[zeile]);
  // Pads short texts with blanks and cuts longer ones, so the result has exactly nine characters.
  t.resize(9, ' ');
  return t;
}

// A universal model with five flight modes: a control of every class,
// every switch kind, servos and mixers with and without differentials,
// curves of every point count, two stopwatches, lap counter and co-pilot.
inline cif_bauer voll() {
  cif_bauer c;
  cif_bauer::kopf_felder k;
  k.name = "FIXTURE";
  k.res1 = 7;
  k.lehrerschalter = -3;
  k.trims[0] = 10;
  k.trims[1] = -20;
  k.trims[2] = 0;
  k.trims[3] = 127;
  k.byte23 = 0x35;
  k.fs_sw = 4;
  k.modulation = 2;
  k.neutral = 1;
  const int lehrer[18] = {1, 2, 2, -3, 3, 0, 4, 29, -5, 1, 0, 0, 7, 8, 9, -38, 0, 0};
  for (int i = 0; i < 18; ++i) k.lehrer[i] = lehrer[i];
  // Has to agree with the five fz calls below and with the five blocks written after each control
  // that has blocks.
  k.n_fz = 5;
  k.reserve_muster = 1;
  c.kopf(k);
  c.fz(2, 10, "NORMAL");
  c.fz(-5, 0, "THERMIK");
  c.fz(14, 25, "SPEED");
  c.fz(0, 100, "LANDUNG");
  c.fz(38, 255, "START AB 12");
  // Announces what follows: 8 controls, 21 switch records (2 + 3 + 6 + 6 + 4), 17 mixers and 2
  // stopwatches. Adding or dropping a record below means changing the matching count here.
  c.anzahl(8, 21, 17, 2);

  // Controls, five blocks each where the class has blocks.
  c.geber("geber0", 1, 1, 0, 1, {30, 1});  // steuer: trim travel 30 %, AUTOTRIMM
  c.bytes({100, -100, 5, 6, 70, -7, 20, 10});
  c.bytes({90, -90, 0, 0, 100, 0, 0, 0});
  c.bytes({80, -70, -5, 29, 50, 2, -50, -10});
  c.bytes({100, -100, 0, 0, 100, 0, 127, 30});
  c.bytes({127, -127, 100, -38, 30, 38, -128, -30});
  c.geber("geber1", 4, 3, 2, 3, {3, 200, 10, 25});  // gas: idle, slow, trim travel
  // Values that depend on j make each block distinct, so swapped blocks would show: j = 3 gives
  // 97, -97, 3, 9, 50, 23, 17.
  for (int j = 0; j < 5; ++j) c.bytes({100 - j, -100 + j, j, 9, 50, 23, 20 - j});
  c.geber("geber2", 7, 15, 4, 5, {0xAA, 12, 34});  // throttle preselect
  for (int j = 0; j < 5; ++j) c.bytes({90, -80, 5 + j});
  c.geber("geber3", 9, 5, 6, 7, {10, 20});  // schalt
  for (int j = 0; j < 5; ++j) c.bytes({100, -100, 0, 2, 25 + j});
  c.geber("geber4", 16, 2, 8, 9, {30, 2, -1});  // pitch: no blocks
  c.geber("geber5", 19, 6, 10, -1, {0, 0, 15});  // sonder
  for (int j = 0; j < 5; ++j) c.bytes({60, -60, 10, -2, -25});
  c.geber("geber6", 25, 7, 11, 12, {5, 6, 20});  // motor
  for (int j = 0; j < 5; ++j) c.bytes({100, -100, 3, 40, -4, -30});
  // Neither parameters nor blocks: the next record follows directly.
  c.geber("geber7", 23, 0, 13, 14, {});  // ohne

  // Switch models: W1 W2, T1..T3, G1..G6, A1..A6, LOG1..LOG4.
  c.merken("schalter0");
  // The last three bytes start a numbering that runs without a gap through all switch records: 14
  // to 19 here, 20 to 22 for T, 23 to 28 for G, 29 to 34 for A and 35 to 38 for LOG.
  c.bytes({6, 2, 14, 15, 16});
  c.bytes({6, 3, 17, 18, 19});
  // bytes takes no label, so merken supplies one before each group. Its number is the index of the
  // group's first record: 0, 2, 5, 11, 17.
  c.merken("schalter2");
  c.bytes({4, 4, 20});
  c.bytes({4, 5, 21});
  c.bytes({4, 6, 22});
  c.merken("schalter5");
  // The six G records alternate between a four-byte form starting with 5 and a five-byte form
  // starting with 8.
  c.bytes({5, 23, 1, 25});
  c.bytes({8, 24, 18, 50, -50});
  c.bytes({5, 25, 0, 0});
  c.bytes({8, 26, 3, 10, -10});
  c.bytes({5, 27, 28, -100});
  c.bytes({8, 28, 16, 100, 0});
  c.merken("schalter11");
  c.bytes({7, 29, 1, 0, 100, -100, 100});
  c.bytes({7, 30, -2, 20, 80, -50, 50});
  c.bytes({7, 31, 0, 0, 100, 0, 0});
  c.bytes({7, 32, 20, -100, 100, -100, 100});
  c.bytes({7, 33, -28, 10, 90, -10, 10});
  c.bytes({7, 34, 13, 0, 0, 0, 0});
  c.merken("schalter17");
  c.bytes({3, 0, 35, 2, -3, 0, 1});
  c.bytes({3, 1, 36, 14, 0, 0, 0});
  c.bytes({3, 0, 37, 0, 0, 0, 0});
  // The last four bytes refer back to the numbers of the LOG records, this one's own 38 included,
  // with 36 negated.
  c.bytes({3, 1, 38, 35, -36, 37, 38});

  // Servos 0..11.
  const std::initializer_list<int> keine = {};
  // The last argument is the number of eingang calls that must follow. The ninth is the servo slot
  // and the tenth is 100 plus the mixer's index. The c_str() pointer is valid only until this
  // statement ends, because the string is a temporary.
  c.mischer("mischer0", typname(1).c_str(), -1, 100, -100, 0, -1, 0, 0, 100, 0, 1, 1);
  c.eingang("m0e0", -1, 0, -1, 1, 0, 0, {-1, 2, 0, 0, -29, 38, 20, -20, 0, 0, 5}, {-100, 0, 100});
  c.mischer("mischer1", typname(1).c_str(), 1, 90, -90, 0, -1, 0, 1, 101, 0, -1, 1);
  c.eingang("m1e0", 1, 0, -1, 1, 0, 0, {-1, 0, 0, 0, 0, 0, -20, 20, 0, 0, 0}, {-100, 0, 100});
  c.mischer("mischer2", typname(2).c_str(), 2, 100, -100, 5, -1, 0, 2, 102, 0, 1, 1);
  // Five points make four curve sections; the other inputs cover 3, 7, 9 and 13 points.
  c.eingang("m2e0", -2, 1, -1, 1, 0, 0, keine, {-100, -40, 0, 60, 100});
  c.mischer("mischer3", typname(4).c_str(), -4, 110, -110, 0, -1, 0, 3, 103, 0, 1, 1);
  c.eingang("m3e0", -4, 2, -1, 1, 30, 40, keine, {-100, -60, -30, 0, 30, 60, 100});
  // The 5 and 1 after the zero are the bound: output b of geber2, the throttle preselect. The
  // other mixers carry -1 and 0 there, meaning no bound.
  c.mischer("mischer4", typname(52).c_str(), 52, 100, -100, 0, 5, 1, 4, 104, 1, 1, 6);
  c.eingang("m4e0", 23, -2, -1, 38, 0, 0, keine, {20, 20, 20});
  c.eingang("m4e1", 7, 5, -1, 0, 0, 0, keine, {-100, 0, 100});
  c.eingang("m4e2", 16, 9, -1, 26, 0, 0, keine, {-100, -70, -45, -20, 0, 20, 45, 70, 100});
  c.eingang("m4e3", 16, 9, -1, 15, 0, 0, keine, {-50, -40, -30, -20, -10, 0, 10, 20, 30, 40, 50, 60, 127});
  c.eingang("m4e4", 16, 9, -1, -5, 0, 0, keine, {-127, 0, 127});
  c.eingang("m4e5", 16, 9, -1, 2, 0, 0, keine, {0, 50, 100});
  c.mischer("mischer5", "MYSERVO", 58, 100, -100, 0, -1, 0, 5, 105, 0, 1, 2);
  c.eingang("m5e0", 3, 4, 7, 1, 0, 0, keine, {-100, 0, 100});
  // Eleven zeros are still a differential list, unlike the empty keine. Source 116 is the id of
  // mischer16, which is only written later.
  c.eingang("m5e1", 64, 116, -1, 1, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {-100, 0, 100});
  // A servo slot with type 0 and no inputs, so no eingang call may follow.
  c.mischer("mischer6", typname(0).c_str(), 0, 100, -100, 0, -1, 0, 6, 106, 0, 1, 0);
  c.mischer("mischer7", typname(9).c_str(), 9, 100, -100, 0, -1, 0, 7, 107, 0, 1, 1);
  c.eingang("m7e0", -64, -1, -1, 1, 0, 0, keine, {-100, 0, 100});
  c.mischer("mischer8", typname(19).c_str(), -19, 100, -100, 0, -1, 0, 8, 108, 0, 1, 1);
  c.eingang("m8e0", -19, 10, -1, 29, 25, 250, keine, {-100, 0, 100});
  c.mischer("mischer9", typname(25).c_str(), 25, 100, -100, 0, -1, 0, 9, 109, 0, 1, 1);
  c.eingang("m9e0", 25, 11, -1, -38, 0, 0, keine, {-100, 0, 100});
  c.mischer("mischer10", typname(40).c_str(), 40, 100, -100, 0, -1, 0, 10, 110, 0, 1, 2);
  c.eingang("m10e0", -2, 1, -1, 1, 0, 0, keine, {-100, 0, 100});
  // Source 112 is the id of mischer12, the free mixer of type 43.
  c.eingang("m10e1", 43, 112, -1, 1, 0, 0, keine, {0, 0, 0});
  c.mischer("mischer11", typname(23).c_str(), 23, 100, -100, 0, -1, 0, 11, 111, 0, 1, 1);
  c.eingang("m11e0", 23, -2, -1, 1, 0, 0, keine, {-100, 0, 100});
  // Free mixers 12..16.
  c.mischer("mischer12", typname(43).c_str(), 43, 100, -100, 0, -1, 0, -1, 112, 0, 1, 2);
  // Shows the layout of the eleven numbers: one leading value, then two groups of five.
  c.eingang("m12e0", -1, 0, -1, 1, 0, 0, {-1, 3, 3, 3, 3, 3, 30, 30, 30, 30, 30}, {-100, 0, 100});
  c.eingang("m12e1", 9, 6, -1, 1, 0, 0, keine, {-100, 0, 100});
  c.mischer("mischer13", "MEINMIX", 59, 100, -100, 0, -1, 0, -1, 113, 1, 1, 8);
  // The bound must equal the 8 announced above. Only input 0 has a function and a source; the
  // other seven are empty, with 0 and -1.
  for (int j = 0; j < 8; ++j)
    c.eingang("m13e" + std::to_string(j), j == 0 ? 13 : 0, j == 0 ? 14 : -1, -1, j, 0, 0, keine, {0, 0, 0});
  c.mischer("mischer14", typname(47).c_str(), 47, 100, -100, 0, -1, 0, -1, 114, 0, 1, 2);
  c.eingang("m14e0", -1, 0, -1, 1, 0, 0, {-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {-100, 0, 100});
  c.eingang("m14e1", -2, 1, -1, 1, 0, 0, keine, {-100, 0, 100});
  c.mischer("mischer15", "LETZTER", 62, 100, -100, 0, -1, 0, -1, 115, 0, 1, 1);
  c.eingang("m15e0", 0, -1, -1, 0, 0, 0, keine, {-100, 0, 100});
  c.mischer("mischer16", typname(64).c_str(), 64, 100, -100, 0, -1, 0, -1, 116, 0, 1, 3);
  c.eingang("m16e0", -1, 0, -1, 1, 0, 0, {-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {-100, 0, 100});
  c.eingang("m16e1", 3, 4, -1, 1, 0, 0, keine, {-30, 0, 30});
  c.eingang("m16e2", 3, 4, -1, 1, 0, 0, keine, {-30, 0, 30});

  c.merken("uhr0");
  c.stopuhr(1, 3, 3600, 5000);
  // The last argument is the 32-bit pattern of -1000, which covers a negative value.
  c.stopuhr(0, -20, 0, 0xFFFFFC18u);
  c.runden({20, 10, 1, 2, -3, 1, 1});
  return c;
}

// The same model in the older form: 17 switch records, and the throttle
// preselect control as one byte.
inline cif_bauer alt() {
  cif_bauer c;
  cif_bauer::kopf_felder k;
  k.version = 10;
  k.modus = 14;
  k.name = "ALTMODELL";
  k.n_fz = 5;
  c.kopf(k);
  // Gives the first arguments 0, 2, 3, 4, 5; the value 1 is skipped.
  for (int i = 0; i < 5; ++i) c.fz(i == 0 ? 0 : 1 + i, 10, "FLUG");
  // The 17 switch records are 2 + 3 + 6 + 6, without the four LOG records; the final 0 is why no
  // stopuhr call follows.
  c.anzahl(2, 17, 1, 0);
  c.geber("geber0", 1, 1, 0, 1, {30, 0});
  for (int j = 0; j < 5; ++j) c.bytes({100, -100, 0, 0, 100, 0, 0, 0});
  c.geber("geber1", 7, 15, 2, 3, {1});  // the whole record of the older form
  c.merken("schalter0");
  c.bytes({6, 2, 14, 15, 16});
  c.bytes({6, 3, 17, 18, 19});
  for (int i = 0; i < 3; ++i) c.bytes({4, 4 + i, 20 + i});
  // Every G record uses the four-byte form here, numbered 23 to 28.
  for (int i = 0; i < 6; ++i) c.bytes({5, 23 + i, 1 + i, 0});
  for (int i = 0; i < 6; ++i) c.bytes({7, 29 + i, 0, 0, 100, 0, 0});
  c.mischer("mischer0", typname(1).c_str(), -1, 100, -100, 0, -1, 0, 0, 100, 0, 1, 1);
  c.eingang("m0e0", -1, 0, -1, 1, 0, 0, {-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {-100, 0, 100});
  c.runden({0, 0, 0, 0, 0, 0, 0});
  return c;
}

}  // namespace fixtur
