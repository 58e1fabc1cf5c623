#pragma once

#include <QModelIndex>
#include <QWidget>

class FeedReader;
class OverlayWidget;

namespace Ui {
class FeedWindow;
}

// The pop-up list of the news feed's items: a header with "Read all" and a close
// button, and the items as cards. A click marks an item read and opens its link in
// the system browser. Closing hides the window; it is shown again by its owner.
class FeedWindow : public QWidget
{
    Q_OBJECT
public:
    FeedWindow(FeedReader *reader, QWidget *parent);
    ~FeedWindow() override;

    // Whether a feed link may be handed to the system browser: http and https only.
    static bool isOpenableLink(const QUrl &url);

private slots:
    void on_FeedList_clicked(const QModelIndex &index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateReadAllButton();

    Ui::FeedWindow *ui = nullptr;
    FeedReader *m_reader = nullptr;
    OverlayWidget *m_overlay = nullptr;
};
