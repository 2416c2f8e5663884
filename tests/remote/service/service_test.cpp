// The service procedures against the fake transmitter.
#include <gtest/gtest.h>

#include "service_fixture.h"

namespace {

using namespace servicetest;
using dos::TASTE_ENTER;
using dos::TASTE_ESC;
using Bytes = std::vector<uint8_t>;

// The expected values follow 512 - maximum + offset and -512 - minimum - offset, while the centre
// is taken as read. For control 5 that is 512 - 520 + 15 = 7 and -512 + 500 - 15 = -27. The cases
// sit on both edges of each group: 1 to 4, 5 to 11 and 12 to 16.
TEST(Abgleich, ValuesByControlGroup) {
  struct Fall {
    int geber;
    int8_t oben, mitte, unten;
  };
  // Readings: maximum 520, centre 3, minimum -500; offsets 0, 15 and 5.
  const Fall faelle[] = {{1, -8, 3, -12}, {4, -8, 3, -12}, {5, 7, 3, -27}, {11, 7, 3, -27}, {12, -3, 3, -17}, {16, -3, 3, -17}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.geber);
    abgleich_werte w = abgleich_berechnen(f.geber, 520, 3, -500);
    EXPECT_EQ(w.oben, f.oben);
    EXPECT_EQ(w.mitte, f.mitte);
    EXPECT_EQ(w.unten, f.unten);
  }
}

// The scale is 1000 to 1024. A result of 683 for the first reading would mean that the fraction
// was cut off instead of rounded.
TEST(Spannung, MeanReadingIsScaledAndRounded) {
  EXPECT_EQ(spannung_messen(700), 684);  // 683.59
  EXPECT_EQ(spannung_messen(0), 0);
  EXPECT_EQ(spannung_messen(1024), 1000);
}

// The bar has ten cells plus the closing zero. One full block marks the position, with medium
// shade to its left and light shade to its right. The results fit value * 10 / 256 rounded down:
// 160 gives cell 6, 0 gives cell 0, and 255 gives cell 9, so the marker stays inside the bar.
TEST(Kontrast, Bar) {
  char b[11];
  kontrast_balken(160, b);
  EXPECT_EQ(std::string(b), "\261\261\261\261\261\261\333\260\260\260");
  kontrast_balken(0, b);
  EXPECT_EQ(std::string(b), "\333\260\260\260\260\260\260\260\260\260");
  kontrast_balken(255, b);
  EXPECT_EQ(std::string(b), "\261\261\261\261\261\261\261\261\261\333");
}

// Adds nothing to the base; it only gives the procedure tests a suite name of their own.
class Verfahren : public Service {};

