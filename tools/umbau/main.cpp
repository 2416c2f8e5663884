// umbau.ovl: converts one model file to the universal base type.
#include "tools/umbau/umbau.h"

int main(int argc, char** argv) { return umbau::umbau_main(argc, argv); }
