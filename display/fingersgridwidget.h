/*
 * Declares a widget that keeps finger panels both in a grid layout and in a vector, and stores
 * their pictures in an image set. The setup methods take one receiver and three slot names, which
 * they pass on for the panels' click, edit and remove actions. A panel can be addressed by its
 * place in the vector or by its "pindex" number; callers should not mix the two, since the number
 * is the one that leads to the panel's image.
 */
#pragma once

#include "scan/fingertype.h"

#include <QPixmap>
#include <QVector>
#include <QWidget>

class DataFile;
class Ellipse;
class FingerPanel;
class QGridLayout;
class QScrollArea;
class ScanImageSet;

// Finger panels in a grid: the ten fingers of a full scan, the two ring
// fingers of a stress test or a row of one-finger images. Each panel carries
// the property "pindex", its number in the grid and the key of its image in
// the grid's image set.
class FingersGridWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FingersGridWidget(QWidget *parent = nullptr);
    ~FingersGridWidget() override;

    // The slots travel as strings, so a wrong name or signature shows up only when the connection
    // is made at run time, not when compiling.
    void setupPanels(int columns, const QVector<FingerType::Type> &fingers, QObject *receiver,
                     const char *clickedSlot, const char *editSlot, const char *removeSlot);
    void setupAllFingers(QObject *receiver, const char *clickedSlot, const char *editSlot,
                         const char *removeSlot);
    void setupRingFingers(QObject *receiver, const char *clickedSlot, const char *editSlot,
                          const char *removeSlot);
    void setupOfflineImages(const QString &data, QObject *receiver, const char *clickedSlot,
                            const char *editSlot, const char *removeSlot);
    bool setupOneFingerSeries(DataFile *file, QObject *receiver, const char *clickedSlot,
                              const char *editSlot, const char *removeSlot);
    void clear();

    FingerPanel *createPanel(FingerType::Type finger, QObject *receiver, const char *clickedSlot,
                             const char *editSlot, const char *removeSlot);
    FingerPanel *addPanelInColumn(int column, FingerType::Type finger, QObject *receiver,
                                  const char *clickedSlot, const char *editSlot,
                                  const char *removeSlot);
    FingerPanel *addPanelInRow(int row, FingerType::Type finger, QObject *receiver,
                               const char *clickedSlot, const char *editSlot,
                               const char *removeSlot);
    void removePanel(FingerPanel *panel);

    FingerPanel *panel(int position) const;
    // Returns a copy of the vector: a loop over it is not disturbed by panels added or removed
    // meanwhile, but the copy does not follow those changes and its pointers do not own the
    // panels.
    QVector<FingerPanel *> panels() const { return m_panels; }
    int panelCount() const { return m_panels.size(); }
    QGridLayout *gridLayout() const { return m_layout; }
    QScrollArea *scrollArea() const { return m_scrollArea; }
    static int panelIndex(const FingerPanel *panel);
    int maxPanelIndex() const;
    FingerPanel *panelByIndex(int number) const;
    bool isComplete() const;

    void setActivePanel(int position);
    // A literal 0 selects the overload with a position, while nullptr selects this one.
    void setActivePanel(FingerPanel *panel);
    void setEditButtonsVisible(bool visible);
    void setRemoveButtonsVisible(bool visible);
    void setShowFingerNames(bool show);
    void clearImages();

    bool loadFingerParams(DataFile *file, bool after);
    bool loadOfflineImages(const QString &data, bool first);

    void setKeepImages(bool keep);
    bool keepImages() const { return m_keepImages; }
    // Store the picture in the grid's image set (ScanImageSet::addImage):
    // false, with the set unchanged, when its file cannot be written whole.
    bool addImage(int number, int finger, const Ellipse *ellipse, const QImage &image,
                  const QString &text);
    bool addImage(FingerPanel *panel, int finger, const Ellipse *ellipse, const QImage &image,
                  const QString &text);
    bool setPanelImage(FingerPanel *panel, int finger, const Ellipse *ellipse, const QImage &image);
    QString offlineDataString() const;
    ScanImageSet *imageSet() const { return m_images; }

    QScrollArea *createScrollArea();
    void updatePanelSizes();

    QPixmap renderGrid(bool legendOnFirstOnly);
    bool saveAsPng(const QString &fileName, bool legendOnFirstOnly);

private:
    void scrollToEnd(bool vertical);

    QGridLayout *m_layout;
    QVector<FingerPanel *> m_panels;
    // Null until a scroll area is assigned, so users of scrollArea() have to allow for null.
    QScrollArea *m_scrollArea = nullptr;
    int m_columnWidth = -1;
    bool m_keepImages = false;
    ScanImageSet *m_images;
};
