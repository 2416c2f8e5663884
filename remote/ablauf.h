// remote from start to end: it reads "remote.par" and the model store's
// index, builds its fixed screens, opens the COM port, makes the normal run
// (waiting for the transmitter, then the idle loop with the menu bar) or one
// of the two command-line runs ("EINRICHTEN": commissioning, "SPRACHE":
// language reload), and at the end saves its state, may ask for the service
// date and ends the transmitter's PC mode.
//
// The caller chooses the screen and keyboard back end before (the terminal,
// or a headless screen and a scripted keyboard in tests); everything else is
// set up here, and a second call starts afresh.
#pragma once

// Exit codes: 0 when the user quits (and after a command-line run), 2 when
// the user chose the simulation and the store holds a model.
constexpr int REMOTE_ENDE = 0;
constexpr int REMOTE_SIMULATION = 2;

int remote_ausfuehren(int argc, char** argv);
