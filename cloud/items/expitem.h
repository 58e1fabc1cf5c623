#pragma once

#include "cloud/items/baseitem.h"
#include "document/experimenttypes.h"

#include <QString>

// An experiment of a client's experiment list. Its JSON output is the update
// object that an edit request sends: "expid", "comments" and "expdata" only.
class ExpItem : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(ExperimentTypes::Type exptype READ exptype WRITE setExptype NOTIFY exptypeChanged)
    Q_PROPERTY(int dt READ dt WRITE setDt NOTIFY dtChanged)
    Q_PROPERTY(int length READ length WRITE setLength NOTIFY lengthChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY commentsChanged)
    Q_PROPERTY(QString expdata READ expdata WRITE setExpdata NOTIFY expdataChanged)
    Q_PROPERTY(int label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(bool downloading READ downloading WRITE setDownloading NOTIFY downloadingChanged)
    Q_PROPERTY(int downloadprogress READ downloadprogress WRITE setDownloadprogress NOTIFY
                       downloadprogressChanged)

public:
    explicit ExpItem(QObject *parent = nullptr);

    ExperimentTypes::Type exptype() const { return m_exptype; }
    void setExptype(ExperimentTypes::Type value);
    // Creation time, seconds since 1970-01-01 00:00 UTC.
    int dt() const { return m_dt; }
    void setDt(int value);
    // Duration of the scan in seconds.
    int length() const { return m_length; }
    void setLength(int value);
    QString comments() const { return m_comments; }
    void setComments(const QString &value);
    QString expdata() const { return m_expdata; }
    void setExpdata(const QString &value);
    int label() const { return m_label; }
    void setLabel(int value);
    // Client state of the experiment file's download.
    bool downloading() const { return m_downloading; }
    void setDownloading(bool value);
    int downloadprogress() const { return m_downloadprogress; }
    void setDownloadprogress(int value);

    QJsonObject toJson() override;

signals:
    void exptypeChanged();
    void dtChanged();
    void lengthChanged();
    void commentsChanged();
    void expdataChanged();
    void labelChanged();
    void downloadingChanged();
    void downloadprogressChanged();

private:
    ExperimentTypes::Type m_exptype = ExperimentTypes::UNKNOWN_SCAN;
    int m_dt = 0;
    int m_length = 0;
    QString m_comments;
    QString m_expdata;
    int m_label = 0;
    bool m_downloading = false;
    int m_downloadprogress = 0;
};