TEST_F(Verfahren, CalibrationStoresFinishedControlsOnly) {
  // Control 1 and 5 go through both ends and back to the centre; control 2
  // reaches one end only; control 3 reads noise beyond the range.
  tasten.dann(geber([](test::Geberwerte& g) {
    // prop counts the controls from 0, the abgleich_ fields from 1: prop[0] and prop[4] are
    // entries 1 and 5 in the checks below.
    g.prop[0] = 520;
    g.prop[4] = 520;
    g.prop[1] = 400;
    g.prop[2] = 600;
  }));
  // The changes go into the fixture's werte, which lasts from step to step. Control 2 is not
  // touched here and so keeps its 400.
  tasten.dann(geber([](test::Geberwerte& g) {
    g.prop[0] = -500;
    g.prop[4] = -500;
    g.prop[2] = -600;
  }));
  tasten.dann(geber([](test::Geberwerte& g) {
    g.prop[0] = 3;
    g.prop[4] = 3;
    g.prop[1] = 3;
    g.prop[2] = 3;
  }), TASTE_ENTER);
  const z7700_typ vorher = Z7700;
  ASSERT_EQ(geber_abgleichen(), 0);  // build 9 takes Enter with unfinished controls
  // Control 1 has offset 0: 512 - 520 = -8, and -512 + 500 = -12 at the lower end. Control 5 adds
  // 15 above and takes 15 off below.
  EXPECT_EQ(Z7700.abgleich_oben[1], -8);
  EXPECT_EQ(Z7700.abgleich_mitte[1], 3);
  EXPECT_EQ(Z7700.abgleich_unten[1], -12);
  EXPECT_EQ(Z7700.abgleich_oben[5], 7);
  EXPECT_EQ(Z7700.abgleich_mitte[5], 3);
  EXPECT_EQ(Z7700.abgleich_unten[5], -27);
  // The two unfinished controls, the neighbours of the stored ones and both ends of the 18
  // entries, so that a store at a shifted index is noticed too.
  for (int i : {0, 2, 3, 4, 6, 16, 17}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Z7700.abgleich_oben[i], vorher.abgleich_oben[i]);
    EXPECT_EQ(Z7700.abgleich_mitte[i], vorher.abgleich_mitte[i]);
    EXPECT_EQ(Z7700.abgleich_unten[i], vorher.abgleich_unten[i]);
  }
  Bytes e = neu_empfangen();
  // front() and back() need a filled vector, hence ASSERT.
  ASSERT_GE(e.size(), 2u);
  EXPECT_EQ(e.front(), PC_ABGLEICH_MODUS);
  EXPECT_EQ(e.back(), PC_ACK);
  EXPECT_FALSE(fake.abgleichmodus());
  EXPECT_EQ(bild_fenster(bild::GEBERABGLEICH), nullptr);
}

TEST_F(Verfahren, CalibrationWantsEveryPresentControlUnlessBuild9) {
  // Replaces the 9 from the set-up, with which Enter would be taken while controls are still
  // unfinished.
  Z7700_typ = 1;  // controls A to D and the four trims
  std::string erinnerung;
  tasten.dann(geber([](test::Geberwerte& g) { g.prop[0] = 520; }), TASTE_ENTER);
  // The action runs when the program next asks for a key, so it reads the box lines while the
  // reminder is up. The Esc then ends the calibration.
  tasten.dann([&] { erinnerung = box_text(); }, TASTE_ESC);
  const z7700_typ vorher = Z7700;
  EXPECT_EQ(geber_abgleichen(), -1);
  EXPECT_EQ(erinnerung, " Zuerst alle Geber bet\204tigen und  | danach in Mittelstellung bringen |");
  EXPECT_EQ(std::memcmp(Z7700.abgleich_oben, vorher.abgleich_oben, 18), 0) << "an abort stores nothing";
  EXPECT_EQ(neu_empfangen().back(), PC_ACK) << "the calibration mode is left";
  EXPECT_FALSE(fake.abgleichmodus());
}

TEST_F(Verfahren, CalibrationWithoutLinkOrReply) {
  offline = 1;
  EXPECT_EQ(geber_abgleichen(), -1);
  EXPECT_EQ(schalter_testen(), -1);
  EXPECT_EQ(kontrast_einstellen(), -1);
  // Without a link the three procedures must give up before a single byte is sent.
  EXPECT_TRUE(neu_empfangen().empty());
  offline = 0;
  fake.antwort_ersetzen(PC_ABGLEICH_MODUS, test::FakeZ7700::KEINE_ANTWORT);
  EXPECT_EQ(geber_abgleichen(), -1);
  EXPECT_EQ(bild_fenster(bild::GEBERABGLEICH), nullptr);
}

