// Random pies, chords and arcs: boxes 2..40 pixels a side, radial points anywhere near.
#include "probe_pies.h"

#include <cstdlib>

int main(int argc, char **argv) {
    Lcg rnd{argc > 2 ? static_cast<unsigned long long>(atoi(argv[2])) : 12345ULL};
    PrintRandomPies(rnd, argc > 1 ? atoi(argv[1]) : 100, 2, 40, -10, 52);
}
