#include "simulator/firmware/zustand.h"

#include "simulator/firmware/signal.h"

firmware_zustand_typ Firmwarezustand;

void firmware_zuruecksetzen() {
  // Assigning a fresh record closes the index file it held.
  Firmwarezustand = firmware_zustand_typ{};
  modellzustand_zuruecksetzen();
  Z7700 = z7700_typ{};
  Ramdisk = ramdisk_typ{};
  // The model file reader rebuilds the servo frame at the end of every read.
  Modell_hooks.servorahmen_aufbauen = servorahmen_aufbauen;
}
