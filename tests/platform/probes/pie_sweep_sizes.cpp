// Arcs of a w x h ellipse (arguments w, steps, h) whose start radial sweeps round in small steps (end radial 90 degrees on).
// scripts/probe runs it with: 17 16 11
#include "probe_pies.h"

#include <cstdlib>

int main(int argc, char **argv) {
    if (argc < 4) return 2;
    PrintArcSweep(atoi(argv[1]), atoi(argv[3]), atoi(argv[2]));
}
