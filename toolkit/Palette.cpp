/*
 * Looks a colour number up in a constant table of 16 entries, checking the range first so that the
 * index stays inside the array.
 */
#include "toolkit/Palette.h"

namespace toolkit {

Rgb PaletteColour(int number) {
    static const Rgb kPalette[16] = {
        {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
        {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    };
    if (number < 0 || number > 15) return kPalette[0];
    return kPalette[number];
}

}  // namespace toolkit
