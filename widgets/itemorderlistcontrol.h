#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>

class QCheckBox;
class QToolButton;

// One row of an ItemOrderList: a check box with text and icon, and the
// buttons that move the row up and down.
class ItemOrderListControl : public QWidget
{
    Q_OBJECT

public:
    ItemOrderListControl(const QString &text, const QIcon &icon, const QString &name, bool checked,
                         QWidget *parent = nullptr);

    int row() const { return m_row; }
    void setRow(int row) { m_row = row; }
    QString name() const { return m_name; }
    QString text() const;
    QIcon icon() const;
    bool isChecked() const;
    void setChecked(bool checked);
    bool isUpVisible() const;
    void setUpVisible(bool visible);
    bool isDownVisible() const;
    void setDownVisible(bool visible);

    QCheckBox *checkBox() const { return m_checkBox; }
    QToolButton *upButton() const { return m_upButton; }
    QToolButton *downButton() const { return m_downButton; }

signals:
    void clicked(bool checked);
    void moved(int fromRow, int toRow);

private:
    int m_row = 0;
    QString m_name;
    QCheckBox *m_checkBox = nullptr;
    QToolButton *m_upButton = nullptr;
    QToolButton *m_downButton = nullptr;
};
