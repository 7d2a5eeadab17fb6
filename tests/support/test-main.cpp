/*
 * Runs a test program that needs giomm initialised but not GTK.
 */
#include "support/run-tests.h"

#include <giomm/init.h>

int main(int argc, char** argv) {
    return koralu::test::run_tests(argc, argv, Gio::init);
}
