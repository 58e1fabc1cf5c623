/*
 * Declares the text kind of VDFItem; numbers set on it are stored as their text, so toVariant
 * gives a string even after setInt or setDouble.
 */
#pragma once

#include "document/vdfitem.h"

// A text value of the tree.
class VDFStringItem : public VDFItem
{
public:
    explicit VDFStringItem(const QString &value);

    VDFItem *clone() const override;
    int toInt() const override;
    double toDouble() const override;
    QString toString() const override;
    QVariant toVariant() const override;
    void setInt(int value) override;
    void setDouble(double value) override;
    void setString(const QString &value) override;

private:
    QString m_value;
};
