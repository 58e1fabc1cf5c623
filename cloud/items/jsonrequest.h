#pragma once

#include <QByteArray>
#include <QObject>
#include <QVariant>

// One queued call of a cloud list model: what is asked of the service and its
// argument. Made without a parent and held through QSharedPointer by the
// model's queue and by the code that handles the head of the queue.
class JSONRequest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(JSONRequestType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged)

public:
    enum JSONRequestType {
        List = 0,          // the current page again, replacing the rows
        ListAppend = 1,    // the next page, appended to the rows
        Append = 2,        // a new item (QSharedPointer<BaseItem>)
        Edit = 3,          // all fields of an item (QSharedPointer<BaseItem>)
        Delete = 4,        // an item's id (int)
        Get = 5,           // an item's id (int)
        SetSomeFields = 6, // the changed fields with "id" (QVariantMap)
        Find = 7,          // the find value (QString)
        Move = 8           // defined by the model (ExpMoveItem for experiments)
    };
    Q_ENUM(JSONRequestType)

    explicit JSONRequest(JSONRequestType type = List, const QVariant &data = QVariant());
    ~JSONRequest() override;

    JSONRequestType type() const { return m_type; }
    void setType(JSONRequestType type);
    QVariant data() const { return m_data; }
    void setData(const QVariant &data);
    // The call as it was sent (method and parameters), set when it goes out:
    // tells the answer of one list from that of another card's or filter's.
    QByteArray sentCall() const { return m_sentCall; }
    void setSentCall(const QByteArray &call) { m_sentCall = call; }

signals:
    void typeChanged();
    void dataChanged();

private:
    JSONRequestType m_type;
    QVariant m_data;
    QByteArray m_sentCall;
};
