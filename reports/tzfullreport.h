#pragma once

#include "reports/report.h"

// The partner edition's printable full-scan report: energy field, energy
// distribution, energy centres, biorhythms, the recommended products and a
// closing text.
class TzFullReport : public Report
{
    Q_OBJECT
    Q_PROPERTY(QString products READ products WRITE setProducts NOTIFY productsChanged)

public:
    explicit TzFullReport(QObject *parent = nullptr);
    ~TzFullReport() override;

    // An HTML text holding a product table, such as a products report's
    // content.
    QString products() const { return m_products; }
    void setProducts(const QString &text);

signals:
    void productsChanged();

protected:
    void fillValues() override;

private:
    QString m_products;
};
