/*
 * Hands the two test classes to RunQtTests() and returns its result as the exit code.
 */
#include "../RunQtTests.h"
#include "AdvancedTests.h"

int main(int argc, char** argv) { return RunQtTests<AdvancedTextTest, AdvancedWindowTest>(argc, argv); }
