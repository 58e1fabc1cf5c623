#pragma once

#include "cloud/items/expmodel.h"

// The experiments of one client card ("exp_getExpList"). Nothing is requested
// while the card id is not above 0.
class ExpListModel : public ExpModel
{
    Q_OBJECT
    Q_PROPERTY(int cardId READ cardId WRITE setCardId NOTIFY cardIdChanged)

public:
    explicit ExpListModel(QObject *parent = nullptr);
    ~ExpListModel() override;

    int cardId() const { return m_cardId; }
    // Stores a changed card id, reloads, then emits cardIdChanged.
    void setCardId(int id);

public slots:
    // Reloads the current page of the card; without a card empties the list.
    void refreshData() override;

signals:
    void cardIdChanged();

protected:
    QString listMethodName() const override;
    void appendListParams(QJsonObject &params) const override;
    QSharedPointer<BaseItem> createItem() const override;
    QVariant decorationData(int row, int column) const override;

private:
    int m_cardId = 0;
};
