/*
 * Declares the widget that displays one finger picture with optional layers over it, such as
 * sectors, contours and an ellipse. A caller supplies the finger, an image with its 256 histogram
 * counters, an ellipse and the sectors, while the display switches are Qt properties, each with
 * its own change signal. Sectors are held in two lists, with m_statSectorsMode beside them as the
 * mode flag. User clicks leave the panel as signals that carry the finger value. The grid widget
 * creates its panels through createWithStatus and later reads them through finger(), isNull() and
 * renderPixmap().
 */
#pragma once

#include "scan/fingertype.h"
#include "scan/scanner.h"

#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QVector>

#include <vector>

// Forward declarations are enough because the header names these types only in pointers,
// references and declared return values. Code that uses their members has to include the full
// headers itself.
class Ellipse;
class FingerParam;
class GlowSectorList;
class OverlayWidget;
class QToolButton;
struct GlowContourPoint;

// Which variant of a finger picture is shown: 0 the grey picture, 1 the energy
// palette, 2 the contrast palette. Other values are kept as set.
using ImagePaletteOptions = int;
constexpr ImagePaletteOptions GREY_IMAGE = 0;
constexpr ImagePaletteOptions ENERGY_PALETTE = 1;
constexpr ImagePaletteOptions CONTRAST_PALETTE = 2;

// One angular sector of a finger picture (radians).
struct PanelSector
{
    double startAngle = 0.0;
    double endAngle = 0.0;
    QString name;
};

// Shows one finger picture with its palette variants, ellipse, sectors,
// contours, check state, edit/remove buttons and transfer indicator.
class FingerPanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(FingerType::Type finger READ finger WRITE setFinger NOTIFY fingerChanged)
    Q_PROPERTY(QString noImageText READ noImageText WRITE setNoImageText NOTIFY noImageTextChanged)
    Q_PROPERTY(QString noImageFile READ noImageFile WRITE setNoImageFile NOTIFY noImageFileChanged)
    Q_PROPERTY(QString overrideFingerName READ overrideFingerName WRITE setOverrideFingerName NOTIFY
                       overrideFingerNameChanged)
    Q_PROPERTY(Scanner::FingerCheckState panelState READ panelState WRITE setPanelState NOTIFY
                       panelStateChanged)
    Q_PROPERTY(bool showSectors READ showSectors WRITE setShowSectors NOTIFY showSectorsChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool showContours READ showContours WRITE setShowContours NOTIFY showContoursChanged)
    Q_PROPERTY(bool showEllipse READ showEllipse WRITE setShowEllipse NOTIFY showEllipseChanged)
    Q_PROPERTY(bool showCenter READ showCenter WRITE setShowCenter NOTIFY showCenterChanged)
    Q_PROPERTY(QPoint imageCenter READ imageCenter WRITE setImageCenter NOTIFY imageCenterChanged)
    Q_PROPERTY(bool showFingerName READ showFingerName WRITE setShowFingerName NOTIFY
                       showFingerNameChanged)
    Q_PROPERTY(int showImagePalette READ showImagePalette WRITE setShowImagePalette NOTIFY
                       showImagePaletteChanged)
    Q_PROPERTY(quint8 noiseLevel READ noiseLevel WRITE setNoiseLevel NOTIFY noiseLevelChanged)

