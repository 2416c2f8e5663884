// Builds model files byte by byte, record by record, in the layout of the
// file format, for the fixtures of the model tests. Every record notes
// where it starts, so that a test can damage a chosen field.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

struct cif_bauer {
  std::vector<uint8_t> b;
  std::map<std::string, size_t> pos;

  void merken(const std::string& name) { pos[name] = b.size(); }
  void u8(int v) { b.push_back(static_cast<uint8_t>(v & 0xFF)); }
  void bytes(std::initializer_list<int> v) {
    for (int x : v) u8(x);
  }
  // A fixed-width text, blank-padded.
  void text(const char* t, size_t n) {
    size_t l = std::strlen(t);
    for (size_t i = 0; i < n; ++i) u8(i < l ? t[i] : ' ');
  }
  void be32(uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) u8(static_cast<int>(v >> s));
  }

  // The 87-byte header.
  struct kopf_felder {
    int version = 20;
    int modus = 14;
    const char* name = "FIXTURE";
    int res1 = 0;
    int lehrerschalter = 0;
    int trims[4] = {0, 0, 0, 0};
    int byte23 = 0;
    int fs_sw = 0;
    int modulation = 0;
    int neutral = 0;
    int lehrer[18] = {};  // nine pairs: control number, switch
    int n_fz = 1;
    int reserve_muster = 0;  // reserve byte i = muster + i (0: all zero)
  };
  void kopf(const kopf_felder& k) {
    merken("kopf");
    u8(k.version);
    u8(k.modus);
    text(k.name, 15);
    u8(k.res1);
    u8(k.lehrerschalter);
    for (int t : k.trims) u8(t);
    u8(k.byte23);
    u8(k.fs_sw);
    for (int i = 0; i < 5; ++i) u8(0);
    u8(k.modulation);
    u8(k.neutral);
    for (int v : k.lehrer) u8(v);
    for (int i = 0; i < 6; ++i) u8(0);
    u8(k.n_fz);
    for (int i = 0; i < 30; ++i) u8(k.reserve_muster ? k.reserve_muster + i : 0);
  }
  void fz(int schalter, int zeit, const char* name) {
    u8(schalter);
    u8(zeit);
    text(name, 12);
  }
  void anzahl(int geber, int schalter, int mischer, int timer) {
    merken("anzahl");
    bytes({geber, schalter, mischer, timer});
  }
  // A control record: the head, then the class's extra bytes and blocks
  // as given.
  void geber(const std::string& name, int funktion, int geber_nr, int a, int bb, std::initializer_list<int> rest) {
    merken(name);
    bytes({funktion, geber_nr, a, bb});
    bytes(rest);
  }
  // The mixer's 9-character name and its 11-byte head.
  void mischer(const std::string& name, const char* anzeige, int typ, int max, int min, int mitte, int grenzquelle,
               int grenzart, int servo, int id, int prio, int faktor, int eingaenge) {
    merken(name);
    text(anzeige, 9);
    bytes({typ, max, min, mitte, grenzquelle, grenzart, servo, id, prio, faktor, eingaenge});
  }
  // One input: anteil_satz, the differential record when given, the points.
  void eingang(const std::string& name, int funktion, int quelle, int param, int schalter, int slow_ein, int slow_aus,
               std::initializer_list<int> differenz, std::initializer_list<int> punkte) {
    merken(name);
    bytes({funktion, static_cast<int>(punkte.size()) - 1, quelle, param, schalter, slow_ein, 0, slow_aus, 0});
    bytes(differenz);
    bytes(punkte);
  }
  void stopuhr(int reset, int schalter, uint32_t start, uint32_t stand) {
    u8(reset);
    u8(schalter);
    be32(start);
    be32(stand);
  }
  void runden(std::initializer_list<int> v) {
    merken("runden");
    bytes(v);
  }
};
