// Feeds arbitrary terminal input to the key decoder.
#include <cstdint>
#include <string_view>

#include "platform/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto ereignisse = dos::tasten_dekodieren(std::string_view(reinterpret_cast<const char*>(data), size));
  // Never more keys than bytes, plus the pending Esc at the end.
  if (ereignisse.size() > size + 1) __builtin_trap();
  return 0;
}
