/*
 * Passes the process arguments to RunApp and returns its exit code.
 */
#include "app/CommandLine.h"

int main(int argc, char** argv) { return hueleaf::RunApp(argc, argv); }
