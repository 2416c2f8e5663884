// Operations of remote that are not built yet. Each entry point has the name
// and the arguments of the operation it stands for and says plainly, in a
// message box, that the operation is not there yet; it then returns
// NOCH_NICHT_DA, a result none of the callers acts on (no error box, no
// "done" path that would continue as after a real transfer). When an
// operation is built, its entry point here is deleted and the real one
// linked in its place.
#pragma once

#include <cstdint>

// The result of an operation that is not there yet.
constexpr int16_t NOCH_NICHT_DA = -99;

// Shows " <was> " / " is not available in this version of remote yet "
// until a key is pressed.
void noch_nicht_da(const char* was);
// The same for a screen whose builder is not registered.
void bild_fehlt(int16_t nummer);
