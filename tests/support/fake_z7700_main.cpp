// The fake Z7700 as a program, for a manual try of remote against it:
//   z7700_fake [--service] [--models N]
// prints the device to put into Z7700_COM1 and answers until Enter or EOF.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/fake_z7700.h"

int main(int argc, char** argv) {
  bool service = false;
  int modelle = 3;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--service") == 0) {
      service = true;
    } else if (std::strcmp(argv[i], "--models") == 0 && i + 1 < argc) {
      modelle = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: %s [--service] [--models N]\n", argv[0]);
      return 2;
    }
  }
  test::FakeZ7700 fake;
  std::vector<std::vector<uint8_t>> bilder;
  for (int i = 0; i < modelle && i < 100; ++i) bilder.push_back(test::modellbild("MODELL " + std::to_string(i + 1)));
  fake.modelle_setzen(bilder);
  fake.service(service);
  std::printf("Z7700_COM1=%s\n", fake.geraet().c_str());
  std::printf("Fake Z7700 in PC mode%s with %d models. Enter switches it on again after 255; EOF ends.\n",
              service ? " (service link)" : "", modelle);
  std::fflush(stdout);
  int c;
  while ((c = std::getchar()) != EOF) {
    if (c == '\n') {
      fake.einschalten();
      std::printf("switched on (%zu bytes received so far)\n", fake.empfangen().size());
      std::fflush(stdout);
    }
  }
  return 0;
}
