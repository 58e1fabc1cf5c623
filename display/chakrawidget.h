#pragma once

#include <QMetaType>
#include <QPixmap>
#include <QWidget>

class ChakraWidgetPrivate;
class DataFile;
class LegendWidget;

// The chakra picture: a figure with the seven chakras as discs along the
// centre line for one or several documents, one of them current. Reports
// clicks and hovering on a chakra and follows the legend's current row.
class ChakraWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ChakraWidget(QWidget *parent = nullptr);
    ~ChakraWidget() override;

    static ChakraWidget *createWithLegend(QWidget *parent, bool withLegend, bool infoOnClick);

    bool setChakraData(DataFile *document, const QString &title, bool after);
    void clear();
    void refreshLegend();
    int currentEntry() const;

    void setTitle(const QString &title);
    void setShowTitle(bool on);
    void setShowBalanced(bool on);
    void setShowAlignment(bool on);
    void setSimpleView(bool on);
    bool simpleView() const;
    void setOnlyCenters(bool on);
    bool onlyCenters() const;
    // "simpleview" and "onlyCenters" under the group.
    void saveSettings(const QString &group) const;
    void loadSettings(const QString &group);

    // Into a foreign painter, in the light colours.
    void paintTo(QPainter *painter, const QRect &rect);
    LegendWidget *legendWidget() const { return m_legend; }
    void setLegendWidget(LegendWidget *legend);
    // 900 x 650 for a negative size.
    QPixmap renderPixmap(int width, int height, double scale, bool withLegend, bool wrap);
    bool saveImage(const QString &fileName, int width, int height, bool withLegend, bool wrap);

    ChakraWidgetPrivate *chakras() const { return m_d; }

signals:
    void clickOnChakra(int index);
    void mouseOverChakra(ChakraWidget *sender, int index);

public slots:
    void currentLegendRowChanged(int currentrow);
    // A description box of the chakra of the current entry.
    void showChakraInfo(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    LegendWidget *m_legend = nullptr;
    ChakraWidgetPrivate *m_d;
};

Q_DECLARE_METATYPE(ChakraWidget *)
