// Arcs of a few ellipses whose start radial sweeps round in small steps (end radial 90 degrees on).
// scripts/probe runs it with: 1 16
#include "probe_pies.h"

#include <cstdlib>

int main(int argc, char **argv) {
    if (argc < 3) return 2;
    int boxes[][2] = {{20, 20}, {21, 21}, {30, 14}, {13, 27}};
    const int *box = boxes[atoi(argv[1]) & 3];
    PrintArcSweep(box[0], box[1], atoi(argv[2]));
}
