#pragma once

#include <functional>

// The points of a patch's steps at which a test stops the updater, to see
// that the next start finds the installation old or new and never between.
// The shipped updater links the empty form; only the test build links the
// one that reads its orders from the environment.
namespace TestHook {

// A point of a patch's steps (each step is a point once its record is in the
// journal and once more when it is taken or taken back). With
// SKERROW_TEST_KILL_AT=n the n-th point of the process kills it; with
// SKERROW_TEST_PAUSE_AT=n the n-th point writes "skerrow paused" on standard
// error and waits until standard input ends or brings a line.
void point();

// Between finding the place of a step that is taken back and acting on it.
void placeFound();

// Only in the test build, for tests that drive the journal in their own
// process: the n-th point from now kills the process (0: none), and the
// action runs at every placeFound() (empty: none).
void killAtPointFromNow(long n);
void onPlaceFound(std::function<void()> action);

} // namespace TestHook
