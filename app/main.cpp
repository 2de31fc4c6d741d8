// Namewise: the windows on the desktop, run by the question flow.

#include "app/Namewise.h"

int main(int, char** argv) { return nw::runNamewise(argv[0]); }