public:
    explicit FingerPanel(QWidget *parent = nullptr);
    ~FingerPanel() override;

    // A panel for the finger with the status icons and the no-image picture;
    // the slots (SLOT() signatures, each may be null) are connected when the
    // receiver is given, and the edit/remove buttons shown for their slots.
    static FingerPanel *createWithStatus(QWidget *parent, FingerType::Type finger,
                                         QObject *receiver, const char *clickedSlot,
                                         const char *editSlot, const char *removeSlot);
    // "R1" .. "R5", "L1" .. "L5"; empty for any other value.
    static QString pictureCode(int finger);

    // The grid looks up the parameters of a panel by this value. It need not be unique: a
    // one-finger series gives the same finger to all its panels.
    FingerType::Type finger() const { return m_finger; }
    void setFinger(FingerType::Type finger);
    QString noImageText() const { return m_noImageText; }
    void setNoImageText(const QString &text);
    QString noImageFile() const { return m_noImageFile; }
    void setNoImageFile(const QString &file);
    QString overrideFingerName() const { return m_overrideFingerName; }
    void setOverrideFingerName(const QString &name);
    Scanner::FingerCheckState panelState() const { return m_panelState; }
    void setPanelState(Scanner::FingerCheckState state);
    bool showSectors() const { return m_showSectors; }
    void setShowSectors(bool show);
    bool active() const { return m_active; }
    // Concerns this panel alone. That only one panel is active at a time is a rule of the grid,
    // whose setActivePanel switches the others off first.
    void setActive(bool active);
    bool showContours() const { return m_showContours; }
    void setShowContours(bool show);
    bool showEllipse() const { return m_showEllipse; }
    void setShowEllipse(bool show);
    bool showCenter() const { return m_showCenter; }
    void setShowCenter(bool show);
    QPoint imageCenter() const { return m_imageCenter; }
    void setImageCenter(const QPoint &center);
    bool showFingerName() const { return m_showFingerName; }
    void setShowFingerName(bool show);
    ImagePaletteOptions showImagePalette() const { return m_showImagePalette; }
    // The type is an alias of int, so the compiler accepts any integer here and not just the three
    // constants. The property above is declared as int for the same type.
    void setShowImagePalette(ImagePaletteOptions palette);
    quint8 noiseLevel() const { return m_noiseLevel; }
    void setNoiseLevel(quint8 level);

    void setCompactFonts(bool compact);
    void setWarningIcon(const QIcon &icon);
    void setOkIcon(const QIcon &icon);

    // Picture.
    void setImage(const QImage &image, const int *histogram, bool stripes, bool repaint);
    void clearImage(const QString &text);
    // Looks at m_image alone, not at the variant pictures. The grid counts as complete when this
    // is false for each of its panels.
    bool isNull() const { return m_image.isNull(); }
    // QImage shares its pixels until one side writes, so the returned copy is cheap and a later
    // change to it does not reach the panel.
    QImage image() const { return m_image; }
    QVector<QRgb> colorTable() const;
    // Points at the 256 counters inside the panel, so the pointer is valid only as long as the
    // panel lives. A caller that needs the counts longer has to copy them.
    const int *histogram() const { return m_histogram; }
    void setFingerParam(const FingerParam *param);
    void copyFrom(const FingerPanel *other);

    // Geometry.
    void setEllipse(const Ellipse &ellipse);
    // Hands out the panel's own object, writable even through a const panel. A change made through
    // this pointer bypasses setEllipse.
    Ellipse *ellipse() const { return m_ellipse; }
    void setSectors(const GlowSectorList &sectors, bool statistic);
    QVector<PanelSector> sectors() const;
    GlowSectorList glowSectors() const;
    void setStatSectorsMode(bool statistic);
    bool statSectorsMode() const { return m_statSectorsMode; }
    void setContours(const std::vector<GlowContourPoint> &samples);
    QVector<QPoint> innerContour() const { return m_innerContour; }
    QVector<QPoint> outerContour() const { return m_outerContour; }

    // Selected sectors (positions in the current sector list).
    void setSelectedSectors(const QVector<int> &selection);
    // Refers to the member itself, so a loop that adds or removes selected sectors should walk
    // over a copy.
    const QVector<int> &selectedSectors() const { return m_selectedSectors; }
    void addSelectedSector(int position);
    void removeSelectedSector(int position);

    // Buttons and indicator.
    void setEditButtonVisible(bool visible);
    void setRemoveButtonVisible(bool visible);
    void setTransferIndicator(bool visible, bool download);
    QToolButton *editButton() const { return m_editButton; }
    QToolButton *removeButton() const { return m_removeButton; }
    OverlayWidget *transferIndicator() const { return m_indicator; }

    void saveSettings(const QString &group) const;
    void loadSettings(const QString &group);

    // Painting and output.
    void drawFinger(QPainter *painter, const QRect &rect, bool dark);
    // Not const, so a const panel cannot be rendered. The grid tests the result for null and puts
    // a white picture in its place.
    QPixmap renderPixmap(bool withSectorNames);
    void saveImage(const QString &fileName, bool withSectorNames);

public slots:
    void editClicked();
    void removeClicked();

signals:
    void fingerChanged();
    void noImageTextChanged();
    void noImageFileChanged();
    void overrideFingerNameChanged();
    void panelStateChanged();
    void showSectorsChanged();
    void activeChanged();
    void showContoursChanged();
    void showEllipseChanged();
    void showCenterChanged();
    void imageCenterChanged();
    void showFingerNameChanged();
    void showImagePaletteChanged();
    void noiseLevelChanged();
    // The argument does not tell two panels with the same finger apart; a receiver that has to
    // know the panel needs the sender.
    void clicked(FingerType::Type finger);
    void rightClicked(FingerType::Type finger);
    void editButtonClicked(FingerType::Type finger);
    void removeButtonClicked(FingerType::Type finger);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void placeButtons();
    void drawSectorMask(QPainter *painter, const QTransform &transform, bool dark);
    // Returns a reference to avoid a copy, so the result must not be held across a change of the
    // sector lists.
    const QVector<PanelSector> &currentSectors() const;
    void centerFromImage();

    // The grid also gives this value to panels set up for offline images, until the loaded entry
    // supplies its own finger.
    FingerType::Type m_finger = FingerType::FINGER_1R;
    QString m_noImageText;
    QString m_noImageFile;
    QString m_overrideFingerName;
    Scanner::FingerCheckState m_panelState = Scanner::NO_STATE;
    bool m_showSectors = true;
    bool m_active = false;
    bool m_showContours = false;
    bool m_showEllipse = false;
    bool m_showCenter = false;
    QPoint m_imageCenter;
    bool m_showFingerName = true;
    // A new panel starts with the contrast palette, not with the grey picture.
    ImagePaletteOptions m_showImagePalette = CONTRAST_PALETTE;
    quint8 m_noiseLevel = 255;

    QImage m_image;
    // Kept beside m_image as separate pictures; image() and isNull() do not consult them.
    QImage m_energyImage;
    QImage m_contrastImage;
    QImage m_darkImage;
    // Indexed by grey level, 0 to 255. It is zeroed at the start, so histogram() can be read
    // before a picture is set.
    int m_histogram[256] = {};
    // Has no default value here, and neither have the two button pointers and the indicator below.
    // The constructor must set all four before their getters are used.
    Ellipse *m_ellipse;
    QVector<PanelSector> m_sectors;
    QVector<PanelSector> m_statSectors;
    bool m_statSectorsMode = false;
    // These are list positions, not sector identities: position 2 can mean another sector once the
    // other sector list is in use.
    QVector<int> m_selectedSectors;
    QVector<QPoint> m_innerContour;
    QVector<QPoint> m_outerContour;
    QFont m_sectorFont;
    QFont m_captionFont;
    QIcon m_warningIcon;
    QIcon m_okIcon;
    QSize m_iconSize = QSize(24, 24);
    QToolButton *m_editButton;
    QToolButton *m_removeButton;
    OverlayWidget *m_indicator;
};
