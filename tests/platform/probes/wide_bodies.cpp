// Wide pens on single segments, in many directions: the round-capped pen CreatePen makes, the
// same geometric pen with flat ends (the segment's body alone) and a lone point (the round end).
// Prints each case's pixels as row spans: "y first last".
// scripts/probe platform only: calls ExtCreatePen or SetViewportOrgEx, which zefx's layer does not provide
#include "probe_kit.h"
int main() {
    int widths[] = {2, 3, 4, 5, 6, 7, 8, 10, 15};
    int dirs[][2] = {{20,0},{0,20},{-20,0},{0,-20},{20,20},{20,-20},{-20,20},{-20,-20},{20,7},{7,20},{-20,7},{20,-7},{-7,-20},{-7,20},
                     {13,9},{1,19},{19,1},{-9,-13},{2,1},{1,2},{3,0},{1,1},{0,1},{1,0},{17,-11},{-17,11},{5,-19},{-19,-5}};
    for (int w : widths)
        for (auto &d : dirs)
            for (bool flat : {false, true}) PrintWideSegment(128, 64, w, flat, d[0], d[1]);
}
