#pragma once

#include "cloud/items/expmodel.h"

// The latest experiments of all cards of the account ("exp_getLastExpList").
class ExpLastModel : public ExpModel
{
    Q_OBJECT

public:
    explicit ExpLastModel(QObject *parent = nullptr);
    ~ExpLastModel() override;

protected:
    QString listMethodName() const override;
    void appendListParams(QJsonObject &params) const override;
    QSharedPointer<BaseItem> createItem() const override;
    QVariant decorationData(int row, int column) const override;
};
