#pragma once

#include "cloud/items/lfjsonmodel.h"

// The user's client cards, page by page, with the letters of the letter bar
// (alphabet) that each list reply carries. A card is found by a find value:
// "###<letter>***" (the first card whose name starts with the letter),
// "###<id>+++" (the card with that id) or a plain name.
class CardsJSONModel : public LFJSONModel
{
    Q_OBJECT
    Q_PROPERTY(QString alphabet READ alphabet NOTIFY alphabetChanged)

public:
    explicit CardsJSONModel(QObject *parent = nullptr);
    ~CardsJSONModel() override;

    QString alphabet() const { return m_alphabet; }

    // Removes all rows, then empties the alphabet.
    Q_INVOKABLE void clearItems() override;
    int getIdByFindValue() override;

    int sexNameRole() const { return m_sexNameRole; }
    int birthdayStringRole() const { return m_birthdayStringRole; }

public slots:
    void fullRefresh() override;

signals:
    void alphabetChanged();
    // An item with id fromid (a dragged experiment) was dropped on card toid.
    void dropped(int fromid, int toid);

protected:
    QSharedPointer<BaseItem> createItem() const override;
    QVariant roleData(const QSharedPointer<BaseItem> &item, int role) const override;
    QVariant decorationData(int row, int column) const override;
    bool dropItems(const QVector<int> &ids, const QModelIndex &parent) override;
    void sendJSONRequest(QString &method, QJsonObject &params,
                         const QSharedPointer<JSONRequest> &request) override;
    bool processJSONResponse(const QJsonValue &result,
                             const QSharedPointer<JSONRequest> &request) override;

private:
    void setAlphabet(const QString &alphabet);
    // Applies a successful Edit or SetSomeFields reply.
    void applyEdit(const QSharedPointer<JSONRequest> &request);

    QString m_alphabet;
    bool m_addedCardPending = false;
    int m_sexNameRole = 0;
    int m_birthdayStringRole = 0;
};
