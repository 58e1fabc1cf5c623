#pragma once

// Grey-level histograms: 256 int counts, index = grey level.

// Sets all 256 counts to 0, then counts every pixel of the image. Nothing is
// counted when width or height is below 1.
void computeHistogram(const unsigned char *image, int width, int height, int *histogram);
// The automatic glow threshold, 0 to 158: one level above the lowest level
// at which the counts, walked from the top down, begin to rise with at least
// one percent of all pixels. 0 when no rise is found.
int autoThreshold(const int *histogram);
// The highest level from 255 down to 1 with a positive count; 0 when none.
int histogramLastLevel(const int *histogram);
// The largest count among levels 1-255; 0 when all are empty.
int histogramMaxCount(const int *histogram);
// The lowest level with a positive count, from level 0 (includeZero) or 1; 0 when none.
int histogramFirstLevel(const int *histogram, bool includeZero);
// The count-weighted mean of levels 1-255, truncated; 0 when they are empty.
int histogramMeanLevel(const int *histogram);
// The level with the largest count, from level 0 (includeZero) or 1; the
// lowest level on equal counts; 0 when every searched count is 0.
int histogramPeakLevel(const int *histogram, bool includeZero);
