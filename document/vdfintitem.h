/*
 * Declares the integer kind of VDFItem; the setters change the value but never the kind, so
 * setDouble and setString leave an integer behind.
 */
#pragma once

#include "document/vdfitem.h"

// A 32-bit signed integer value of the tree.
class VDFIntItem : public VDFItem
{
public:
    explicit VDFIntItem(int value);

    VDFItem *clone() const override;
    int toInt() const override;
    double toDouble() const override;
    QString toString() const override;
    QVariant toVariant() const override;
    void setInt(int value) override;
    void setDouble(double value) override;
    void setString(const QString &value) override;

private:
    int m_value;
};
