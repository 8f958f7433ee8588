#pragma once

namespace kestrow {

// How the system window's program comes to an end from outside: by a signal, or by the loss of its
// display. Neither may leave it running, for a display that is gone or no longer answers can hold
// it up for good.

/// SIGINT and SIGTERM become a request to end; a program that is still running a few seconds
/// after the first request is ended by the system, however many follow.
void takeRequestsToEnd();
/// Whether a signal asked the program to end. Any thread may ask.
[[nodiscard]] bool endRequested();

/// Has the program end at once, after its last words, when the connection to its X display breaks.
/// Does nothing where SDL's video doesn't run on Xlib.
void watchForLostDisplay();

}  // namespace kestrow
