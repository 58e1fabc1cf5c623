/*
 * Puts a DateComboWidget into a pop-up and reports the choice as three numbers. Apply and reset
 * both hide the pop-up before they emit applyFilter, so a listener gets onHide first and the new
 * filter after it.
 */
#include "cards/datefilterpopup.h"

#include "app/windowhelpers.h"
#include "cards/datecombowidget.h"
#include "ui_datefilterpopup.h"

#include <QPainter>

DatefilterPopup::DatefilterPopup(QWidget *parent)
    : QWidget(parent, Qt::Popup)
    , ui(new Ui::DatefilterPopup)
{
    ui->setupUi(this);
    m_dateWidget = new DateComboWidget(2012, this);
    m_dateWidget->setDate(QDate());
    m_dateWidget->setExpanding();
    ui->verticalLayout->insertWidget(0, m_dateWidget);
}

DatefilterPopup::~DatefilterPopup()
{
    delete ui;
}

void DatefilterPopup::setDate(const QDate &date)
{
    m_dateWidget->setDate(date);
}

void DatefilterPopup::setShowEmpty(bool show)
{
    m_dateWidget->setShowEmpty(show);
}

void DatefilterPopup::setClearVisible(bool visible)
{
    ui->ResetButton->setVisible(visible);
}

void DatefilterPopup::on_ApplyButton_clicked()
{
    hide();
    int y = 0;
    int m = 0;
    int d = 0;
    // An incomplete choice is passed on as it is, so a year alone is a usable filter.
    m_dateWidget->getYMD(y, m, d);
    emit applyFilter(y, m, d);
}

void DatefilterPopup::on_ResetButton_clicked()
{
    hide();
    m_dateWidget->setDate(QDate());
    emit applyFilter(0, 0, 0);
}

void DatefilterPopup::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    drawWidgetFrame(&painter, this);
}

void DatefilterPopup::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Also sent when a click outside closes the pop-up; no applyFilter follows then.
    emit onHide();
}
