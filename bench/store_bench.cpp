// The model store with a full index of 127 models: loading, sorting and
// saving it; and receiving a 10000-byte model image from the fake
// transmitter over a pseudo-terminal, per byte against the 19200-baud wire
// (one byte takes 0.52 ms on the line: ten bits at 19200 baud).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "remote/link/link.h"
#include "remote/link/link_anzeige.h"
#include "remote/store/modellheader.h"
#include "remote/store/modellspeicher.h"
#include "remote/transfer/modell_transfer.h"
#include "support/fake_z7700.h"
#include "support/temp_dir.h"

namespace {

constexpr double WIRE_S_PER_BYTE = 10.0 / 19200.0;

// A store of 127 models named in falling order, so that the sort has the
// most exchanges to make; the index file as it was written.
struct VollerSpeicher {
  TempDir dir;
  std::string unsortiert;
  VollerSpeicher() {
    dir.verzeichnis("modelle");
    modellheader_zuruecksetzen();
    modellheader_laden();
    for (int i = 0; i < MODELLE_MAX; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "Modell %03d", MODELLE_MAX - 1 - i);
      name_aufbereiten(name, Modell_header[i].name);
      Modell_header[i].nummer = static_cast<int16_t>(i);
      Modell_header[i].basistyp = static_cast<int16_t>(i % 25);
    }
    modellheader_speichern();
    unsortiert = dir.lesen("modelle/modelle.hdr");
  }
  ~VollerSpeicher() { modellheader_zuruecksetzen(); }
};

void BM_IndexLaden(benchmark::State& state) {
  VollerSpeicher s;
  for (auto _ : state) {
    if (modellheader_laden() != index_zustand::geladen) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(Modell_header);
  }
}
BENCHMARK(BM_IndexLaden)->Unit(benchmark::kMicrosecond);

void BM_IndexSortieren(benchmark::State& state) {
  VollerSpeicher s;
  std::vector<modell_header_typ> vorher(Modell_header, Modell_header + MODELL_HEADER_ANZAHL);
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(Modell_header, vorher.data(), sizeof Modell_header);
    state.ResumeTiming();
    if (!modellheader_sortieren()) state.SkipWithError("sort/save failed");
  }
}
BENCHMARK(BM_IndexSortieren)->Unit(benchmark::kMicrosecond);

void BM_IndexSpeichern(benchmark::State& state) {
  VollerSpeicher s;
  for (auto _ : state) {
    if (!modellheader_speichern()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_IndexSpeichern)->Unit(benchmark::kMicrosecond);

// Load, sort and save, as the program does from start to the simulator.
void BM_IndexLadenSortierenSpeichern(benchmark::State& state) {
  VollerSpeicher s;
  for (auto _ : state) {
    state.PauseTiming();
    s.dir.schreiben("modelle/modelle.hdr", s.unsortiert);
    state.ResumeTiming();
    modellheader_laden();
    if (!modellheader_sortieren()) state.SkipWithError("sort/save failed");
  }
}
BENCHMARK(BM_IndexLadenSortierenSpeichern)->Unit(benchmark::kMicrosecond);

// Receiving a 10000-byte image: on the line every image byte is one byte of
// the transmitter and one 6 of the PC.
void BM_ModellEmpfangen(benchmark::State& state) {
  constexpr int N = MODELLPUFFER_GROESSE;
  test::FakeZ7700 fake;
  std::vector<uint8_t> bild(N);
  for (int i = 0; i < N; ++i) bild[static_cast<size_t>(i)] = static_cast<uint8_t>(i * 31);
  fake.modelle_setzen({bild});
  ::setenv("Z7700_COM1", fake.geraet().c_str(), 1);
  com = com_port_oeffnen(1);
  offline = 0;
  LinkAnzeige still;
  still.meldung_zeigen = [](const char*, const char*, const char*, int) {};
  still.meldung_schliessen = [] {};
  link_anzeige_setzen(still);

  int16_t laenge = 0;
  for (auto _ : state) {
    if (modell_empfangen(0, modellpuffer, &laenge) != 0 || laenge != N) state.SkipWithError("receive failed");
  }
  double bildbytes = static_cast<double>(N) * static_cast<double>(state.iterations());
  double leitungsbytes = 2 * bildbytes + 5 * static_cast<double>(state.iterations());
  state.counters["time_per_image_byte"] =
      benchmark::Counter(bildbytes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["time_per_line_byte"] =
      benchmark::Counter(leitungsbytes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // For comparison: the wire's 0.52 ms per byte (printed as 520.833u).
  state.counters["wire_time_per_byte"] = WIRE_S_PER_BYTE;
  link_anzeige_setzen({});
  link_zuruecksetzen();
}
BENCHMARK(BM_ModellEmpfangen)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
