#pragma once

#include "cloud/items/lastexpitem.h"

#include <QString>

// An experiment that another user sent to this account.
class RecvExpItem : public LastExpItem
{
    Q_OBJECT
    Q_PROPERTY(QString fromlogin READ fromlogin WRITE setFromlogin NOTIFY fromloginChanged)

public:
    explicit RecvExpItem(QObject *parent = nullptr);

    // The sender's login.
    QString fromlogin() const { return m_fromlogin; }
    void setFromlogin(const QString &value);

signals:
    void fromloginChanged();

private:
    QString m_fromlogin;
};
