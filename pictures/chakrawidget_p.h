#pragma once

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <array>

class DataFile;
class QPainter;

// The chakra values of one experiment document; index 0 the lowest chakra.
struct ChakraEntry
{
    std::array<double, 7> values{};
    std::array<double, 7> asymmetries{};
    std::array<double, 7> alignments{};
    double midValue = 0.0;
    double midAlign = 0.0;
    QString name;
    QColor colour;
    int sex = 0;
    QString comments;
};

// The painter of the chakra picture: the seven chakras of every added
// document as discs along the body, over the silhouette, the asymmetry bands,
// guide lines and the captions of both sides. Setters only store.
class ChakraWidgetPrivate
{
    Q_DECLARE_TR_FUNCTIONS(ChakraWidgetPrivate)

public:
    ChakraWidgetPrivate();

    bool addExperiment(const DataFile *file, const QString &name, bool after);
    void clear();

    const QVector<ChakraEntry> &entries() const { return m_entries; }
    int currentEntry() const { return m_currentEntry; }
    void setCurrentEntry(int index);
    bool currentEntryData(ChakraEntry &entry) const;

    int hoveredChakra() const { return m_hoveredChakra; }
    void setHoveredChakra(int index) { m_hoveredChakra = index; }

    void setTitle(const QString &title) { m_title = title; }
    void setTitleVisible(bool visible) { m_titleVisible = visible; }
    void setCirclesVisible(bool visible) { m_circlesVisible = visible; }
    bool circlesVisible() const { return m_circlesVisible; }
    void setAlignmentVisible(bool visible) { m_alignmentVisible = visible; }

    bool isSimpleView() const { return m_simpleView; }
    bool isOnlyCenters() const { return m_onlyCenters; }
    void setSimpleView(bool simple);
    void setOnlyCenters(bool onlyCenters);
    void readSettings(const QString &group);
    void writeSettings(const QString &group) const;

    // The chakra of the current entry under (x, y) in the last paint, -1 for
    // none.
    int chakraAt(int x, int y) const;
    void paint(QPainter *painter, const QRect &area, bool darkTheme);
    QPixmap toPixmap(int width, int height, double pixelRatio);
    bool saveToFile(const QString &path, int width, int height);
    void setChakraValues(int k, double value, double asymmetry, double align);

    // Layout of the last paint.
    int step() const { return m_step; }
    int minRadius() const { return m_minRadius; }
    int maxRadius() const { return m_maxRadius; }
    int leftX() const { return m_leftX; }
    int rightX() const { return m_rightX; }
    int centreX() const { return m_centreX; }
    int span() const { return m_span; }
    // Centre and radius of chakra k of entry i in the layout of the last paint.
    QPoint chakraCentre(int entry, int k) const;
    int chakraRadius(int entry, int k) const;
    // Whether the silhouette is cached (it is built by the next paint when not).
    bool hasBodyCache() const { return !m_bodyCache.isNull(); }

private:
    void computeLayout(const QRect &area, QPainter *painter);
    QPixmap buildBody(const QSize &deviceSize, int sex) const;
    void drawBands(QPainter *painter, bool darkTheme);
    void drawDiscs(QPainter *painter, int entryIndex, bool current);
    const QImage &glowImage(int k, int radius, double ratio);

    QPixmap m_bodyCache;
    QSize m_backgroundSize{-1, -1};
    QPixmap m_background;
    QRect m_area;
    QString m_title;
    bool m_titleVisible = false;
    bool m_circlesVisible = false;
    bool m_alignmentVisible = false;
    bool m_onlyCenters = false;
    bool m_simpleView = true;
    QFont m_numberFont;
    QFont m_captionFont;
    int m_step = 0;
    int m_minRadius = 5;
    int m_maxRadius = 0;
    int m_leftX = 0;
    int m_rightX = 0;
    int m_centreX = 0;
    int m_span = 0;
    int m_hoveredChakra = -1;
    int m_currentEntry = -1;
    QVector<ChakraEntry> m_entries;
    std::array<QBrush, 7> m_ballBrushes;
    std::array<QImage, 7> m_glowImages;
    int m_glowWidth = 20;
};
