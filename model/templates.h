// The fifteen base-type templates: for each base type in use (0..14) a
// model as the model logic creates it, written as a model file. The
// simulator loads them from \daten\ when the user chooses a base type; the
// tool vorlagen_schreiben writes them, so that they are reproducible.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

constexpr int BASISTYP_VORLAGEN = 15;

// The template file of each base type, in \daten\.
extern const std::array<const char*, BASISTYP_VORLAGEN> Basistyp_vorlage;

// Builds the template of base type `basistyp` (0..14) as the current model,
// replacing the model that was there. False for another base type.
bool basistyp_vorlage_bauen(int basistyp);

// The template of a base type as the bytes of its model file (empty for a
// base type outside 0..14). The current model is the template afterwards.
std::vector<uint8_t> basistyp_vorlage(int basistyp);
