/*
 * Checks the layout of the binary records by copying raw bytes into the structs and back with
 * memcpy. Parameter block and directory hold big-endian numbers, which go through the be16 and
 * be32 helpers, whereas the index entry is little-endian and its fields are read directly. Packed
 * dates and version numbers are checked as plain integers.
 */
#include "shared/records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "shared/common.h"

namespace {

// A fixture of n bytes, each byte its own position's pattern, so that a field
// read from a wrong offset shows.
template <size_t N>
std::vector<uint8_t> muster() {
  std::vector<uint8_t> v(N);
  // The factor 7 is odd, so the byte values repeat only after 256 positions.
  for (size_t i = 0; i < N; ++i) v[i] = static_cast<uint8_t>(i * 7 + 3);
  return v;
}

template <typename T>
void rundreise() {
  auto bytes = muster<sizeof(T)>();
  T r{};
  std::memcpy(&r, bytes.data(), sizeof r);
  std::vector<uint8_t> zurueck(sizeof r);
  std::memcpy(zurueck.data(), &r, sizeof r);
  EXPECT_EQ(zurueck, bytes);
}

TEST(Records, ByteForByteRoundTrip) {
  rundreise<z7700_typ>();
  rundreise<ramdisk_typ>();
  rundreise<modell_header_typ>();
  rundreise<modell_typ>();
}

TEST(Records, ParameterBlockFieldsAreBigEndianOnTheWire) {
  std::vector<uint8_t> block(248, 0);
  // spannung at 24 = 0x0320 (800 = 8.00 V), betriebszeit at 40 = 0x00015F91 (90001 s)
  block[24] = 0x03;
  block[25] = 0x20;
  block[40] = 0x00;
  block[41] = 0x01;
  block[42] = 0x5F;
  block[43] = 0x91;
  block[68] = 0x04;  // passwort 1234 = 0x04D2
  block[69] = 0xD2;
  // FF FF FF FE read as a signed big-endian number is -2, so the sign must survive the swap.
  block[132] = 0xFF;  // seriennummer -2
  block[133] = 0xFF;
  block[134] = 0xFF;
  block[135] = 0xFE;
  z7700_typ z{};
  std::memcpy(&z, block.data(), sizeof z);
  EXPECT_EQ(be16(z.spannung), 800);
  EXPECT_EQ(be32(z.betriebszeit), 90001);
  EXPECT_EQ(be16(z.passwort), 1234);
  EXPECT_EQ(be32(z.seriennummer), -2);
}

TEST(Records, IndexEntryIsLittleEndian) {
  std::vector<uint8_t> e(26, 0);
  e[0] = 0x2C;  // nummer 300
  e[1] = 0x01;
  // The 16 characters fill offsets 2 to 17; the zero then put at 17 replaces the last space and
  // leaves a name of 15 characters.
  std::memcpy(&e[2], "Mein Segler     ", 16);
  e[15 + 2] = 0;
  e[22] = 14;  // Universal
  modell_header_typ h{};
  std::memcpy(&h, e.data(), sizeof h);
  EXPECT_EQ(h.nummer, 300);
  EXPECT_EQ(h.basistyp, 14);
  EXPECT_EQ(std::string(h.name), "Mein Segler    ");
}

TEST(Records, EmptyDirectory) {
  ramdisk_typ r{};
  // The program numbers fill bytes 2 to 101 and ende follows at 102. Byte 104 belongs to a part
  // left at zero, while 304 and 502 hold high bytes of entries.
  std::memset(r.prognr, 0xFF, sizeof r.prognr);
  r.ende = be16u(0x400);
  for (auto& e : r.entry) e = be16u(0x400);
  std::vector<uint8_t> bytes(504);
  std::memcpy(bytes.data(), &r, sizeof r);
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(bytes[1], 0);
  EXPECT_EQ(bytes[2], 0xFF);
  EXPECT_EQ(bytes[101], 0xFF);
  EXPECT_EQ(bytes[102], 0x04);  // ende 0x0400, most significant byte first
  EXPECT_EQ(bytes[103], 0x00);
  EXPECT_EQ(bytes[104], 0);
  EXPECT_EQ(bytes[304], 0x04);
  EXPECT_EQ(bytes[503], 0x00);
  EXPECT_EQ(bytes[502], 0x04);
}

TEST(Records, DateEncoding) {
  // The year takes the upper 16 bits (1998 is 0x07CE), then month and day take one byte each; the
  // month is stored as given, without an offset.
  EXPECT_EQ(datum_packen(1998, 2, 5), 0x07CE0205);
  auto t = datum_entpacken(0x07CE0205);
  EXPECT_EQ(t.jahr, 1998);
  EXPECT_EQ(t.monat0, 2);
  EXPECT_EQ(t.tag, 5);
  auto null = datum_entpacken(0);
  EXPECT_EQ(null.jahr, 0);
  EXPECT_EQ(null.monat0, 0);
  EXPECT_EQ(null.tag, 0);
  EXPECT_EQ(datum_entpacken(datum_packen(2026, 11, 31)).jahr, 2026);
}

TEST(Records, VersionsCompareByMajorVersion) {
  // The last decimal digit is the minor version, so 29 still belongs to major version 2.
  EXPECT_EQ(hauptversion(20), 2);
  EXPECT_EQ(hauptversion(29), 2);
  EXPECT_EQ(hauptversion(10), 1);
}

}  // namespace
