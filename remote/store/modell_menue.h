// The operations of the Model menu on the model store: copying models from
// and to the transmitter, copying within the store, deleting, listing,
// importing and exporting model files, and handing models to the report
// tool (drucken.ovl) and the conversion tool (umbau.ovl). Each runs to its
// end with its own screens and messages.
#pragma once

#include <cstdint>

// Print target of the model report: 1 = the file PRINT.TXT, 2 = the printer
// (from remote.par).
extern int16_t File;

// Copy models from the transmitter into the store. -1 at once when there is
// no link; otherwise the result of the last reception (0 or -1), 0 when
// nothing was chosen.
int16_t modell_vom_sender_kopieren();
// Copy stored models into the transmitter. -1 at once when there is no
// link, otherwise 0.
int16_t modell_zum_sender_kopieren();
void modell_kopieren();
void modell_loeschen();
void modell_drucken();
void modellliste_zeigen();
void modell_universal_wandeln();
void modell_exportieren();
void modell_importieren();
