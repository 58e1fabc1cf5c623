// Written by scripts/pictures/make-maps.py; do not edit.

#include "pictures/vertebraanchors.h"

// Top to bottom in units of the 190 x 1264 spine picture: seven cervical,
// twelve thoracic and five lumbar vertebrae, the sacrum and the coccyx.
// clang-format off
const VertebraAnchorPoint vertebraAnchorPoints[vertebraAnchorCount] = {
    {107, 17, 255, 201, 34},
    {116, 51, 255, 201, 34},
    {127, 79, 255, 201, 34},
    {133, 108, 255, 201, 34},
    {141, 137, 255, 201, 34},
    {148, 168, 255, 201, 34},
    {152, 205, 255, 201, 34},
    {149, 244, 0, 179, 200},
    {143, 290, 0, 179, 200},
    {134, 328, 0, 179, 200},
    {124, 363, 0, 179, 200},
    {114, 407, 0, 179, 200},
    {108, 444, 0, 179, 200},
    {103, 485, 0, 179, 200},
    {109, 531, 0, 179, 200},
    {117, 574, 0, 179, 200},
    {127, 618, 0, 179, 200},
    {138, 665, 0, 179, 200},
    {153, 715, 0, 179, 200},
    {169, 765, 204, 219, 0},
    {181, 828, 204, 219, 0},
    {187, 887, 204, 219, 0},
    {187, 948, 204, 219, 0},
    {181, 1010, 204, 219, 0},
    {123, 1126, 255, 80, 0},
    {81, 1231, 168, 106, 198},
};
// clang-format on
