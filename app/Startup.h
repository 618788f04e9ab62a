#pragma once

// The whole life of the program: start-up, the event loop, shutdown; returns the exit code.
int runBrevont(int argc, char* argv[]);
