// Commands 17 and 20 against the fake transmitter over a pseudo-terminal, and
// the exact reply rules on a scripted line.
#include "remote/transfer/modell_transfer.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/dos_files.h"
#include "support/temp_dir.h"
#include "tests/remote/link/link_fixture.h"
#include "tests/remote/link/skript_port.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A model image: version byte, base type, the name in bytes 2..16, filler.
Bytes bild(const std::string& name, size_t laenge, uint8_t version = 20, uint8_t muster = 0) {
  Bytes b(laenge);
  for (size_t i = 0; i < laenge; ++i) b[i] = static_cast<uint8_t>(i * 13 + muster);
  b[0] = version;
  if (laenge > 1) b[1] = 3;
  for (size_t i = 0; i < 15 && 2 + i < laenge; ++i) b[2 + i] = static_cast<uint8_t>(i < name.size() ? name[i] : ' ');
  return b;
}

uint8_t summe(const Bytes& b) {
  uint8_t s = 0;
  for (uint8_t x : b) s = static_cast<uint8_t>(s + x);
  return s;
}

Bytes und(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The link up to the fake, the fake's memories 0..2 filled, the link's
// copies of the parameter block, directory and names read, and pauses that
// do not sleep.
class Transfer : public MitFake {
 protected:
  void SetUp() override {
    MitFake::SetUp();
    modelle = {bild("Erstes", 400, 20, 1), bild("Zweites", 3000, 20, 2), bild("Drittes", 17, 10, 3)};
    fake.modelle_setzen(modelle);
    for (int i = 0; i < 3; ++i) fake.name_setzen(i, std::string(reinterpret_cast<char*>(&modelle[size_t(i)][2]), 15));
    ASSERT_EQ(z7700_lesen(), 0);
    ASSERT_EQ(ramdisk_lesen(), 504);
    ASSERT_EQ(speichernamen_lesen(), 0);
    link_anzeige().warten = [this](int16_t h) { anzeige.ereignisse.push_back("warten " + std::to_string(h)); };
    neu_empfangen();
    anzeige.ereignisse.clear();
  }

  std::string datei_anlegen(const std::string& name, const Bytes& inhalt) {
    dir.schreiben(name, inhalt);
    std::string pfad = dos::aktuelles_verzeichnis() + "\\" + name;
    std::snprintf(Filename, sizeof Filename, "%s", pfad.c_str());
    return pfad;
  }

  TempDir dir;
  std::vector<Bytes> modelle;
  Bytes puffer = Bytes(MODELLPUFFER_GROESSE + 16, 0xEE);
  int16_t laenge = -1;
};

TEST_F(Transfer, ReceivesAnImageByteForByteAndConfirmsTheSum) {
  ASSERT_EQ(modell_empfangen(1, puffer.data(), &laenge), 0);
  EXPECT_EQ(laenge, 3000);
  EXPECT_EQ(Bytes(puffer.begin(), puffer.begin() + 3000), modelle[1]);
  EXPECT_EQ(puffer[3000], 0xEE);
  EXPECT_EQ(Empfangsfehler, empfang_fehler::keiner);
  // 17, the memory, 6 for the first reply, 6 for each length byte, one 6 for
  // every data byte and the sum, and the final 6.
  EXPECT_EQ(neu_empfangen(), und({PC_MODELL_LESEN, 1}, Bytes(3000 + 5, PC_ACK)));
  EXPECT_EQ(fake.modell_bestaetigungen(), 1);

  // The progress box: the start, every 100th byte, the end, then closed.
  ASSERT_GE(anzeige.ereignisse.size(), 3u);
  EXPECT_EQ(anzeige.ereignisse.front(),
            "meldung 2:Copying model   Zweites         from the Z7700           |"
            "      0     Bytes of  3000  sent      |");
  EXPECT_EQ(anzeige.anzahl("meldung 2:"), 1 + 30 + 1);
  EXPECT_EQ(anzeige.ereignisse[anzeige.ereignisse.size() - 2],
            "meldung 2:Copying model   Zweites         from the Z7700           |"
            "      3000  Bytes of  3000  sent      |");
  EXPECT_EQ(anzeige.ereignisse.back(), "schliessen");
}

TEST_F(Transfer, AWrongSumIsShownUntilAKeyAndNotConfirmed) {
  fake.falsche_summe(true);
  EXPECT_EQ(modell_empfangen(0, puffer.data(), &laenge), -1);
  EXPECT_EQ(Empfangsfehler, empfang_fehler::checksumme);
  EXPECT_EQ(Bytes(puffer.begin(), puffer.begin() + 400), modelle[0]) << "the bytes received stay";
  EXPECT_EQ(neu_empfangen(), und({PC_MODELL_LESEN, 0}, Bytes(400 + 4, PC_ACK)));
  std::vector<std::string> ende(anzeige.ereignisse.end() - 4, anzeige.ereignisse.end());
  EXPECT_EQ(ende, (std::vector<std::string>{"schliessen", "meldung 3: Falsche Checksumme empfangen !! ||", "taste",
                                            "schliessen"}));
}

TEST_F(Transfer, SilenceInTheMiddleClosesTheBoxAndFails) {
  fake.stumm_nach(5 + 150);
  EXPECT_EQ(modell_empfangen(1, puffer.data(), &laenge), -1);
  EXPECT_EQ(Empfangsfehler, empfang_fehler::keine_antwort);
  EXPECT_EQ(anzeige.ereignisse.back(), "schliessen");
  EXPECT_EQ(anzeige.anzahl("meldung 3"), 0);
  EXPECT_EQ(fake.modell_bestaetigungen(), 0);
}

TEST_F(Transfer, SilenceBeforeTheLengthFailsWithoutABox) {
  fake.stumm(true);
  EXPECT_EQ(modell_empfangen(0, puffer.data(), &laenge), -1);
  EXPECT_EQ(Empfangsfehler, empfang_fehler::keine_antwort);
  EXPECT_TRUE(anzeige.ereignisse.empty());
}

TEST_F(Transfer, ALengthAboveTheBufferIsRefusedBeforeTheFirstDataByte) {
  fake.modelle_setzen({bild("Riesig", MODELLPUFFER_GROESSE + 1)});
  EXPECT_EQ(modell_empfangen(0, puffer.data(), &laenge), -1);
  EXPECT_EQ(Empfangsfehler, empfang_fehler::zu_lang);
  EXPECT_EQ(neu_empfangen(), (Bytes{PC_MODELL_LESEN, 0, PC_ACK, PC_ACK, PC_ACK}));
  EXPECT_EQ(puffer[0], 0xEE);
  EXPECT_TRUE(anzeige.ereignisse.empty());
  // Exactly the buffer's size still fits.
  fake.modelle_setzen({bild("Genau", MODELLPUFFER_GROESSE)});
  EXPECT_EQ(modell_empfangen(0, puffer.data(), &laenge), 0);
  EXPECT_EQ(laenge, MODELLPUFFER_GROESSE);
  EXPECT_EQ(puffer[MODELLPUFFER_GROESSE], 0xEE);
}

TEST_F(Transfer, SendsAFileAsTheNextMemoryByteForByte) {
  Bytes datei = bild("Neu", 2500, 20, 9);
  datei_anlegen("neu.cif", datei);
  EXPECT_EQ(modell_senden("Neu            "), SENDEN_OK);
  ASSERT_EQ(fake.modell_anzahl(), 4);
  EXPECT_EQ(fake.modell(3), datei);
  // The version byte goes alone before the length and again as the first
  // image byte; then the sum, then commands 2 and 11 read everything again.
  Bytes erwartet = {PC_MODELL_SCHREIBEN, 3, PC_MODELL_SCHREIBEN, 20, 2500 >> 8, 2500 & 0xFF};
  erwartet = und(erwartet, datei);
  erwartet.push_back(summe(datei));
  Bytes gesendet = neu_empfangen();
  ASSERT_GE(gesendet.size(), erwartet.size() + 2);
  EXPECT_EQ(Bytes(gesendet.begin(), gesendet.begin() + static_cast<long>(erwartet.size())), erwartet);
  EXPECT_EQ(gesendet[erwartet.size()], PC_PARAMETER_LESEN);
  EXPECT_EQ(Ramdisk.anzahl_speicher, 4) << "the directory was read again";
  EXPECT_EQ(anzeige.ereignisse[0], "warten 50") << "the pause after the ready poll";
  EXPECT_EQ(anzeige.ereignisse[1],
            "meldung 2: Transmitting   Neu             to the  Z7700            |"
            "   0     Bytes of  2500  sent     |");
  EXPECT_EQ(anzeige.anzahl("meldung 2:"), 1 + 25 + 1);
  EXPECT_EQ(anzeige.ereignisse.back(), "schliessen");

  // A second model follows the first.
  datei_anlegen("zwei.cif", bild("Zwei", 100));
  EXPECT_EQ(modell_senden("Zwei"), SENDEN_OK);
  EXPECT_EQ(fake.modell_anzahl(), 5);
  EXPECT_EQ(fake.modell(4), bild("Zwei", 100));
}

TEST_F(Transfer, ALateReadyIsAwaitedByRepeating20) {
  fake.bereit_nach(2);
  Bytes datei = bild("Spaet", 50);
  datei_anlegen("spaet.cif", datei);
  EXPECT_EQ(modell_senden("Spaet"), SENDEN_OK);
  EXPECT_EQ(fake.modell(3), datei);
  Bytes gesendet = neu_empfangen();
  EXPECT_EQ(Bytes(gesendet.begin(), gesendet.begin() + 6),
            (Bytes{PC_MODELL_SCHREIBEN, 3, PC_MODELL_SCHREIBEN, PC_MODELL_SCHREIBEN, PC_MODELL_SCHREIBEN, 20}));
  EXPECT_EQ(anzeige.anzahl("warten 50"), 3);
}

TEST_F(Transfer, VersionAndMemoryChecksComeBeforeAnyByte) {
  struct Fall {
    uint8_t datei_version;
    int8_t version;
    uint16_t ende;
    int16_t ergebnis;
  };
  for (const Fall& f : {Fall{20, 10, 0x0400, SENDEN_VERSION}, Fall{21, 19, 0x0400, SENDEN_VERSION},
                        Fall{20, 20, 0xF000, SENDEN_SPEICHER_VOLL}, Fall{20, 20, 0xFFFF, SENDEN_SPEICHER_VOLL}}) {
    SCOPED_TRACE(std::to_string(f.datei_version) + " to " + std::to_string(f.version));
    datei_anlegen("v.cif", bild("V", 60, f.datei_version));
    Version = f.version;
    Ramdisk.ende = be16u(f.ende);
    EXPECT_EQ(modell_senden("V"), f.ergebnis);
    EXPECT_TRUE(neu_empfangen().empty());
  }
  EXPECT_EQ(fake.modell_anzahl(), 3);

  // A file of version 10 goes to a transmitter of version 20, and 0xEFFF
  // still leaves room.
  datei_anlegen("v.cif", bild("V", 60, 10));
  Version = 20;
  Ramdisk.ende = be16u(0xEFFF);
  EXPECT_EQ(modell_senden("V"), SENDEN_OK);
  EXPECT_EQ(fake.modell_anzahl(), 4);
}

TEST_F(Transfer, AFileThatCannotBeOpenedIsShownAndIsAFailure) {
  std::snprintf(Filename, sizeof Filename, "%s\\fehlt.cif", dos::aktuelles_verzeichnis().c_str());
  EXPECT_EQ(modell_senden("Fehlt"), SENDEN_DATEIFEHLER);
  EXPECT_EQ(anzeige.ereignisse,
            (std::vector<std::string>{"meldung 3: falscher Filename ||", "warten 50", "schliessen"}));
  datei_anlegen("leer.cif", {});
  EXPECT_EQ(modell_senden("Leer"), SENDEN_DATEIFEHLER);
  EXPECT_TRUE(neu_empfangen().empty());
}

TEST_F(Transfer, ADeclineIsAFailureAndTheDirectoryStays) {
  fake.modell_ablehnen(12);
  datei_anlegen("nein.cif", bild("Nein", 80));
  EXPECT_EQ(modell_senden("Nein"), SENDEN_ABGELEHNT);
  EXPECT_EQ(fake.modell_anzahl(), 3);
  EXPECT_EQ(neu_empfangen(), (Bytes{PC_MODELL_SCHREIBEN, 3, PC_MODELL_SCHREIBEN}));
  EXPECT_EQ(anzeige.anzahl("meldung"), 0);
}

TEST_F(Transfer, SilenceWhileSendingIsATimeOutNotAVersionError) {
  datei_anlegen("stumm.cif", bild("Stumm", 500));
  fake.stumm_nach(3 + 3 + 200);
  EXPECT_EQ(modell_senden("Stumm"), SENDEN_KEINE_ANTWORT);
  EXPECT_EQ(anzeige.ereignisse.back(), "schliessen");
  fake.stumm(false);
  fake.ruhig_abwarten();
  EXPECT_EQ(fake.modell_anzahl(), 3);
}

TEST_F(Transfer, WithoutALinkNothingIsSent) {
  offline = 1;
  datei_anlegen("x.cif", bild("X", 50));
  EXPECT_EQ(modell_senden("X"), SENDEN_KEINE_ANTWORT);
  EXPECT_TRUE(neu_empfangen().empty());
}

// The reply rules on a scripted line, where receive calls are counted.
class TransferSkript : public LinkTest {
 protected:
  void SetUp() override {
    LinkTest::SetUp();
    dos::seriell_setzen(&port);
    com = 0x3F8;
    offline = 0;
    anzeige.installieren();
    link_anzeige().warten = [](int16_t) {};
    Version = 20;
    Ramdisk.anzahl_speicher = 0;
    Ramdisk.ende = be16u(0x0400);
    dir.schreiben("m.cif", bild("M", 20));
    std::snprintf(Filename, sizeof Filename, "%s\\m.cif", dos::aktuelles_verzeichnis().c_str());
  }
  SkriptPort port;
  AnzeigeProtokoll anzeige;
  TempDir dir;
};

TEST_F(TransferSkript, AMemoryNumberLeftUnansweredAfterA20GoesOn) {
  for (uint8_t erste : {uint8_t{20}, uint8_t{6}}) {
    SCOPED_TRACE("reply to 17: " + std::to_string(erste));
    SkriptPort p;
    dos::seriell_setzen(&p);
    Bytes img = bild("S", 20);
    size_t gesendet = 0;
    // The reply to 17 is `erste`; the memory number gets none; then 6, the
    // length, the image and its sum.
    Bytes antworten = und({6, 0, static_cast<uint8_t>(img.size())}, img);
    antworten.push_back(summe(img));
    p.bei_senden = [&](uint8_t) {
      ++gesendet;
      if (gesendet == 1)
        p.kommt(erste);
      else if (gesendet >= 3 && gesendet - 3 < antworten.size())
        p.kommt(antworten[gesendet - 3]);
    };
    Bytes puffer(100);
    int16_t laenge = 0;
    int16_t r = modell_empfangen(0, puffer.data(), &laenge);
    if (erste == 20) {
      EXPECT_EQ(r, 0);
      EXPECT_EQ(Bytes(puffer.begin(), puffer.begin() + 20), img);
    } else {
      EXPECT_EQ(r, -1);
      EXPECT_EQ(p.gesendet, (Bytes{PC_MODELL_LESEN, 0}));
    }
  }
}

TEST_F(TransferSkript, AReceiveTakesEveryReplyInTheLastCallOfItsWait) {
  // Unlike the waits of command 20, those of command 17 count a byte that
  // comes in the 51st receive call.
  Bytes img = bild("S", 20);
  Bytes antworten = und({6, 6, 6, 0, static_cast<uint8_t>(img.size())}, img);
  antworten.push_back(summe(img));
  size_t k = 0;
  port.bei_senden = [&](uint8_t) {
    if (k < antworten.size()) port.kommt(antworten[k++], 51);
  };
  Bytes puffer(100);
  int16_t laenge = 0;
  ASSERT_EQ(modell_empfangen(0, puffer.data(), &laenge), 0);
  EXPECT_EQ(laenge, 20);
  EXPECT_EQ(Bytes(puffer.begin(), puffer.begin() + 20), img);
  // Every byte of a receive goes paced, the final 6 included.
  EXPECT_EQ(port.gesendet, und({PC_MODELL_LESEN, 0}, Bytes(3 + 20 + 1 + 1, PC_ACK)));
  EXPECT_EQ(port.arten, std::string(port.gesendet.size(), 'P'));
}

TEST_F(TransferSkript, AReplyInThe51stCallCountsAsMissingWhenSending) {
  for (int aufruf : {50, 51}) {
    SCOPED_TRACE("reply to 20 in call " + std::to_string(aufruf));
    SkriptPort p;
    dos::seriell_setzen(&p);
    Version = 20;
    Ramdisk = {};
    p.bei_senden = [&](uint8_t) {
      if (p.gesendet.size() == 1)
        p.kommt(6, aufruf);
      else
        p.kommt(6);
    };
    int16_t r = modell_senden("M");
    EXPECT_EQ(r, aufruf == 50 ? SENDEN_OK : SENDEN_KEINE_ANTWORT);
    if (aufruf == 51) {
      EXPECT_EQ(p.gesendet, Bytes{PC_MODELL_SCHREIBEN});
    }
  }
}

TEST_F(TransferSkript, AReadyPollThatStaysUnansweredEndsAfterItsBound) {
  // 20 and the memory are answered with 6; the polls then get nothing, and
  // the stale 6 keeps the loop going until its bound.
  port.bei_senden = [&](uint8_t) {
    if (port.gesendet.size() <= 2) port.kommt(6);
  };
  EXPECT_EQ(modell_senden("M"), SENDEN_KEINE_ANTWORT);
  Bytes erwartet{PC_MODELL_SCHREIBEN, 0};
  erwartet.resize(2 + BEREIT_VERSUCHE, PC_MODELL_SCHREIBEN);
  EXPECT_EQ(port.gesendet, erwartet);
}

TEST_F(TransferSkript, AStaleByteOtherThan6EndsThePollAsADecline) {
  // The memory number is answered with 9; the first poll gets no reply.
  port.bei_senden = [&](uint8_t) {
    if (port.gesendet.size() == 1) port.kommt(6);
    if (port.gesendet.size() == 2) port.kommt(9);
  };
  EXPECT_EQ(modell_senden("M"), SENDEN_ABGELEHNT);
  EXPECT_EQ(port.gesendet, (Bytes{PC_MODELL_SCHREIBEN, 0, PC_MODELL_SCHREIBEN}));
}

TEST_F(TransferSkript, TheVersionByteIsAnsweredOrDeclined) {
  struct Fall {
    int antwort;  // reply to the version byte; -1 none
    int16_t ergebnis;
  };
  for (const Fall& f : {Fall{6, SENDEN_OK}, Fall{12, SENDEN_ABGELEHNT}, Fall{-1, SENDEN_KEINE_ANTWORT}}) {
    SCOPED_TRACE(f.antwort);
    SkriptPort p;
    dos::seriell_setzen(&p);
    Version = 20;
    Ramdisk = {};
    p.bei_senden = [&](uint8_t) {
      if (p.gesendet.size() == 4) {
        if (f.antwort >= 0) p.kommt(static_cast<uint8_t>(f.antwort));
      } else {
        p.kommt(6);
      }
    };
    EXPECT_EQ(modell_senden("M"), f.ergebnis);
    if (f.ergebnis != SENDEN_OK) {
      EXPECT_EQ(p.gesendet.size(), 4u);
    } else {
      // 20, the memory, the ready poll and the length paced; the version
      // byte written at once; the 20 image bytes and their sum raw.
      EXPECT_EQ(p.arten.substr(0, 27), "PPPDPP" + std::string(21, 'R'));
    }
  }
}

}  // namespace
