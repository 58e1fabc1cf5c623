#pragma once

#include "reports/report.h"

// The products that the cloud service recommends for one experiment, as a
// table of pictures, names, texts and links, built from the service's report
// data (JSON) of the partner edition.
class TZReport : public Report
{
    Q_OBJECT
    Q_PROPERTY(QString jsonContent READ jsonContent WRITE setJsonContent NOTIFY jsonContentChanged)

public:
    explicit TZReport(QObject *parent = nullptr);
    ~TZReport() override;

    QString jsonContent() const { return m_jsonContent; }
    void setJsonContent(const QString &text);

signals:
    void jsonContentChanged();

protected:
    void fillValues() override;

private:
    QString m_jsonContent;
};
