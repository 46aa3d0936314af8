/*
 * Hands the unchanged command line to the shell, whose result becomes the process's exit status.
 */
#include "app/Shell.h"

int main(int argc, char** argv) {
    return Shell::Main(argc, argv);
}
