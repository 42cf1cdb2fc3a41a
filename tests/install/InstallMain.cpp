/*
 * Gives this test program its main function, the GUI variant.
 */
#include "TestRegistry.h"
QUORVANE_TEST_MAIN_GUI
