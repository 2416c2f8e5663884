// drucken.ovl: prints one model file as a report.
#include "tools/drucken/drucken.h"

int main(int argc, char** argv) { return drucken::drucken_main(argc, argv); }
