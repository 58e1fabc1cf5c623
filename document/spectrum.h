#pragma once

#include <QMetaType>
#include <QObject>
#include <QVariantList>

#include <array>

// The 256 grey-level counts of an 8-bit finger picture, level 0 first.
using TSpectrum = std::array<int, 256>;
Q_DECLARE_METATYPE(TSpectrum)

class VDFNode;

// The grey-level histogram of one finger picture with its statistics. Level 0,
// the background, takes part in no statistic. The statistics are recomputed
// whenever the counts are replaced.
class Spectrum : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TSpectrum spectrum READ spectrum WRITE setSpectrum NOTIFY spectrumChanged)
    Q_PROPERTY(QVariantList spectrumData READ spectrumData CONSTANT)
    Q_PROPERTY(int max READ max NOTIFY spectrumChanged)
    Q_PROPERTY(int maxIntencity READ maxIntencity NOTIFY spectrumChanged)
    Q_PROPERTY(int minIntencity READ minIntencity NOTIFY spectrumChanged)
    Q_PROPERTY(int midIntencity READ midIntencity NOTIFY spectrumChanged)
    Q_PROPERTY(int peakIntencity READ peakIntencity NOTIFY spectrumChanged)
    Q_PROPERTY(int width READ width NOTIFY spectrumChanged)

public:
    explicit Spectrum(QObject *parent = nullptr);

    TSpectrum spectrum() const { return m_counts; }
    const TSpectrum &counts() const { return m_counts; }
    // Replaces the counts; counts equal to the held ones change nothing.
    void setSpectrum(const TSpectrum &counts);
    // All counts 0; always signals.
    void clear();
    // Reads the counts from the item "filtered" of the parent node's child
    // `name`. False, with nothing changed, when that child is missing.
    bool load(const VDFNode *parentNode, const QString &name);

    QVariantList spectrumData() const;
    int max() const { return m_max; }
    int maxIntencity() const { return m_maxIntencity; }
    int minIntencity() const { return m_minIntencity; }
    int midIntencity() const { return m_midIntencity; }
    int peakIntencity() const { return m_peakIntencity; }
    int width() const { return m_width; }

signals:
    void spectrumChanged();

private:
    void updateStatistics();

    TSpectrum m_counts{};
    int m_max = 0;
    int m_maxIntencity = 0;
    int m_minIntencity = 0;
    int m_midIntencity = 0;
    int m_peakIntencity = 0;
    int m_width = 0;
};
