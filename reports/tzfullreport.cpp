/*
 * Fills the full-scan template from one data file and from a product text set from outside. After
 * the base's values come the energy description, the biorhythm month and the product table, the
 * last two each with a flag for their presence. The product text is read only while the values are
 * filled, so setProducts has to come before that. Without a data file the method stops after the
 * base's values, and the products are left out too.
 */
#include "reports/tzfullreport.h"

#include "app/texthelpers.h"
#include "document/datafile.h"
#include "interpretation/analysisparams.h"

#include <QDate>

TzFullReport::TzFullReport(QObject *parent)
    : Report(parent)
{
    setReportId(QStringLiteral("tzenergyfullreport"));
    loadTemplate(QT_TRANSLATE_NOOP("Report names", "tz_energy_full.html"));
}

TzFullReport::~TzFullReport() = default;

void TzFullReport::setProducts(const QString &text)
{
    // An unchanged text sends no signal, so a binding that writes the same value back does not go
    // round in circles.
    if (text == m_products)
        return;
    m_products = text;
    emit productsChanged();
}

void TzFullReport::fillValues()
{
    Report::fillValues();
    DataFile *file = dataFile();
    if (!file)
        return;

    const AnalysisParams *analysis = file->analysisParams(false);
    // Analysis parameters that are absent or not loaded give an empty description.
    setReportValue(QStringLiteral("AURADESCR"), analysis && analysis->loaded()
                                                        ? energyText(analysis->energy(), true, true)
                                                        : QString());

    if (file->userBirthday().isValid()) {
        const QDate today = QDate::currentDate();
        setReportValue(QStringLiteral("BRCURDATE"),
                       monthYearText(monthName(today.month() - 1), today.year()));
        setReportFlag(QStringLiteral("BIORHYTMSEXISTS"), true);
    } else {
        setReportFlag(QStringLiteral("BIORHYTMSEXISTS"), false);
    }

    if (m_products.isEmpty()) {
        setReportFlag(QStringLiteral("PRODUCTSEXISTS"), false);
        return;
    }
    setReportFlag(QStringLiteral("PRODUCTSEXISTS"), true);
    // Cuts the product table out of a whole page; a text without an end tag
    // keeps everything from its first table on.
    const int start = m_products.indexOf(QLatin1String("<table"));
    const QString text = start >= 0 ? m_products.mid(start) : m_products;
    const QLatin1String endTag("</table>");
    // The last end tag counts, so nested tables and several tables in a row stay whole; its 8
    // characters are added because the index points at its start.
    const int end = text.lastIndexOf(endTag);
    setReportValue(QStringLiteral("PRODUCTLIST"), end >= 0 ? text.left(end + endTag.size()) : text);
}
