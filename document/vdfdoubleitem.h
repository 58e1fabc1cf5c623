#pragma once

#include "document/vdfitem.h"

// A double value of the tree; its text is fixed notation with 10 decimals.
class VDFDoubleItem : public VDFItem
{
public:
    explicit VDFDoubleItem(double value);

    VDFItem *clone() const override;
    int toInt() const override;
    double toDouble() const override;
    QString toString() const override;
    QVariant toVariant() const override;
    void setInt(int value) override;
    void setDouble(double value) override;
    void setString(const QString &value) override;

private:
    double m_value;
};
