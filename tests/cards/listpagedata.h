#pragma once

#include "tests/cloud/listmodelfixture.h"

#include "cloud/items/labelitem.h"
#include "cloud/userdata.h"
#include "document/experimenttypes.h"

#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QWidget>

#include <functional>

// Cards, experiments and labels as the cloud stand-in serves them to the
// card page and the experiment list pages.
namespace ListPageData {

using Answer = CloudStandIn::Answer;

inline QJsonObject card(int id, const QString &name, int label = 0)
{
    return QJsonObject{{"id", id},       {"name", name},  {"sex", 0}, {"birthday", "1975-06-07"},
                       {"comments", ""}, {"label", label}};
}

inline Answer cardPage(const QJsonArray &cards, int total = -1,
                       const QString &alphabet = QStringLiteral("ABC"))
{
    return Answer(QJsonObject{{"errorcode", 0},
                              {"total", total < 0 ? cards.size() : total},
                              {"cardslist", cards},
                              {"alphabet", alphabet}});
}

// An experiment row of any of the three lists (the card data and the sender
// are read by the last and received lists only).
inline QJsonObject experiment(int id, int label = 0, const QString &name = QStringLiteral("Berta"),
                              const QString &from = QStringLiteral("carl"))
{
    return QJsonObject{{"id", id},
                       {"exptype", int(ExperimentTypes::FULL_SCAN)},
                       {"dt", 1600000000 + id * 3600},
                       {"length", 90},
                       {"comments", QStringLiteral("note %1").arg(id)},
                       {"expdata", ""},
                       {"label", label},
                       {"cardid", 7},
                       {"name", name},
                       {"sex", 1},
                       {"birthday", "1981-02-03"},
                       {"fromlogin", from}};
}

inline Answer expPage(const QJsonArray &list, int total = -1)
{
    return Answer(QJsonObject{
            {"errorcode", 0}, {"total", total < 0 ? list.size() : total}, {"explist", list}});
}

inline QJsonArray expRows(const QVector<int> &ids)
{
    QJsonArray rows;
    for (int id : ids)
        rows.append(experiment(id));
    return rows;
}

inline QJsonObject label(int id, const QString &name, const QColor &color)
{
    return QJsonObject{{"id", id}, {"name", name}, {"color", LabelItem::colorToNumber(color)}};
}

inline Answer labelPage(const QJsonArray &labels)
{
    return Answer(QJsonObject{{"errorcode", 0}, {"total", labels.size()}, {"labellist", labels}});
}

// A document the experiment download cache takes as valid.
inline QByteArray validDocument(int id)
{
    return "<velmora version=\"3\" id=\"" + QByteArray::number(id)
           + "\">\n<data></data>\n</velmora>\n";
}

inline void setEditRight(bool granted)
{
    UserData::instance()->loadFunctions(QJsonObject{
            {"functions", QJsonObject{{"database", QJsonObject{{"can_edit", granted ? 1 : 0}}}}}});
}

// Runs the event loop until the condition holds; false after the time-out.
inline bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 15000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Saves a picture of the widget when VELMORA_SHOT_DIR names a folder.
inline void saveShot(QWidget *widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!dir.isEmpty())
        widget->grab().toImage().save(QStringLiteral("%1/%2.png").arg(dir, name));
}

} // namespace ListPageData

#include <QApplication>
#include <QDataStream>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

namespace ListPageData {

// Hands the next popup menu to act once it is shown, then closes it.
inline void whenMenuShown(const std::function<void(QMenu *)> &act)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(menu);
        menu->close();
    });
    timer->start();
}

// What a cut puts on the clipboard: the ids under the list models' type.
inline QMimeData *cutData(const QVector<int> &ids)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (int id : ids)
        stream << qint32(id);
    auto *data = new QMimeData;
    data->setData(QStringLiteral("application/jsondata.list"), bytes);
    return data;
}

} // namespace ListPageData
