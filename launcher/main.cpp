// main: the program the user starts.
#include <string>

#include "launcher/launcher.h"
#include "platform/process.h"

int main(int argc, char** argv) {
  std::string erstes;
  if (argc > 1) erstes = argv[1];
  return launcher_ausfuehren(argc > 1 ? &erstes : nullptr, dos::programm_ausfuehren);
}