TEST_F(Verfahren, SwitchCheckInThreeSteps) {
  Z7700_typ = 0;  // S01 three positions, S02 to S04 and S06 two
  // Returns an action that puts every switch in the same position: -2 is down, 0 the centre and 2
  // up.
  auto alle = [](int8_t s) {
    return [s](test::Geberwerte& g) { g.schalter.fill(s); };
  };
  std::vector<std::string> erinnerungen;
  tasten.dann(geber(alle(-2)), TASTE_ENTER);
  // S01 now stands at 2 instead of 0, so this Enter brings the first reminder. The 'x' after it
  // closes the box, and the step is tried again.
  tasten.dann(geber(alle(2)), TASTE_ENTER);  // step 2 wants S01 in the centre
  tasten.dann([&] { erinnerungen.push_back(box_text()); }, 'x');
  tasten.dann(geber([](test::Geberwerte& g) { g.schalter[0] = 0; }), TASTE_ENTER);
  // Step 3 wants everything up, but S02 is down and S01 still in the centre: the second reminder.
  tasten.dann(geber([](test::Geberwerte& g) { g.schalter[1] = -2; }), TASTE_ENTER);
  tasten.dann([&] { erinnerungen.push_back(box_text()); }, 'x');
  tasten.dann(geber([](test::Geberwerte& g) {
    g.schalter.fill(2);
    // Left down on purpose: the check has to pass although this switch is not up.
    g.schalter[4] = -2;  // S05 is not fitted
  }), TASTE_ENTER);
  EXPECT_EQ(schalter_testen(), 0);
  ASSERT_EQ(erinnerungen.size(), 2u);
  // \201 is the u umlaut in code page 437. An octal escape ends after three digits; a hexadecimal
  // one would take the c that follows as a further digit.
  EXPECT_EQ(erinnerungen[0], " Zuerst 3-Stufenschalter in Mittelstellung !! |       danach <EINGABETASTE> dr\201cken|");
  EXPECT_EQ(erinnerungen[1], " Zuerst alle Schalter nach oben !! |     danach <EINGABETASTE> dr\201cken|");
  EXPECT_EQ(neu_empfangen().back(), PC_ACK);
  EXPECT_FALSE(fake.abgleichmodus());
  EXPECT_EQ(bild_fenster(bild::SCHALTERTEST), nullptr);
}

TEST_F(Verfahren, SwitchCheckAbort) {
  // Each pass is a complete call, so the mode must have been left again before the next key is
  // tried.
  for (uint16_t t : {TASTE_ESC, dos::TASTE_F1, dos::TASTE_F6}) {
    tasten.tippen({t});
    EXPECT_EQ(schalter_testen(), -1);
    EXPECT_FALSE(fake.abgleichmodus());
  }
}

TEST_F(Verfahren, FactoryDefaults) {
  Swa = 11;
  Sw1 = 1;
  Sw4 = 4;
  Version = 20;
  // A marker value: the defaults must leave the checksum alone. The copy below is taken after it
  // is set.
  Z7700.checksum = 0x77;
  const z7700_typ vorher = Z7700;
  // Set to a count other than 0 so that clearing the directory shows.
  Ramdisk.anzahl_speicher = 5;
  z7700_vorbelegen();
  EXPECT_EQ(std::string(Z7700.user_name), "   ZENKO qx 7700    ");
  EXPECT_EQ(Z7700.version, 20);
  EXPECT_EQ(be16(Z7700.spannung), 680);
  EXPECT_EQ(be16(Z7700.scan_stern_zeit), 2000);
  EXPECT_EQ(be16(Z7700.scan_sw_abschalt), 11);
  EXPECT_EQ(be16(Z7700.scan_sw_1), 1);
  EXPECT_EQ(be16(Z7700.scan_sw_4), 4);
  // Year, month counted from 0 and day are packed into one number, so March is 2.
  EXPECT_EQ(be32(Z7700.datum), (1998 << 16) | (2 << 8) | 5);  // the test clock's 5 March 1998
  EXPECT_EQ(+Z7700.service_datum, 0);
  EXPECT_EQ(+Z7700.passwort, 0);
  EXPECT_EQ(Z7700.piepser, 1);
  EXPECT_EQ(Z7700.rotorblaetter, 4);
  EXPECT_EQ(Z7700.kontrast, 160);
  EXPECT_EQ(Z7700.scanband, 7);
  EXPECT_EQ(Z7700.hauptkanal, 20);
  EXPECT_EQ(Z7700.goodies, 0);
  EXPECT_EQ(Z7700.abgleich_oben[3], 0);
  // Kept.
  EXPECT_EQ(Z7700.checksum, 0x77);
  EXPECT_EQ(+Z7700.seriennummer, +vorher.seriennummer);
  EXPECT_EQ(Z7700.seriennummer_ok, vorher.seriennummer_ok);
  EXPECT_EQ(std::memcmp(Z7700.secdate, vorher.secdate, 16), 0);
  // And the directory is empty.
  EXPECT_EQ(Ramdisk.anzahl_speicher, 0);
  EXPECT_EQ(Ramdisk.prognr[99], 0xFF);
  // The first entry and the end are at the same address, so no model takes up space.
  EXPECT_EQ(be16u(Ramdisk.entry[0]), 0x0400);
  EXPECT_EQ(be16u(Ramdisk.ende), 0x0400);
}

