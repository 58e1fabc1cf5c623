#pragma once

#include "scan/fingertype.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QVector>

#include <array>

class DataFile;
class FingerParams;
class QPainter;

// One sector mark of a projection: the finger sector that the angle range
// [startAngle, endAngle) of the ellipse shows (radians of the ellipse's
// parametric angle, wrapping through 0 when start > end).
struct AuraSectorMark
{
    FingerType::Type finger = FingerType::FINGER_1R;
    double startAngle = 0.0;
    double endAngle = 0.0;
    int sector = -1;
    QString name;
};

// One projection (left, front or right) of an entry: its pictures, its
// ellipse and sectors, and the caches of the last paint.
struct AuraProjection
{
    QPixmap cachedImage;
    int cachedDisplayMode = 1;
    // Whether the cached image was made for the dark page (its white
    // background left out).
    bool cachedForDarkPage = false;
    QPixmap cachedSilhouette;
    QSize silhouetteSize{-1, -1};
    QTransform transform;
    // The document's pictures, and those of them painted so far as pixmaps
    // (plain, palette, new palette): a paint shows one of the three.
    QImage plainImage;
    QImage paletteImage;
    QImage newPaletteImage;
    std::array<QPixmap, 3> pixmaps;
    QString silhouettePath;
    QVector<QPoint> contour;
    double centreX = 0.0;
    double centreY = 0.0;
    double halfAxisA = 0.0;
    double halfAxisB = 0.0;
    double theta = 0.0;
    int ellipseWidth = 0;
    QVector<AuraSectorMark> sectors;
    int selectedSector = -1;
    int area = 0;
    int intensity = 0;
    double value = 0.0;
    double symmetry = 0.0;
};

// One experiment document of the picture.
struct AuraEntry
{
    std::array<AuraProjection, 3> projections;
    bool visible = true;
    QColor colour;
    QString name;
    QString comments;
    int selectedProjection = 1;
};

// The painter of the energy-field picture: the three projections of every
// added document side by side, the hovered sector, captions and energy values.
// Serves the widget and the off-screen pictures alike; setters only store.
class AuraWidgetPrivate
{
    Q_DECLARE_TR_FUNCTIONS(AuraWidgetPrivate)

public:
    AuraWidgetPrivate();

    bool addExperiment(const DataFile *file, const QString &name, bool after);
    void clear();

    const QVector<AuraEntry> &entries() const { return m_entries; }
    int entryCount() const { return m_entries.size(); }
    void setCurrentEntry(int index) { m_currentEntry = index; }
    int currentEntry() const { return m_currentEntry; }
    // Null when entry or index is out of range.
    AuraProjection *projection(int entry, int index);

    int displayMode() const { return m_displayMode; }
    void setDisplayMode(int mode) { m_displayMode = mode; }
    bool paletteSupported() const { return m_paletteSupported; }
    bool imagesVisible() const { return m_imagesVisible; }
    void setImagesVisible(bool visible) { m_imagesVisible = visible; }
    bool valuesVisible() const { return m_valuesVisible; }
    void setValuesVisible(bool visible) { m_valuesVisible = visible; }
    // The borders of the sectors in the ring around the current entry's
    // ellipses (off by default).
    bool sectorLinesVisible() const { return m_sectorLinesVisible; }
    void setSectorLinesVisible(bool visible) { m_sectorLinesVisible = visible; }
    QSize referenceSize() const { return m_referenceSize; }
    // Left, front and right column of the last paint.
    QRect column(int index) const;

    void setEntryVisible(int entry, bool visible);
    // Ignored outside the entries.
    void setEntryColour(int entry, const QColor &colour);
    void showAllEntries();
    void hideAllEntries();

    bool currentSelection(FingerType::Type &finger, int &sector) const;
    bool sectorAt(const QPoint &pos, FingerType::Type &finger, int &sector);
    bool clearSelection();
    void setSectorValues(const FingerParams *fingers, double frontValue);

    void paint(QPainter *painter, const QRect &area, bool darkTheme, bool showCaptions,
               int displayMode);
    QPixmap toPixmap(int width, int height, bool showCaptions, double pixelRatio, int displayMode);
    bool saveToFile(const QString &path, int width, int height, bool showCaptions, int displayMode);
    QPixmap renderProjection(int entry, int index, bool current, bool images, bool contours,
                             double pixelRatio, int displayMode, bool darkPage = false);

private:
    int validEntry() const;
    void computeColumns(const QRect &area, bool showCaptions);
    void paintEntry(QPainter *painter, int entryIndex, const QRect &area, bool current,
                    bool showCaptions, bool lightText, int displayMode);
    void drawProjection(QPainter *painter, AuraEntry &entry, int index, const QRect &column,
                        bool current, bool images, bool several, int displayMode);
    void drawHighlight(QPainter *painter, const AuraProjection &projection,
                       const QRect &column) const;
    void drawSectorLines(QPainter *painter, const AuraProjection &projection) const;

    QVector<AuraEntry> m_entries;
    QSize m_referenceSize{-1, -1};
    QFont m_captionFont;
    QFont m_valueFont;
    int m_currentEntry = -1;
    bool m_imagesVisible = true;
    bool m_valuesVisible = true;
    bool m_sectorLinesVisible = false;
    std::array<QRect, 3> m_columns;
    int m_displayMode = 1;
    // The last paint was for the dark page.
    bool m_darkPage = false;
    bool m_paletteSupported = false;
};
