#include "platform/keyboard.h"

namespace dos {
namespace {
TestTastatur leere;
Tastatur* aktuelle = &leere;
}  // namespace

Tastatur& tastatur() { return *aktuelle; }
void tastatur_setzen(Tastatur* t) { aktuelle = t ? t : &leere; }

}  // namespace dos
