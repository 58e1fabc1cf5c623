#pragma once

#include <QString>
#include <QVariant>

// One typed value of an experiment file tree. The three kinds (int, double,
// string) convert into each other; readers use the converting getters and
// never rely on the kind. Items are made with their value only.
class VDFItem
{
public:
    virtual ~VDFItem();

    virtual VDFItem *clone() const = 0;
    virtual int toInt() const = 0;
    virtual double toDouble() const = 0;
    virtual QString toString() const = 0;
    virtual QVariant toVariant() const = 0;
    virtual void setInt(int value) = 0;
    virtual void setDouble(double value) = 0;
    virtual void setString(const QString &value) = 0;

protected:
    VDFItem() = default;
    VDFItem(const VDFItem &) = default;
    VDFItem &operator=(const VDFItem &) = default;
};
