/*
 * Defines the gradient tables in an order that matters: spectrumLowerColorSteps is cut from
 * paletteColorSteps during static initialisation, so it must follow it.
 */
#include "app/sharedcolors.h"

const QVector<QRgb> paletteColorSteps = {
        0xFFF9D158, 0xFFF6B26C, 0xFFF39181, 0xFFFA5890, 0xFFBD58D0, 0xFF8700D5,
        0xFF060BFF, 0xFF2284FF, 0xFF3EC6FF, 0xFF3EF1FF, 0xFF3EF1FF,
};

const QVector<QRgb> spectrumLowerColorSteps = paletteColorSteps.mid(0, 9);

const QVector<QRgb> spectrumUpperColorSteps = {
        0xFF3EF1FF, 0xFF82F6FF, 0xFFE6D6D9, 0xFFFFA3B7, 0xFFFF5076, 0xFFFF0000,
};
