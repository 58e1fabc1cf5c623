#pragma once

#include <QDialog>
#include <QMarginsF>
#include <QPixmap>
#include <QSizeF>

class QAbstractButton;

namespace Ui {
class PageOptionsDialog;
}

// The page setup of a printable document: page format and size (shown),
// margins, page numbers, and the header and footer pictures. The dialog only
// holds values; its caller fills it before showing it and reads it back after
// OK. Sizes are whole millimetres, with the inches beside them.
class PageOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PageOptionsDialog(QWidget *parent = nullptr);
    ~PageOptionsDialog() override;

    void setPageSize(const QString &name, const QSizeF &sizeMm);

    QMarginsF margins() const;
    void setMargins(const QMarginsF &margins);

    bool showPageNumbers() const;
    void setShowPageNumbers(bool show);
    int pageNumbersAlignment() const;
    void setPageNumbersAlignment(int flags);
    int pageNumbersFontSize() const;
    void setPageNumbersFontSize(int points);

    int headerAlignment() const;
    void setHeaderAlignment(int flags);
    QSizeF headerSize() const;
    void setHeaderSize(const QSizeF &sizeMm);
    QPixmap headerPixmap() const;
    void setHeaderPixmap(const QPixmap &pixmap);
    // Loaded, cleared or restored since the picture was last set.
    bool isHeaderChanged() const { return m_headerChanged; }

    int footerAlignment() const;
    void setFooterAlignment(int flags);
    QSizeF footerSize() const;
    void setFooterSize(const QSizeF &sizeMm);
    QPixmap footerPixmap() const;
    void setFooterPixmap(const QPixmap &pixmap);
    bool isFooterChanged() const { return m_footerChanged; }

private slots:
    void valueChanged(int i);
    void on_HeaderLoadPictureButton_clicked();
    void on_HeaderClearPictureButton_clicked();
    void on_FooterLoadPictureButton_clicked();
    void on_FooterClearPictureButton_clicked();
    void on_buttonBox_clicked(QAbstractButton *button);

private:
    bool loadPicture(bool footer);

    Ui::PageOptionsDialog *ui;
    bool m_headerChanged = false;
    bool m_footerChanged = false;
    bool m_adjusting = false;
};