TEST_F(Verfahren, AutomaticVoltageCalibration) {
  werte.batterie = 700;
  fake.geberwerte_setzen(werte);
  Ref_spannung = 700;
  spannung_eichen(1);
  // The raw reading 700 scales to 684, and the reference 700 less 684 leaves a correction of 16.
  EXPECT_EQ(be16(Z7700.spannung_eichen), 16);
  // The mean is taken over ten readings, each asked for separately.
  EXPECT_EQ(fake.anzahl(PC_GEBERWERTE_LESEN), 10);
  EXPECT_EQ(bild_fenster(bild::GEEICHT), nullptr);
}

TEST_F(Verfahren, VoltageCalibrationStoresNothingWhenAReadingFails) {
  // A value that no set-up leaves behind, so that overwriting it with 0 would be caught as well.
  Z7700.spannung_eichen = be16(-3);
  fake.antwort_ersetzen(PC_GEBERWERTE_LESEN, test::FakeZ7700::KEINE_ANTWORT);
  Ref_spannung = 700;
  spannung_eichen(1);
  EXPECT_EQ(be16(Z7700.spannung_eichen), -3);
}

TEST_F(Verfahren, InteractiveVoltageCalibrationLeftWithEscMeasuresNothing) {
  Z7700.spannung_eichen = be16(-3);
  tasten.tippen({TASTE_ESC});
  spannung_eichen(0);
  EXPECT_EQ(be16(Z7700.spannung_eichen), -3);
  EXPECT_EQ(fake.anzahl(PC_GEBERWERTE_LESEN), 0);
}

TEST_F(Verfahren, ContrastIsSentAtEachChangeAndWraps) {
  Z7700.kontrast = 255;
  // The low byte is the character, 0x2B plus and 0x2D minus; the high byte is the scan code, which
  // differs between the main keys and the keypad. The value goes 255, 0, 255, 254, and 'q' sends
  // nothing.
  tasten.tippen({0x4E2B, 0x352D, 0x4A2D, 'q', TASTE_ENTER});
  EXPECT_EQ(kontrast_einstellen(), 0);
  // The first pair is sent on opening the screen, before any key.
  EXPECT_EQ(neu_empfangen(), (Bytes{PC_KONTRAST_SETZEN, 255, PC_KONTRAST_SETZEN, 0, PC_KONTRAST_SETZEN, 255,
                                    PC_KONTRAST_SETZEN, 254}));
  EXPECT_EQ(Z7700.kontrast, 254);
  EXPECT_EQ(bild_fenster(bild::KONTRAST), nullptr);
}

TEST_F(Verfahren, ContrastWithoutReplyReturnsMinusOneAndClosesItsScreen) {
  // The fake falls silent just before the plus key is offered, so it is the value sent for that
  // key that gets no reply.
  tasten.dann([&] { fake.stumm(true); }, 0x1B2B);
  EXPECT_EQ(kontrast_einstellen(), -1);
  EXPECT_EQ(bild_fenster(bild::KONTRAST), nullptr);
}

}  // namespace
