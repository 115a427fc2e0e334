/*
 * Passes both test classes to RunQtTests, listing first MainWindowTest, which needs an unbuilt
 * catalogue.
 */
#include "../RunQtTests.h"
#include "FrameTests.h"

int main(int argc, char** argv) { return RunQtTests<MainWindowTest, AboutBoxTest>(argc, argv); }
