#pragma once

#include "reports/report.h"

#include <QColor>
#include <QList>
#include <QStringList>

// Products of the partner supplement shop for the finger sectors whose
// energy lies outside the normal band: one row per such sector, with links
// to the shop pages of the products assigned to that finger, sector and
// band.
class Products2Report : public Report
{
    Q_OBJECT

public:
    // One group per finger in finger type order, one entry of product slugs
    // per sector of that finger.
    using ProductTable = QList<QList<QStringList>>;

    explicit Products2Report(QObject *parent = nullptr);
    ~Products2Report() override;

    // The heading of both products pages, in the user's language.
    static QString heading();

    void appendProductRow(QString &rows, const QString &sectorName, const QStringList &products,
                          const QColor &color) const;

    double upperEnergyLimit() const { return m_upperEnergyLimit; }
    double lowerEnergyLimit() const { return m_lowerEnergyLimit; }
    QString shopBaseUrl() const { return m_shopBaseUrl; }
    const ProductTable &lowEnergyProducts() const { return m_lowEnergyProducts; }
    const ProductTable &highEnergyProducts() const { return m_highEnergyProducts; }

protected:
    void fillValues() override;

private:
    double m_upperEnergyLimit;
    double m_lowerEnergyLimit;
    QString m_shopBaseUrl;
    ProductTable m_lowEnergyProducts;
    ProductTable m_highEnergyProducts;
};
