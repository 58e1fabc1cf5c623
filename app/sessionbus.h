#pragma once

// Whether the user's D-Bus session bus is there to be reached: its address is
// set in the environment, or the user's runtime folder holds its socket
// ("bus"). Without one, nothing of the program connects to D-Bus: the D-Bus
// library would otherwise start a bus daemon of its own (with an X display)
// that outlives the program. main() sets the address "disabled:" then, which
// counts as no bus here.
bool sessionBusAvailable();
