// Random pies, chords and arcs of tiny boxes (sides from the third to the fourth argument).
// scripts/probe runs it with: 40 4242 1 6
#include "probe_pies.h"

#include <cstdlib>

int main(int argc, char **argv) {
    if (argc < 5) return 2;
    Lcg rnd{static_cast<unsigned long long>(atoi(argv[2]))};
    int hi = atoi(argv[4]);
    PrintRandomPies(rnd, atoi(argv[1]), atoi(argv[3]), hi, -3, hi + 4);
}
