#pragma once

#include <QColor>
#include <QIcon>
#include <QLabel>

// Sets the WindowText colour of every colour group of the widget's palette.
void setLabelTextColor(QWidget *widget, const QColor &color);

// A word-wrapped label for hints and messages in forms: information, alert,
// error (each with its icon and colours) or plain, on its own background with
// an optional rounded border.
class InformationLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool showBorder READ showBorder WRITE setShowBorder NOTIFY showBorderChanged)

public:
    enum Kind { Information = 0, Alert = 1, Error = 2, Plain = 3 };

    explicit InformationLabel(QWidget *parent = nullptr);

    bool showBorder() const { return m_showBorder; }
    void setShowBorder(bool show);

    int type() const { return m_kind; }
    void setType(int kind);
    int labelMargin() const { return m_margin; }
    void setMargin(int margin);
    // A transparent border takes the background colour. Only the plain kind
    // shows colours of its own; the other kinds keep their fixed colours.
    void setColors(const QColor &background, const QColor &border);
    QColor backgroundColor() const { return m_background; }
    QColor borderColor() const { return m_border; }

signals:
    void showBorderChanged();

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_showBorder = true;
    int m_kind = Information;
    QIcon m_informationIcon;
    QIcon m_alertIcon;
    QIcon m_errorIcon;
    int m_margin = 4;
    QColor m_background;
    QColor m_border;
};
