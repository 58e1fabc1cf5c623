#pragma once

#include "scan/fingertype.h"

#include <QPixmap>
#include <QWidget>

class AuraWidgetPrivate;
class DataFile;
class FingerParam;
class FingerParams;
class FingerPanel;
class LegendWidget;
class LensWidget;
class QLabel;
struct AuraProjection;

// The energy-field picture: three projections of the glow field per
// document, one document current. The mouse selects the sector under it, a
// left click reports it, and the right button opens the lens or switches
// between field images and outlines.
class AuraWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AuraWidget(QWidget *parent = nullptr);
    ~AuraWidget() override;

    // details receives the details panel made when withDetails is set, else
    // null.
    static AuraWidget *createWithLegend(QWidget *parent, bool withLegend, bool withDetails,
                                        class AuraDetailsWidget **details);

    bool setAuraData(DataFile *document, const QString &title, bool after);
    // The last entry's totals from the finger sectors; the front energy
    // replaced by frontValue when that is not negative.
    void setSectorValues(FingerParams *fingers, double frontValue);
    void clear();
    void refreshLegend();

    int selectedIndex() const;
    int viewCount() const;
    // Null outside the entries or projections.
    AuraProjection *projectionData(int entry, int projection);
    int auraPalette() const;
    bool paletteSupported() const;
    bool showFieldImages() const;

    void setAuraPalette(int palette);
    void setShowFieldImages(bool on);
    void setShowEnergyValues(bool on);
    // Whether the sector borders are drawn in the three projections.
    void setProjectionFlag(bool on);
    bool projectionFlag() const;
    void setDataSetVisible(int entry, bool visible);
    // The legend and contour colour of an entry; ignored outside the
    // entries.
    void setDataSetColor(int entry, const QColor &colour);
    void showAllDataSets();
    void hideAllDataSets();
    void setLensEnabled(bool on) { m_lensEnabled = on; }
    bool isLensEnabled() const { return m_lensEnabled; }
    bool isLensActive() const { return m_lensActive; }
    void setHoverSelection(bool on) { m_hoverSelection = on; }
    LensWidget *lens() const { return m_lens; }

    // darkPage: for a panel on the dark page, without the white around the
    // glow of the palette pictures.
    QPixmap renderImage(int entry, int projection, bool current, bool fieldImages, bool several,
                        double scale, int palette, bool darkPage = false);
    LegendWidget *legendWidget() const { return m_legend; }
    void setLegendWidget(LegendWidget *legend);
    // 1800 x 900 for a negative size.
    QPixmap renderPixmap(int width, int height, bool captions, double scale, bool withLegend,
                         bool wrap, int palette);
    bool saveImage(const QString &fileName, int width, int height, bool captions, bool wrap,
                   int palette);

    AuraWidgetPrivate *aura() const { return m_d; }

signals:
    void currentSelectionChanged(FingerType::Type finger, int sector);
    void clickedOnSector(FingerType::Type finger, int sector);

public slots:
    void currentLegendRowChanged(int currentrow);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void clearHover();

    LegendWidget *m_legend = nullptr;
    bool m_lensEnabled = false;
    bool m_lensActive = false;
    bool m_hoverSelection = true;
    int m_lensZoom = 3;
    LensWidget *m_lens;
    AuraWidgetPrivate *m_d;
};

// The panel "Energy View Details" under the energy field: the finger picture
// of the hovered sector with the sector marked, and the sector's area,
// energy and average glow intensity.
class AuraDetailsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AuraDetailsWidget(QWidget *parent = nullptr);

    void clear();
    void showSector(const FingerParam *finger, int sector);

    FingerPanel *fingerPanel() const { return m_panel; }
    QLabel *headlineLabel() const { return m_headline; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *areaLabel() const { return m_area; }
    QLabel *energyLabel() const { return m_energy; }
    QLabel *intensityLabel() const { return m_intensity; }

private:
    QLabel *m_headline;
    QLabel *m_title;
    QLabel *m_area;
    QLabel *m_energy;
    QLabel *m_intensity;
    FingerPanel *m_panel;
};
