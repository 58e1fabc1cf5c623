#pragma once

// Registers the resources compiled into the velmora library. A static
// library's resources are not registered on their own: the program's main()
// and every test's main() call this once, before anything reads ":/".
void initVelmoraResources();
