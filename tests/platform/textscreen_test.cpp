/*
 * Covers the mapping between code page 437 and Unicode, and the 80 x 25 text screen built on it.
 * Cells hold a code page byte and an attribute, and text is read back as UTF-8. Output goes to a
 * globally installed back end, which the last test swaps and removes again.
 */
#include "platform/textscreen.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp437, GlyphsOfEveryRange) {
  struct Fall {
    uint8_t byte;
    char32_t unicode;
  } faelle[] = {
      {0x00, U' '},      {0x01, U'\u263A'}, {0x07, U'\u2022'}, {0x18, U'\u2191'}, {0x19, U'\u2193'},
      {0x1E, U'\u25B2'}, {0x1F, U'\u25BC'}, {'A', U'A'},       {'~', U'~'},       {0x7F, U'\u2302'},
      {0x81, U'\u00FC'}, {0x84, U'\u00E4'}, {0x8E, U'\u00C4'}, {0x94, U'\u00F6'}, {0x99, U'\u00D6'},
      {0x9A, U'\u00DC'}, {0xE1, U'\u00DF'}, {0xE6, U'\u00B5'}, {0xB0, U'\u2591'}, {0xB3, U'\u2502'},
      {0xBA, U'\u2551'}, {0xBB, U'\u2557'}, {0xC4, U'\u2500'}, {0xC9, U'\u2554'}, {0xCD, U'\u2550'},
      {0xD9, U'\u2518'}, {0xDA, U'\u250C'}, {0xDB, U'\u2588'}, {0xFB, U'\u221A'}, {0xFF, U'\u00A0'},
  };
  for (auto f : faelle) EXPECT_EQ(dos::cp437_zu_unicode(f.byte), f.unicode) << std::hex << int(f.byte);
}

TEST(Cp437, EveryGlyphIsDistinctAndMapsBack) {
  for (int b = 1; b < 256; ++b) {
    // Bytes 0x00 and 0x20 both show as a space, so that glyph has no single way back and both are
    // left out.
    if (b == 0x20) continue;
    EXPECT_EQ(dos::unicode_zu_cp437(dos::cp437_zu_unicode(static_cast<uint8_t>(b))), b) << std::hex << b;
  }
  EXPECT_EQ(dos::unicode_zu_cp437(U'\u20AC'), -1);  // the euro sign is not in the code page
}

TEST(Cp437, TextsBetweenUtf8AndCodePage) {
  EXPECT_EQ(dos::cp437_zu_utf8("f\201r \311\315\273"), "f\u00FCr \u2554\u2550\u2557");
  // Octal escapes end after three digits; a hex escape before the e would swallow it. The euro
  // sign has no code page byte and becomes a question mark.
  EXPECT_EQ(dos::utf8_zu_cp437("Gr\u00F6\u00DFe \u2500\u20AC"), "Gr\224\341e \304?");
  EXPECT_EQ(dos::utf8_zu_cp437("ab\xC3"), "ab?");  // a cut sequence
}

TEST(Textbildschirm, CellsOutsideTheScreenAreIgnored) {
  dos::Textbildschirm b;
  b.setzen(-1, 0, 'x', 0x70);
  b.setzen(0, 80, 'x', 0x70);
  b.setzen(25, 3, 'x', 0x70);
  b.setzen(24, 79, 'z', 0x4E);
  b.attribut_setzen(24, 80, 0x11);
  EXPECT_EQ(b.zeile_text(0), std::string(80, ' '));
  EXPECT_EQ(b.zelle(24, 79), (dos::Zelle{'z', 0x4E}));
  // Reading outside the screen gives a blank cell with attribute 0x07.
  EXPECT_EQ(b.zelle(30, 30), (dos::Zelle{' ', 0x07}));
}

TEST(Textbildschirm, SnapshotsShowTextAndAttributes) {
  dos::Textbildschirm b;
  b.setzen(2, 0, 0xC9, 0x17);
  b.setzen(2, 1, 0x81, 0xF0);
  // The six are bytes, not cells: three for the corner, two for the umlaut, one for the space.
  EXPECT_EQ(b.zeile_text(2).substr(0, 6), "\u2554\u00FC ");
  EXPECT_EQ(b.zeile_attribute(2).substr(0, 6), "17F007");
  std::string alles = b.text();
  // Line breaks stand between the 25 rows, with none after the last.
  EXPECT_EQ(std::count(alles.begin(), alles.end(), '\n'), 24);
}

TEST(Textbildschirm, UpdatesGoToTheInstalledBackEnd) {
  dos::KopfloseAusgabe ausgabe;
  dos::textausgabe_setzen(&ausgabe);
  dos::textbildschirm().aktualisieren();
  dos::textbildschirm().aktualisieren();
  EXPECT_EQ(ausgabe.ausgaben, 2);
  // The back end is a local object, so it must be uninstalled before it goes out of scope. Without
  // one, an update does nothing to it.
  dos::textausgabe_setzen(nullptr);
  dos::textbildschirm().aktualisieren();
  EXPECT_EQ(ausgabe.ausgaben, 2);
}

}  // namespace
