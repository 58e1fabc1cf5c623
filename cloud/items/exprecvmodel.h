#pragma once

#include "cloud/items/expmodel.h"

// The experiments that other users sent to this account
// ("exp_getReceivedExpList").
class ExpRecvModel : public ExpModel
{
    Q_OBJECT

public:
    explicit ExpRecvModel(QObject *parent = nullptr);
    ~ExpRecvModel() override;

protected:
    QString listMethodName() const override;
    void appendListParams(QJsonObject &params) const override;
    QSharedPointer<BaseItem> createItem() const override;
    QVariant decorationData(int row, int column) const override;
};
