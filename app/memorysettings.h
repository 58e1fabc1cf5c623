#pragma once

// The process-wide memory settings of the program: a pixmap cache that holds
// the pictures of the windows and reports (1 GB), and pictures of a few
// megabytes kept in the allocator's heap instead of being mapped anew each
// time. The program's engine applies them at the start; the tests run with
// them too, so that they meet the memory the program has.
void applyProgramMemorySettings();
