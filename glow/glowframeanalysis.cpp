#include "glow/glowframeanalysis.h"

#include "glow/glowhistogram.h"
#include "glow/glowresult.h"
#include "glow/glowsegmentation.h"

#include <cstring>

void GlowFrameAnalysis::begin(unsigned char *image, int width, int height, GlowResult &result)
{
    m_image = image;
    m_width = width;
    m_height = height;
    m_result = &result;
    m_counted = false;
    m_organAsked = false;
    m_trace.forget();
}

void GlowFrameAnalysis::segment(int minBlobArea, unsigned char threshold)
{
    segmentGlow(m_image, m_width, m_height, minBlobArea, *m_result, threshold, m_histogram);
    m_counted = true;
}

void GlowFrameAnalysis::eraseOutsideRadius(int cx, int cy, int radius)
{
    ::eraseOutsideRadius(m_image, m_width, m_height, cx, cy, radius,
                         m_counted ? m_histogram : nullptr);
}

const int *GlowFrameAnalysis::histogram()
{
    if (!m_counted) {
        computeHistogram(m_image, m_width, m_height, m_histogram);
        m_counted = true;
    }
    return m_histogram;
}

void GlowFrameAnalysis::traceContour(const GlowContourParams &params)
{
    analyzeGlowContour(m_image, m_width, m_height, *m_result, params, m_trace, histogram());
}

void GlowFrameAnalysis::sectorStatistics()
{
    m_organ.take(*m_result);
    m_organAsked = true;
}

void GlowFrameAnalysis::finish(bool clean)
{
    GlowResult &result = *m_result;
    std::memcpy(result.filtered, histogram(), sizeof result.filtered);
    computeFrameSectorStatistics(m_image, m_width, m_height, result,
                                 m_organAsked ? &m_organ : nullptr, clean, result.filtered);
    // The image has changed: nothing found so far holds for it.
    m_counted = false;
    m_trace.forget();
}
