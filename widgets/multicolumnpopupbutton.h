#pragma once

#include <QStringList>
#include <QToolButton>

class MultiColumnPopup;

// A tool button that shows the chosen text value and opens a MultiColumnPopup
// with all values below itself.
class MultiColumnPopupButton : public QToolButton
{
    Q_OBJECT

public:
    explicit MultiColumnPopupButton(QWidget *parent = nullptr);

    void setValues(const QStringList &values);
    void setCurrentIndex(int index);
    void setCurrentValue(const QString &value);
    void setColumnCount(int count);
    void setEmptyText(const QString &text);
    void setShowEmpty(bool show);
    int currentIndex() const;
    MultiColumnPopup *popup() const { return m_popup; }

signals:
    void valueChanged(const QString &value);
    void indexChanged(int index);

public slots:
    void onPopupSelected(const QString &value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    MultiColumnPopup *m_popup = nullptr;
};
