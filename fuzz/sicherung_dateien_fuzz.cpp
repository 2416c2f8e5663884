// Feeds arbitrary bytes as a backup file and as a RAM dump file to the
// restores: their checks, and the restores themselves over a line on which
// the transmitter answers every byte with 6.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/serial.h"
#include "remote/link/link.h"
#include "remote/link/link_anzeige.h"
#include "remote/transfer/modell_transfer.h"
#include "remote/transfer/sicherung.h"

namespace {

// A transmitter that answers everything with 6 at once.
class ImmerAck : public dos::SeriellerPort {
 public:
  bool offen() const override { return true; }
  bool sendebereit() override { return true; }
  bool schreiben(uint8_t) override {
    wartet_ = true;
    return true;
  }
  void sendepause() override {}
  bool empfangen(uint8_t& b) override {
    if (!wartet_) return false;
    wartet_ = false;
    b = 6;
    return true;
  }
  bool zeichen_wartet() override { return wartet_; }

 private:
  bool wartet_ = false;
};

ImmerAck port;
// The file the restores read, host and DOS path. The current directory stays
// as it is: libFuzzer reads its corpus by relative paths.
std::string host_datei;
std::string dos_datei;

bool vorbereiten() {
  char muster[] = "/tmp/fuzz-sicherung-XXXXXX";
  if (!::mkdtemp(muster)) std::abort();
  host_datei = std::string(muster) + "/datei";
  dos_datei = "C:" + host_datei;
  for (char& c : dos_datei)
    if (c == '/') c = '\\';
  LinkAnzeige still;
  still.meldung_zeigen = [](const char*, const char*, const char*, int) {};
  still.meldung_schliessen = [] {};
  still.taste_abwarten = [] { return uint16_t{0x011B}; };
  still.warten = [](int16_t) {};
  link_anzeige_setzen(still);
  dos::seriell_setzen(&port);
  return true;
}

void pruefen(bool bedingung) {
  if (!bedingung) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool bereit = vorbereiten();
  (void)bereit;
  std::span<const uint8_t> datei(data, size);

  // A backup is either refused, with a reason that fits a box line, or split
  // into images that cover the rest of the file exactly.
  Vollsicherung s;
  std::string grund = kpl_datei_pruefen(datei, s);
  pruefen(grund.size() <= 78);
  if (grund.empty()) {
    pruefen(static_cast<int>(s.bilder.size()) == s.verzeichnis.anzahl_speicher);
    size_t pos = KPL_KOPF;
    for (const auto& b : s.bilder) {
      pruefen(!b.empty() && b.data() == data + pos);
      pos += b.size();
    }
    pruefen(pos == size);
  } else {
    pruefen(s.bilder.empty());
  }

  RamAbzug a;
  grund = ram_datei_pruefen(datei, a);
  pruefen(grund.size() <= 78);
  if (grund.empty()) {
    pruefen(size >= RAM_KOPF + 2 && a.daten.data() == data + RAM_KOPF && a.daten.size() == size - RAM_KOPF - 1);
    pruefen(a.daten.size() + 256 <= 0xFFFF);
  }

  // The restores over the file.
  if (std::FILE* f = std::fopen(host_datei.c_str(), "wb")) {
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  std::snprintf(Filename, sizeof Filename, "%s", dos_datei.c_str());
  com = 0x3F8;
  offline = 0;
  Version = 20;
  Z7700 = {};
  Ramdisk = {};
  int16_t r = modelle_zuruecksichern();
  pruefen(r == 0 || r == -1 || r == -2);
  r = ram_schreiben();
  pruefen(r == 0 || r == -1);
  return 0;
}
