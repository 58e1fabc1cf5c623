/*
 * Shows the reader's model as a clickable list and passes the user's actions back to the reader.
 * The window keeps no read state of its own: clicks and the "Read all" button call the reader,
 * whose newItemsChanged signal then updates the button. An overlay covers the list while the
 * download runs.
 */
#include "cloud/feedwindow.h"
#include "ui_feedwindow.h"

#include "app/windowhelpers.h"
#include "cloud/feedmodel.h"
#include "cloud/feedreader.h"
#include "cloud/newsfeeddelegate.h"
#include "widgets/overlaywidget.h"

#include <QDesktopServices>
#include <QIcon>
#include <QPainter>
#include <QUrl>

FeedWindow::FeedWindow(FeedReader *reader, QWidget *parent)
    : QWidget(parent, Qt::Popup)
    , ui(new Ui::FeedWindow)
    , m_reader(reader)
{
    ui->setupUi(this);
    ui->FeedList->viewport()->setCursor(Qt::PointingHandCursor);
    ui->FeedList->setItemDelegate(new NewsFeedDelegate(this));
    ui->FeedList->setModel(m_reader->model());

    m_overlay = new OverlayWidget(this);
    m_overlay->setAlpha(128);
    m_overlay->setBgColor(QColor(0xFF, 0xFF, 0xFF));
    m_overlay->setIcon(QIcon(QStringLiteral(":/images/icons/cloud-download.svg")));
    m_overlay->setVisible(m_reader->loading());

    updateReadAllButton();

    // Hiding is enough, since the reader's loading flag starts true and only ever turns false.
    connect(m_reader, &FeedReader::loadingChanged, m_overlay, &QWidget::hide);
    connect(m_reader, &FeedReader::newItemsChanged, this, &FeedWindow::updateReadAllButton);
    connect(ui->ReadAllButton, &QToolButton::clicked, this, [this]() {
        m_reader->markAllRead();
        close();
    });
    connect(ui->CloseButton, &QToolButton::clicked, this, &QWidget::close);
}

FeedWindow::~FeedWindow()
{
    delete ui;
}

bool FeedWindow::isOpenableLink(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void FeedWindow::updateReadAllButton()
{
    ui->ReadAllButton->setVisible(m_reader->newItems());
}

void FeedWindow::on_FeedList_clicked(const QModelIndex &index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return;
    // The item counts as read even when its link turns out not to be openable.
    m_reader->markRead(index.row());
    // The feed is outside input: only web links go to the browser.
    const QUrl url(m_reader->model()->item(index.row()).link, QUrl::TolerantMode);
    if (isOpenableLink(url))
        QDesktopServices::openUrl(url);
}

void FeedWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    drawWidgetFrame(&painter, this);
}
