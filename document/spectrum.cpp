/*
 * Holds the grey-level counts and derives their statistics with the histogram functions.
 * setSpectrum(), clear() and load() each replace the counts, then call updateStatistics() and only
 * then emit spectrumChanged(), so that receivers read statistics that match the new counts.
 */
#include "document/spectrum.h"

#include "document/vdfnode.h"
#include "glow/glowhistogram.h"

namespace {
// Registered during static initialisation, so queued connections can carry the type by this name.
const int registeredSpectrum = qRegisterMetaType<TSpectrum>("TSpectrum");
}

Spectrum::Spectrum(QObject *parent)
    : QObject(parent)
{
    Q_UNUSED(registeredSpectrum)
}

void Spectrum::setSpectrum(const TSpectrum &counts)
{
    if (counts == m_counts)
        return;
    m_counts = counts;
    updateStatistics();
    emit spectrumChanged();
}

void Spectrum::clear()
{
    m_counts.fill(0);
    updateStatistics();
    emit spectrumChanged();
}

bool Spectrum::load(const VDFNode *parentNode, const QString &name)
{
    const VDFNode *node = parentNode ? parentNode->child(name) : nullptr;
    if (!node)
        return false;
    const QVector<int> values = node->getIntList(QStringLiteral("filtered"), int(m_counts.size()));
    // Zeroed first, so that levels a shorter list does not reach keep no old count.
    m_counts.fill(0);
    for (int i = 0; i < values.size(); ++i)
        m_counts[size_t(i)] = values.at(i);
    updateStatistics();
    emit spectrumChanged();
    return true;
}

QVariantList Spectrum::spectrumData() const
{
    QVariantList data;
    data.reserve(int(m_counts.size()));
    for (int count : m_counts)
        data.append(count);
    return data;
}

void Spectrum::updateStatistics()
{
    const int *counts = m_counts.data();
    m_max = histogramMaxCount(counts);
    m_maxIntencity = histogramLastLevel(counts);
    m_minIntencity = histogramFirstLevel(counts, false);
    m_midIntencity = histogramMeanLevel(counts);
    m_peakIntencity = histogramPeakLevel(counts, false);
    // With first level 20 and last level 200 the width is 180.
    m_width = m_maxIntencity - m_minIntencity;
}
