/*
 * Feeds terminal bytes to the key decoder and compares the resulting events with BIOS key codes,
 * which hold the scan code in the high byte and the character in the low byte. Whole strings go
 * through tasten_dekodieren. Where timing matters, a Tastendecoder is driven by hand: byte takes
 * input with its time in milliseconds, zeit moves the clock on, and finished events collect in
 * ereignisse.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"

namespace {

using dos::Tastenereignis;
using E = std::vector<Tastenereignis>;

Tastenereignis T(uint16_t code) { return {Tastenereignis::TASTE, code}; }
const Tastenereignis ALT{Tastenereignis::ALT, 0};

// In the sequences with a semicolon the second number is the modifier: 2 is Shift, 5 is Ctrl, so
// "[15;5~" is Ctrl-F5. Characters outside ASCII arrive as UTF-8 and come out with scan code 0 and
// their code page byte, such as 0x81 for the u umlaut.
TEST(Tastendecoder, SequencesOfTheCommonTerminals) {
  struct Fall {
    const char* bytes;
    uint16_t code;
  } faelle[] = {
      {"a", 0x1E61},         {"A", 0x1E41},         {"1", 0x0231},          {" ", dos::TASTE_LEER},
      {"\r", 0x1C0D},        {"\n", 0x1C0D},        {"\t", 0x0F09},         {"\x7f", 0x0E08},
      {"\b", 0x0E08},        {"+", 0x4E2B},         {"-", 0x4A2D},          {"\x01", 0x1E01},
      {"\x1b[A", 0x4800},    {"\x1b[B", 0x5000},    {"\x1b[C", 0x4D00},     {"\x1b[D", 0x4B00},
      {"\x1bOA", 0x4800},    {"\x1bOD", 0x4B00},    {"\x1b[H", 0x4700},     {"\x1b[F", 0x4F00},
      {"\x1bOH", 0x4700},    {"\x1b[1~", 0x4700},   {"\x1b[4~", 0x4F00},    {"\x1b[7~", 0x4700},
      {"\x1b[8~", 0x4F00},   {"\x1b[2~", 0x5200},   {"\x1b[3~", 0x5300},    {"\x1b[5~", 0x4900},
      {"\x1b[6~", 0x5100},   {"\x1bOP", 0x3B00},    {"\x1bOQ", 0x3C00},     {"\x1bOR", 0x3D00},
      {"\x1bOS", 0x3E00},    {"\x1b[11~", 0x3B00},  {"\x1b[14~", 0x3E00},   {"\x1b[15~", 0x3F00},
      {"\x1b[17~", 0x4000},  {"\x1b[18~", 0x4100},  {"\x1b[19~", 0x4200},   {"\x1b[20~", 0x4300},
      {"\x1b[21~", 0x4400},  {"\x1b[23~", 0x8500},  {"\x1b[[A", 0x3B00},    {"\x1b[[E", 0x3F00},
      {"\x1bOk", 0x4E2B},    {"\x1bOm", 0x4A2D},    {"\x1bOM", 0x1C0D},     {"\x1b[Z", 0x0F00},
      {"\x1b[1;2P", 0x5400}, {"\x1b[15;5~", 0x6200}, {"\x1b[1;5D", 0x7300}, {"\x1bOp", 0x0B30},
      {"\xc3\xbc", 0x0081},  {"\xc3\x9f", 0x00E1},  {"\xc3\x84", 0x008E},   {"\xc2\xb5", 0x00E6},
  };
  for (auto f : faelle) EXPECT_EQ(dos::tasten_dekodieren(f.bytes), E{T(f.code)}) << testing::PrintToString(f.bytes);
}

TEST(Tastendecoder, EscThenADigitIsAFunctionKey) {
  // The literal is split because a hex escape takes every hex digit that follows, so the 1 would
  // become part of the escape.
  EXPECT_EQ(dos::tasten_dekodieren("\x1b" "1"), E{T(dos::TASTE_F1)});
  EXPECT_EQ(dos::tasten_dekodieren("\x1b" "6"), E{T(dos::TASTE_F6)});
  EXPECT_EQ(dos::tasten_dekodieren("\x1b" "0"), E{T(dos::TASTE_F10)});
}

// Only the ALT event comes out; the letter or key of the chord produces no event of its own.
// Modifier 3 in a sequence means Alt.
TEST(Tastendecoder, AltChordsAndF12SetAltHeldAndDropTheKey) {
  EXPECT_EQ(dos::tasten_dekodieren("\x1bm"), E{ALT});
  EXPECT_EQ(dos::tasten_dekodieren("\x1b[24~"), E{ALT});
  EXPECT_EQ(dos::tasten_dekodieren("\x1b[1;3A"), E{ALT});
  EXPECT_EQ(dos::tasten_dekodieren("\x1b[15;3~"), E{ALT});
}

TEST(Tastendecoder, EscAloneOnceItsTimeHasPassed) {
  EXPECT_EQ(dos::tasten_dekodieren("\x1b"), E{T(dos::TASTE_ESC)});
  // Esc Esc gives one Esc at once, without waiting.
  dos::Tastendecoder d;
  d.byte(0x1B, 0);
  d.byte(0x1B, 100);
  d.zeit(400);
  EXPECT_EQ(E(d.ereignisse.begin(), d.ereignisse.end()), E{T(dos::TASTE_ESC)});
  // Esc then Enter: both keys.
  EXPECT_EQ(dos::tasten_dekodieren("\x1b\r"), (E{T(dos::TASTE_ESC), T(dos::TASTE_ENTER)}));
}

// The cases hold only while ESC_MS lies between 300 and 450: a digit after 300 ms still joins the
// Esc, one after 450 ms stands alone.
TEST(Tastendecoder, TimingDecidesBetweenEscAndAChord) {
  struct Fall {
    uint8_t zweites;
    uint32_t nach_ms;
    E erwartet;
  } faelle[] = {
      {'1', 300, E{T(dos::TASTE_F1)}},                   // Esc 1 typed by hand
      {'1', 450, E{T(dos::TASTE_ESC), T(0x0231)}},       // too late: Esc, then the digit
      {'x', 200, E{ALT}},                                // Esc then a letter by hand
      {'[', 200, E{ALT}},                                // not a sequence when it comes that late
      {'x', 500, E{T(dos::TASTE_ESC), T(0x2D78)}},
  };
  for (const auto& f : faelle) {
    dos::Tastendecoder d;
    d.byte(0x1B, 1000);
    ASSERT_EQ(d.frist(), 1000u + dos::Tastendecoder::ESC_MS);
    // The clock is moved on before the byte is given, so an Esc whose time has run out is
    // delivered ahead of the late key.
    d.zeit(1000 + f.nach_ms);
    d.byte(f.zweites, 1000 + f.nach_ms);
    d.zeit(5000);
    EXPECT_EQ(E(d.ereignisse.begin(), d.ereignisse.end()), f.erwartet) << f.zweites << " after " << f.nach_ms;
    // With nothing pending there is no deadline, so a caller has no reason to wake up.
    EXPECT_FALSE(d.frist());
  }
}

// The second Esc comes within the waiting time of the first. It has to complete the first as a key
// and still open the sequence that follows.
TEST(Tastendecoder, CursorKeyRightAfterEscIsNotLost) {
  dos::Tastendecoder d;
  d.byte(0x1B, 0);  // the user's Esc
  for (char c : std::string("\x1b[A")) d.byte(static_cast<uint8_t>(c), 150);
  d.zeit(1000);
  EXPECT_EQ(E(d.ereignisse.begin(), d.ereignisse.end()), (E{T(dos::TASTE_ESC), T(dos::TASTE_HOCH)}));
}

TEST(Tastendecoder, AltChordRightAfterEscIsNotLost) {
  dos::Tastendecoder d;
  d.byte(0x1B, 0);
  d.byte(0x1B, 200);  // Alt-m from the terminal: Esc m
  d.byte('m', 200);
  d.zeit(2000);
  EXPECT_EQ(E(d.ereignisse.begin(), d.ereignisse.end()), (E{T(dos::TASTE_ESC), ALT}));
}

// A sequence is dropped as a whole, even when far too long: the 40 digits vanish up to the closing
// tilde and only the a after it counts. A broken UTF-8 lead byte costs just itself.
TEST(Tastendecoder, BrokenInputIsDroppedNotMisread) {
  EXPECT_EQ(dos::tasten_dekodieren("\x1b[1"), E{});           // cut sequence
  EXPECT_EQ(dos::tasten_dekodieren("\x1b[99~"), E{});         // unknown sequence
  EXPECT_EQ(dos::tasten_dekodieren("\xc3" "a"), E{T(0x1E61)});  // broken UTF-8: the next byte stands
  EXPECT_EQ(dos::tasten_dekodieren("\xe2\x82\xac"), E{});      // a character the code page lacks
  EXPECT_EQ(dos::tasten_dekodieren(std::string("\x1b[") + std::string(40, '1') + "~a"), E{T(0x1E61)});
}

TEST(Tastendecoder, SeveralKeysInOneRead) {
  EXPECT_EQ(dos::tasten_dekodieren("ab\x1b[Bc\r"),
            (E{T(0x1E61), T(0x3062), T(dos::TASTE_RUNTER), T(0x2E63), T(dos::TASTE_ENTER)}));
}

}  // namespace
