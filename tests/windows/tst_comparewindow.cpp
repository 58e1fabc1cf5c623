#include "tests/support/testmain.h"

#include "reports/exportfingerparamsdialog.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "app/thememanager.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/items/carditem.h"
#include "cloud/items/compareitem.h"
#include "cloud/items/comparemodel.h"
#include "cloud/items/expitem.h"
#include "display/aurawidget.h"
#include "display/barchartwidget.h"
#include "display/colorbyindex.h"
#include "display/diagramwidget.h"
#include "display/fingerpanel.h"
#include "display/legendwidget.h"
#include "display/multiimagepanel.h"
#include "display/multiplotwidget.h"
#include "display/qplotwidget.h"
#include "display/sebcontainerwidget.h"
#include "document/datafile.h"
#include "document/fingerparams.h"
#include "document/fingerproperty.h"
#include "document/fingerpropertylist.h"
#include "mainwindow/compare.h"
#include "pictures/doshaswidget.h"
#include "plot/barchartwidget_p.h"
#include "plot/lineplotseries.h"
#include "plot/lineplotwidget_p.h"
#include "plot/qplotboxwhiskers.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"
#include "plot/qplotsymbolicaxis.h"
#include "reports/balancewidget.h"
#include "reports/fullreportoptionsdialog.h"
#include "tests/app/modaldialog.h"
#include "tests/reports/energyreportfixture.h"
#include "ui_comparefieldswidget.h"
#include "ui_comparewindow.h"
#include "ui_editdocumentwindow.h"
#include "widgets/exttextedit.h"
#include "widgets/menubuttonaction.h"
#include "widgets/overlaywidget.h"
#include "windows/comparison/comparefieldswidget.h"
#include "windows/comparison/comparewindow.h"
#include "windows/detail/editdocumentwindow.h"
#include "windows/detail/monstatwindow.h"
#include "windows/detail/paramsexportdialog.h"
#include "windows/detail/viewfingerwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <memory>
#include <vector>

namespace {

QString compareTestCacheDir()
{
    return dataSubDirPath(QStringLiteral("cache"));
}

void initCompareWindowProcess()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
    DebugLogger::instance()->init(QStringLiteral("logs"));
    QDir().mkpath(compareTestCacheDir());
    ContentSourceManager::instance()->createDownloadSource(
            compareTestCacheDir(), ContentSourceManager::EXP_DOWNLOAD_SOURCE);
}

// One finger node with its sectors, given as (men's name, women's name).
QByteArray compareTestFinger(const QByteArray &key, int finger,
                             const QList<QPair<QByteArray, QByteArray>> &sectors)
{
    using VdfTestFiles::item;
    QByteArray text = "<" + key + "><common>" + item("Finger", finger) + item("Area", 100 + finger)
                      + "</common><sectors>";
    for (int i = 0; i < sectors.size(); ++i) {
        const QByteArray n = QByteArray::number(i);
        text += item("Area" + n, 1) + item("Name" + n, sectors.at(i).first)
                + item("NameW" + n, sectors.at(i).second);
    }
    return text + "</sectors></" + key + ">";
}

// The ten fingers of a full scan.
QByteArray compareTestFingers()
{
    QByteArray nodes;
    for (int n = 1; n <= 5; ++n) {
        nodes += compareTestFinger("L" + QByteArray::number(n), 5 + n - 1,
                                   {{"Heart", "Heart"}, {"Liver", "Liver"}});
        nodes += compareTestFinger("R" + QByteArray::number(n), n - 1,
                                   {{"Heart", "Heart"}, {"Liver", "Liver"}});
    }
    return "<fingers>" + nodes + "</fingers>";
}

enum CompareTestParts { CompareTestField = 1, CompareTestFingerNodes = 2, CompareTestAll = 3 };

// A full-scan document of the report fixtures with the organs shown in the
// balance and, as asked, the energy field and the ten fingers.
QByteArray compareTestDocument(const QByteArray &name, double energy, double hs,
                               int parts = CompareTestAll)
{
    EnergyReportFixture::Options options;
    options.name = name;
    options.energy = energy;
    options.hs = hs;
    QByteArray text = EnergyReportFixture::documentText(options);
    text.replace("<organs><organs>", "<organs><organs><ShowInOrgans0 value=\"1\"/>"
                                     "<ShowInOrgans1 value=\"1\"/>");
    if (!(parts & CompareTestField)) {
        const int start = text.indexOf("<efield>");
        const int end = text.indexOf("</efield>");
        text.remove(start, end + int(qstrlen("</efield>")) - start);
    }
    if (parts & CompareTestFingerNodes)
        text.replace("</organs></energy>", "</organs>" + compareTestFingers() + "</energy>");
    return text;
}

// A one-finger series of one picture with the given sectors.
QByteArray compareTestSeries(const QList<QPair<QByteArray, QByteArray>> &sectors)
{
    return VdfTestFiles::experiment("<fingerlist><fingers>" + compareTestFinger("img1", 2, sectors)
                                    + "</fingers></fingerlist>");
}

// An environment recording; a null intensity text leaves the intensity out.
QByteArray compareTestRecording(const QVector<double> &area, const QVector<double> &intensity)
{
    const auto text = [](const QVector<double> &values) {
        LinePlotWidgetPrivate plot;
        plot.addSeries(QStringLiteral("a"));
        for (int i = 0; i < values.size(); ++i)
            plot.series(0)->appendValue(values.at(i), 100 + i);
        return plot.seriesToBase64().toLatin1();
    };
    QByteArray data = VdfTestFiles::item("plots", text(area));
    if (!intensity.isEmpty())
        data += VdfTestFiles::item("plote", text(intensity));
    return VdfTestFiles::experiment("<plotdata>" + data + "</plotdata>");
}

// Writes the document into the experiment download cache under the id.
void compareTestCache(int id, const QByteArray &text)
{
    TestSupport::writeFile(ContentSourceManager::instance()->getExpFileName(id), text);
}

// Puts the experiment into the comparison list with a card of that name.
void compareTestEntry(int id, ExperimentTypes::Type type, const QString &name,
                      const QString &comments = QString(), int sex = 0)
{
    QSharedPointer<CardItem> card(new CardItem);
    card->setName(name);
    card->setSex(sex);
    QSharedPointer<ExpItem> experiment(new ExpItem);
    experiment->setId(id);
    experiment->setExptype(type);
    experiment->setComments(comments);
    Compare::instance()->add(card, experiment);
}

// The three documents of the full-scan tests, all cached and listed.
void compareTestThreeScans()
{
    compareTestCache(11, compareTestDocument("Anna", 44.4, 44.5));
    compareTestCache(12, compareTestDocument("Bert", 52.0, 63.5));
    compareTestCache(13, compareTestDocument("Cleo", 38.0, 20.0));
    compareTestEntry(11, ExperimentTypes::FULL_SCAN, QStringLiteral("Anna"), "first");
    compareTestEntry(12, ExperimentTypes::FULL_SCAN, QStringLiteral("Bert"), "second");
    compareTestEntry(13, ExperimentTypes::FULL_SCAN, QStringLiteral("Cleo"), "third");
    Compare::instance()->setExpType(ExperimentTypes::FULL_SCAN);
}

// Base64 text of a saved view order.
QString compareTestTabs(const QList<QPair<QString, bool>> &entries, qint64 count = -1)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_6);
    stream << qint32(count == -1 ? entries.size() : count);
    for (const auto &entry : entries)
        stream << entry.first << entry.second;
    return QString::fromLatin1(bytes.toBase64());
}

QStringList compareToolBarKeys(CompareWindow &page)
{
    QStringList keys;
    for (QAction *action : page.form()->EnFieldToolBar->actions())
        keys << action->property("key").toString();
    return keys;
}

QList<ViewFingerWindow *> compareTopLevelFingerWindows()
{
    QList<ViewFingerWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<ViewFingerWindow *>(widget))
            windows << window;
    }
    return windows;
}

void compareSaveShot(QWidget *widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!dir.isEmpty())
        widget->grab().toImage().save(QStringLiteral("%1/%2.png").arg(dir, name));
}

// The rights of init() with the account's type names.
void compareOutputRights(const QStringList &scanRights = QStringList())
{
    QJsonObject view{{QStringLiteral("analysis_name"), QStringLiteral("Analysis of stress")},
                     {QStringLiteral("analysis_header"), QStringLiteral("Stress Analysis")}};
    for (const QString &right :
         EnergyReportFixture::allRights()
                 + QStringList{"neurodynamic", "fingers", "efield_sectors", "export_to_csv",
                               "report", "analysis_balance"})
        view.insert(right, true);
    QJsonObject scan{{QStringLiteral("environment_name"), QStringLiteral("Room Air")},
                     {QStringLiteral("stress_test_name"), QStringLiteral("Stress Test")},
                     {QStringLiteral("one_finger_name"), QStringLiteral("One Finger")}};
    for (const QString &right : scanRights)
        scan.insert(right, true);
    const QJsonObject urls{{QStringLiteral("site"), QStringLiteral("https://velmora.example/")},
                           {QStringLiteral("site_name"), QStringLiteral("velmora.example")}};
    UserData::instance()->loadFunctions(QJsonObject{
            {QStringLiteral("functions"), QJsonObject{{QStringLiteral("view"), view},
                                                      {QStringLiteral("scan"), scan},
                                                      {QStringLiteral("urls"), urls}}}});
}

// A one-finger series, one picture per area value.
QByteArray compareOutputSeries(const QList<double> &areas)
{
    using VdfTestFiles::item;
    QByteArray pictures;
    for (int i = 0; i < areas.size(); ++i) {
        const QByteArray key = "img" + QByteArray::number(i + 1);
        pictures += "<" + key + "><common>" + item("Finger", 2)
                    + item("Area", QByteArray::number(areas.at(i))) + "</common><sectors>"
                    + item("Area0", 1) + item("Name0", "Heart") + item("NameW0", "Heart")
                    + item("AreaStat0", 1) + item("NameStat0", i + 1) + item("AreaStat1", 1)
                    + item("NameStat1", i + 2) + "</sectors></" + key + ">";
    }
    return VdfTestFiles::experiment("<fingerlist><fingers>" + pictures + "</fingers></fingerlist>");
}

void compareOutputLoadSeries(CompareWindow &page, const QList<QList<double>> &series)
{
    for (int i = 0; i < series.size(); ++i) {
        compareTestCache(51 + i, series.at(i).isEmpty()
                                         ? VdfTestFiles::experiment("<fingerlist></fingerlist>")
                                         : compareOutputSeries(series.at(i)));
        compareTestEntry(51 + i, ExperimentTypes::ONEFINGER_SCAN, QStringLiteral("Of %1").arg(i));
    }
    Compare::instance()->setExpType(ExperimentTypes::ONEFINGER_SCAN);
    page.loadExperiments(ExperimentTypes::ONEFINGER_SCAN);
}

QPlotNumericAxis *compareOutputValues(QPlotWidget *plot)
{
    return static_cast<QPlotNumericAxis *>(plot->yAxis());
}

// The axis' tick labels tell the ticks apart.
bool compareOutputDistinctTicks(const QPlotNumericAxis *axis)
{
    QSet<QString> labels;
    for (int i = 0; i < axis->tickCount(); ++i)
        labels.insert(axis->label(i));
    return axis->isEmptySpan() || labels.size() == axis->tickCount();
}

QStringList compareOutputXLabels(QPlotWidget *plot)
{
    return static_cast<QPlotSymbolicAxis *>(plot->xAxis())->labels();
}

// "title yyyy-MM-dd hh_mm suffix.png", the file name a save dialog offered.
void compareOutputCheckName(const FileDialogSeen &seen, const QString &title, const QString &suffix,
                            const QString &extension)
{
    QVERIFY2(!seen.selectedFiles.isEmpty(), qPrintable(title));
    const QString name = QFileInfo(seen.selectedFiles.first()).fileName();
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(title)
            + QStringLiteral(" \\d{4}-\\d\\d-\\d\\d \\d\\d_\\d\\d")
            + QRegularExpression::escape(suffix + QLatin1Char('.') + extension)));
    QVERIFY2(pattern.match(name).hasMatch(), qPrintable(name));
}

QList<EditDocumentWindow *> compareOutputEditors()
{
    QList<EditDocumentWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<EditDocumentWindow *>(widget))
            windows << window;
    }
    return windows;
}

// Waits for a modal dialog that is not expected; true when none came.
bool compareOutputNoDialog(const std::function<void()> &action)
{
    bool shown = false;
    QPointer<QTimer> timer = whenModalShown<QDialog>([&shown](QDialog *dialog) {
        shown = true;
        dialog->reject();
    });
    action();
    QCoreApplication::processEvents();
    delete timer.data();
    return !shown;
}

QString compareOutputRun(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

const char *const compareOutputWorkbook = R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
print(json.dumps([[c.value for c in row] for row in ws.iter_rows()], default=str))
)";

} // namespace

class TestCompareWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initCompareWindowProcess(); }
    void init();
    void cleanup();

    void compareListTakesComparableTypesOnce();
    void formBeforeLoading();
    void threeFullScansFillEveryView();
    void uncachedEntryIsSkipped();
    void documentWithoutEnergyFieldHasNoBarsOrPanel();
    void secondLoadWhileLoadingIsIgnored();
    void savedOrder_data();
    void savedOrder();
    void missingRightsRemoveViews();
    void nullFingerOpensNoWindow();
    void energyReserveLine_data();
    void energyReserveLine();
    void compareFieldsButtonsAndPicture();
    void otherTypeLoadsNothing();
    void clicksOpenFingerWindows();
    void stressTestsFillTheAnalysis();
    void environmentRecordings();
    void oneFingerSectorNames();
    void rendersInBothThemes();

    void oneFingerPoints();
    void oneFingerBoxes_data();
    void oneFingerBoxes();
    void oneFingerZonesAndTitle();
    void oneFingerPictureAndExport();
    void oneFingerExportRegions_data();
    void oneFingerExportRegions();
    void fullScanPictures();
    void stressTestAndEnvironmentOutputs();
    void fullScanExport();
    void comparisonReport();
    void comparisonReportCancelled();
    void parametersReport();
    void statisticsWindow();
    void neurodynamicText();
    void balanceViewKeepsSystem();
};

void TestCompareWindow::init()
{
    EnergyReportFixture::grantViewRights(
            EnergyReportFixture::allRights()
            + QStringList{QStringLiteral("neurodynamic"), QStringLiteral("fingers"),
                          QStringLiteral("efield_sectors"), QStringLiteral("export_to_csv"),
                          QStringLiteral("report"), QStringLiteral("analysis_balance")});
    AppConfig::instance()->remove(QStringLiteral("viewCompare/tabs"));
    Compare::instance()->clear();
    Compare::instance()->setExpType(0);
}

void TestCompareWindow::cleanup()
{
    for (ViewFingerWindow *window : compareTopLevelFingerWindows())
        delete window;
    Compare::instance()->clear();
    QDir(compareTestCacheDir()).removeRecursively();
    QDir().mkpath(compareTestCacheDir());
}

void TestCompareWindow::compareListTakesComparableTypesOnce()
{
    Compare *compare = Compare::instance();
    QSignalSpy added(compare, &Compare::added);
    compareTestEntry(1, ExperimentTypes::FULL_SCAN, QStringLiteral("A"));
    compareTestEntry(1, ExperimentTypes::FULL_SCAN, QStringLiteral("A"));
    compareTestEntry(2, ExperimentTypes::ENVIRONMENT_SCAN, QStringLiteral("B"));
    compareTestEntry(3, ExperimentTypes::BA_SCAN, QStringLiteral("C"));
    compareTestEntry(4, ExperimentTypes::MEDITATION_SCAN, QStringLiteral("D"));
    compareTestEntry(5, ExperimentTypes::FULL_SCAN, QStringLiteral("E"));
    QCOMPARE(compare->model()->rowCount(), 3);
    QCOMPARE(TestSupport::firstArgumentInts(added), (QList<int>{2, 1, 2}));
    QVERIFY(compare->containsAll({}));
    QVERIFY(compare->canCompareAll({}));

    QSignalSpy filter(compare, &Compare::expTypefilterChanged);
    compare->setExpType(ExperimentTypes::FULL_SCAN);
    compare->setExpType(ExperimentTypes::FULL_SCAN);
    QCOMPARE(filter.count(), 1);
    QCOMPARE(compare->proxyModel()->rowCount(), 2);
    compare->setExpType(ExperimentTypes::ENVIRONMENT_SCAN);
    QCOMPARE(compare->proxyModel()->rowCount(), 1);

    compare->removeAt(compare->proxyModel()->index(0, 0));
    QVERIFY(!compare->contains(2));
    QVERIFY(compare->contains(1));
}

void TestCompareWindow::formBeforeLoading()
{
    CompareWindow page;
    Ui::CompareWindow *ui = page.form();
    QCOMPARE(page.objectName(), QStringLiteral("CompareWindow"));
    QCOMPARE(ui->VEexpTypesViewWidget->currentWidget(), ui->EnFieldPage);
    QCOMPARE(ui->EnFieldStackedWidget->currentWidget(), ui->LifestylePage);
    // The saved order is empty: the first view of the group order is chosen.
    QVERIFY(ui->actionLifestyle->isChecked());
    QCOMPARE(compareToolBarKeys(page),
             (QStringList{"lifestyle", "compare", "fullscan", "chakras", "doshas", "enneagram",
                          "analysis", "balance", "diagramj", "diagrams", "fingers", "graphs",
                          "neurodynamic", ""}));
    QCOMPARE(page.tabActions().size(), 13);
    QCOMPARE(ui->actionAnalysis->text(), QStringLiteral("Analysis of stress"));
    QVERIFY(ui->actionNeurodynamic->toolTip() == ui->actionNeurodynamic->text()
            || ui->actionNeurodynamic->toolTip().isEmpty());
    QCOMPARE(ui->FingersTab->count(), 10);
    QCOMPARE(ui->FingersTab->tabText(0), FingerType::name(FingerType::FINGER_1R));

    QSignalSpy back(&page, &CompareWindow::backClicked);
    ui->ReturnButton->click();
    QCOMPARE(back.count(), 1);
}

void TestCompareWindow::threeFullScansFillEveryView()
{
    compareTestThreeScans();
    CompareWindow page;
    page.resize(1200, 800);
    page.loadExperiments(ExperimentTypes::FULL_SCAN);

    QCOMPARE(page.dataFiles.size(), 3);
    QCOMPARE(page.dataFiles.at(1)->userName(), QStringLiteral("Bert"));
    QCOMPARE(page.dataFiles.at(1)->comments(), QStringLiteral("second"));
    QVERIFY(!page.overlay->isVisible());
    QVERIFY(page.form()->TopViewWidget->isEnabled());
    QCOMPARE(page.form()->VEexpTypesViewWidget->currentWidget(), page.form()->EnFieldPage);
    for (LegendWidget *legend : {page.fingersLegend, page.balanceLegend}) {
        QCOMPARE(legend->count(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(legend->rowColor(i), colorByIndex(quint32(i)));
    }
    QCOMPARE(page.fingersLegend->item(0)->text(), page.dataFiles.at(0)->defaultSaveFileName());
    QCOMPARE(page.auraWidget->viewCount(), 3);
    QCOMPARE(page.compareFields->count(), 3);
    for (BarChartWidget *chart : {page.leftEnergyChart, page.frontEnergyChart,
                                  page.rightEnergyChart, page.chakraAlignmentChart})
        QCOMPARE(chart->chartPrivate()->count(), 3);
    QCOMPARE(page.diagramS->legendWidget()->count(), 3);
    QCOMPARE(page.diagramJ->legendWidget()->count(), 3);
    QVERIFY(!page.doshasWidget->isEmpty());
    // Three documents: the neurodynamic view is offered.
    QVERIFY(page.form()->actionNeurodynamic->isVisible());
    QVERIFY(page.form()->actionDoshas->isVisible());
    QVERIFY(page.form()->ReportButton->isVisibleTo(&page));
    QVERIFY(!page.form()->StatisticsButton->isVisibleTo(&page));
    // The compare fields show the front projection in the contrast palette.
    for (MultiImagePanel *panel : page.compareFields->panels()) {
        QCOMPARE(panel->count(), 9);
        QCOMPARE(panel->currentIndex(), 7);
    }

    // A legend row change reaches the views that show one experiment.
    QCOMPARE(page.balanceWidget->legendLabel()->text(), QStringLiteral("1. Heart  2. Liver"));
    page.fingersLegend->setCurrentRow(2);
    for (int i = 0; i < 10; ++i) {
        QVERIFY(page.fingerWindows.at(i)->fingerParam());
        QCOMPARE(page.fingerWindows.at(i)->fingerParam(),
                 page.dataFiles.at(2)->fingerParams()->get(FingerType::Type(i)));
    }
    page.diagramJ->legendWidget()->setCurrentRow(1);
    QCOMPARE(page.reserveLabel->text(), QStringLiteral("Energy reserve* 64%"));
}

void TestCompareWindow::uncachedEntryIsSkipped()
{
    compareTestCache(11, compareTestDocument("Anna", 44.4, 44.5));
    compareTestCache(13, compareTestDocument("Cleo", 38.0, 20.0));
    compareTestEntry(11, ExperimentTypes::FULL_SCAN, QStringLiteral("Anna"));
    compareTestEntry(12, ExperimentTypes::FULL_SCAN, QStringLiteral("Bert"));
    compareTestEntry(13, ExperimentTypes::FULL_SCAN, QStringLiteral("Cleo"));
    Compare::instance()->setExpType(ExperimentTypes::FULL_SCAN);
    CompareWindow page;
    QStringList texts;
    connect(page.overlay, &OverlayWidget::textChanged, this,
            [&] { texts << page.overlay->text(); });
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    QCOMPARE(texts, (QStringList{"Loading... (1/3)", "Loading... (2/3)", "Loading... (3/3)"}));
    QCOMPARE(page.dataFiles.size(), 2);
    QCOMPARE(page.dataFiles.at(1)->userName(), QStringLiteral("Cleo"));
    QCOMPARE(page.fingersLegend->rowColor(1), colorByIndex(1));
    QVERIFY(!page.form()->actionNeurodynamic->isVisible());
}

void TestCompareWindow::documentWithoutEnergyFieldHasNoBarsOrPanel()
{
    compareTestCache(11, compareTestDocument("Anna", 44.4, 44.5));
    compareTestCache(12, compareTestDocument("Bert", 52.0, 63.5, CompareTestFingerNodes));
    compareTestCache(13, compareTestDocument("Cleo", 38.0, 20.0));
    compareTestEntry(11, ExperimentTypes::FULL_SCAN, QStringLiteral("Anna"));
    compareTestEntry(12, ExperimentTypes::FULL_SCAN, QStringLiteral("Bert"));
    compareTestEntry(13, ExperimentTypes::FULL_SCAN, QStringLiteral("Cleo"));
    Compare::instance()->setExpType(ExperimentTypes::FULL_SCAN);
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    QCOMPARE(page.dataFiles.size(), 3);
    QCOMPARE(page.auraWidget->viewCount(), 2);
    QCOMPARE(page.compareFields->count(), 2);
    for (BarChartWidget *chart :
         {page.leftEnergyChart, page.frontEnergyChart, page.rightEnergyChart})
        QCOMPARE(chart->chartPrivate()->count(), 2);
    QCOMPARE(page.chakraAlignmentChart->chartPrivate()->count(), 3);
    // The energy field's second entry is the third document.
    QCOMPARE(page.m_auraDocuments, (QList<DataFile *>{page.dataFiles.at(0), page.dataFiles.at(2)}));
    QCOMPARE(page.compareFields->panels().at(1)->topCaption(0),
             page.dataFiles.at(2)->defaultSaveFileName());
}

void TestCompareWindow::secondLoadWhileLoadingIsIgnored()
{
    compareTestThreeScans();
    CompareWindow page;
    bool sawLoading = false;
    bool commandsOff = false;
    bool done = false;
    // Runs in the event loop that the load turns between documents.
    connect(page.overlay, &OverlayWidget::textChanged, this, [&] {
        if (done)
            return;
        done = true;
        QTimer::singleShot(0, &page, [&] {
            sawLoading = page.isLoading();
            commandsOff = !page.form()->TopViewWidget->isEnabled()
                          && !page.parametersMenuAction->isEnabled();
            page.loadExperiments(ExperimentTypes::FULL_SCAN);
        });
    });
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    QVERIFY(done);
    QVERIFY(sawLoading);
    QVERIFY(commandsOff);
    QCOMPARE(page.dataFiles.size(), 3);
    QCOMPARE(page.fingersLegend->count(), 3);
    QVERIFY(page.form()->TopViewWidget->isEnabled());
    QVERIFY(page.parametersMenuAction->isEnabled());
    QVERIFY(!page.isLoading());
}

void TestCompareWindow::savedOrder_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("doshasVisible");
    const QStringList form{"lifestyle", "compare",  "fullscan",     "chakras",  "doshas",
                           "enneagram", "analysis", "balance",      "diagramj", "diagrams",
                           "fingers",   "graphs",   "neurodynamic", ""};
    QTest::newRow("energy field first, doshas hidden")
            << compareTestTabs({{"fullscan", true}, {"unknown", true}, {"doshas", false}})
            << QStringList{"fullscan",  "lifestyle", "doshas",       "compare",  "chakras",
                           "enneagram", "analysis",  "balance",      "diagramj", "diagrams",
                           "fingers",   "graphs",    "neurodynamic", ""}
            << false;
    QTest::newRow("not Base64") << QStringLiteral("@@@not base64@@@") << form << true;
    const QString whole = compareTestTabs({{"fullscan", true}, {"doshas", false}});
    const QByteArray bytes = QByteArray::fromBase64(whole.toLatin1());
    QTest::newRow("truncated") << QString::fromLatin1(bytes.left(bytes.size() - 3).toBase64())
                               << form << true;
    QTest::newRow("huge count") << compareTestTabs({{"fullscan", true}, {"doshas", false}},
                                                   0x7fffffff)
                                << form << true;
    QTest::newRow("negative count")
            << compareTestTabs({{"doshas", false}}, qint64(-2147483647) - 1) << form << true;
}

void TestCompareWindow::savedOrder()
{
    QFETCH(QString, value);
    QFETCH(QStringList, keys);
    QFETCH(bool, doshasVisible);
    AppConfig::instance()->setValue(QStringLiteral("viewCompare/tabs"), value);
    CompareWindow page;
    QCOMPARE(compareToolBarKeys(page), keys);
    QCOMPARE(page.form()->actionDoshas->isVisible(), doshasVisible);
    QCOMPARE(page.form()->actionDoshas->property("hidden").toBool(), !doshasVisible);
    for (QAction *action : page.form()->EnFieldToolBar->actions()) {
        if (action != page.form()->actionDoshas)
            QVERIFY(action->isVisible());
    }
    QCOMPARE(page.tabActions().size(), 13);
}

void TestCompareWindow::missingRightsRemoveViews()
{
    EnergyReportFixture::grantViewRights({QStringLiteral("chakras"), QStringLiteral("doshas")});
    CompareWindow page;
    const QStringList keys = compareToolBarKeys(page);
    QCOMPARE(keys, (QStringList{"chakras", "doshas", "graphs", ""}));
    QVERIFY(page.form()->actionChakras->isChecked());
    QVERIFY(!page.form()->SaveAsCSVButton->isVisibleTo(&page));
    QVERIFY(page.leftEnergyChart->isHidden());
    QVERIFY(!page.chakraAlignmentChart->isHidden());
    QVERIFY(!page.auraDetails);
}

void TestCompareWindow::nullFingerOpensNoWindow()
{
    compareTestCache(11, compareTestDocument("Anna", 44.4, 44.5, CompareTestField));
    compareTestEntry(11, ExperimentTypes::FULL_SCAN, QStringLiteral("Anna"));
    Compare::instance()->setExpType(ExperimentTypes::FULL_SCAN);
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    // The documents hold no finger pictures.
    page.showFingerDetails(0, FingerType::FINGER_2L, 3);
    page.clickedOnAuraSector(FingerType::FINGER_2L, 3);
    page.currentAuraSelectionChanged(FingerType::FINGER_2L, 3);
    page.showFingerDetails(-1, FingerType::FINGER_1R, 0);
    page.showFingerDetails(1, FingerType::FINGER_1R, 0);
    QVERIFY(compareTopLevelFingerWindows().isEmpty());
    for (ViewFingerWindow *window : page.fingerWindows)
        QVERIFY(!window->fingerParam());
}

void TestCompareWindow::energyReserveLine_data()
{
    QTest::addColumn<double>("hs");
    QTest::addColumn<QString>("text");
    QTest::newRow("half up") << 63.5 << QStringLiteral("Energy reserve* 64%");
    QTest::newRow("minus half") << -0.5 << QStringLiteral("Energy reserve* 0%");
    QTest::newRow("below") << -0.6 << QString();
}

void TestCompareWindow::energyReserveLine()
{
    QFETCH(double, hs);
    QFETCH(QString, text);
    compareTestCache(11, compareTestDocument("Anna", 44.4, hs));
    compareTestEntry(11, ExperimentTypes::FULL_SCAN, QStringLiteral("Anna"));
    Compare::instance()->setExpType(ExperimentTypes::FULL_SCAN);
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    page.currentDiagramILegendRowChanged(0);
    QCOMPARE(!page.reserveLabel->isHidden(), !text.isEmpty());
    if (!text.isEmpty())
        QCOMPARE(page.reserveLabel->text(), text);
    page.currentDiagramILegendRowChanged(-1);
    QVERIFY(page.reserveLabel->isHidden());
}

void TestCompareWindow::compareFieldsButtonsAndPicture()
{
    QTemporaryDir dir;
    std::vector<std::unique_ptr<DataFile>> documents;
    AuraWidget aura;
    CompareFieldsWidget fields;
    QVERIFY(fields.isEmpty());
    QVERIFY(!fields.saveImage(dir.filePath(QStringLiteral("none.png"))));
    fields.refreshLastValueText(&aura);
    for (int i = 0; i < 4; ++i) {
        EnergyReportFixture::Options options;
        options.name = "Person " + QByteArray::number(i);
        documents.push_back(
                EnergyReportFixture::load(dir, QStringLiteral("f%1.vdf").arg(i), options));
        QVERIFY(documents.back());
        QVERIFY(aura.setAuraData(documents.back().get(), QStringLiteral("x"), false));
        fields.addExperiment(documents.back().get(), &aura);
    }
    fields.alignImageSizes();
    QCOMPARE(fields.count(), 4);
    Ui::CompareFieldsWidget *ui = fields.form();
    QVERIFY(ui->CompareEfieldsLayout->itemAtPosition(1, 0));
    QVERIFY(!ui->CompareEfieldsLayout->itemAtPosition(1, 1));
    ui->CompareEFieldProjRightButton->setChecked(true);
    ui->ShowOldPaletteButton->setChecked(true);
    for (MultiImagePanel *panel : fields.panels())
        QCOMPARE(panel->currentIndex(), 5);
    ui->CompareEFieldProjLeftButton->setChecked(true);
    ui->ShowOriginalImageButton->setChecked(true);
    for (MultiImagePanel *panel : fields.panels()) {
        QCOMPARE(panel->currentIndex(), 0);
        QCOMPARE(panel->bgColor(), QColor(Qt::black));
    }
    ui->ShowNewPaletteButton->setChecked(true);
    QCOMPARE(fields.panels().first()->bgColor(), QColor(Qt::white));

    const QString path = dir.filePath(QStringLiteral("fields.png"));
    QVERIFY(fields.saveImage(path));
    QCOMPARE(QImage(path).size(), QSize(1516, 1408));

    // Cleared and refilled with the buttons already on Front and contrast.
    fields.alignImageSizes();
    fields.clear();
    QVERIFY(fields.isEmpty());
    fields.addExperiment(documents.front().get(), &aura);
    fields.alignImageSizes();
    QCOMPARE(fields.panels().first()->currentIndex(), 7);
    QVERIFY(fields.saveImage(path));
    QCOMPARE(QImage(path).size(), QSize(500, 700));
    fields.addExperiment(documents.back().get(), &aura);
    QVERIFY(fields.saveImage(path));
    QCOMPARE(QImage(path).size(), QSize(1008, 700));
}

void TestCompareWindow::otherTypeLoadsNothing()
{
    compareTestThreeScans();
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    QCOMPARE(page.dataFiles.size(), 3);
    page.loadExperiments(ExperimentTypes::CALIBRATION_SCAN);
    QVERIFY(page.dataFiles.isEmpty());
    QCOMPARE(page.expType, int(ExperimentTypes::CALIBRATION_SCAN));
    QVERIFY(!page.overlay->isVisible());
    QCOMPARE(page.form()->VEexpTypesViewWidget->currentWidget(), page.form()->EnFieldPage);
}

void TestCompareWindow::clicksOpenFingerWindows()
{
    compareTestThreeScans();
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    page.auraWidget->legendWidget()->setCurrentRow(1);
    QCOMPARE(page.auraWidget->selectedIndex(), 1);
    page.clickedOnAuraSector(FingerType::FINGER_2L, 1);
    page.clickedOnAuraSector(FingerType::FINGER_2L, 1);
    page.clickedOnAuraSector(FingerType::FINGER_2L, -1);
    QList<ViewFingerWindow *> windows = compareTopLevelFingerWindows();
    QCOMPARE(windows.size(), 2);
    for (ViewFingerWindow *window : windows) {
        QVERIFY(window->windowTitle().contains(FingerType::name(FingerType::FINGER_2L)));
        QVERIFY(window->fileTitle().startsWith(page.dataFiles.at(1)->defaultSaveFileName()));
        QCOMPARE(window->panel()->selectedSectors(), QVector<int>{1});
        delete window;
    }
    // A diagram click opens the window of the experiment that diagram shows.
    page.diagramS->setSelectedDiagram(1);
    page.diagramJ->setSelectedDiagram(2);
    emit page.diagramJ->clickOnDiagram(QStringLiteral("x"), 1.0, FingerType::FINGER_1R, -1);
    emit page.diagramS->clickOnDiagram(QStringLiteral("x"), 1.0, FingerType::FINGER_1R, -1);
    windows = compareTopLevelFingerWindows();
    QCOMPARE(windows.size(), 2);
    QStringList bases;
    for (ViewFingerWindow *window : windows) {
        bases << window->fileTitle().left(window->fileTitle().indexOf(QLatin1Char('('))).trimmed();
        QVERIFY(window->panel()->selectedSectors().isEmpty());
    }
    bases.sort();
    QCOMPARE(bases, (QStringList{page.dataFiles.at(1)->defaultSaveFileName(),
                                 page.dataFiles.at(2)->defaultSaveFileName()}));
}

void TestCompareWindow::stressTestsFillTheAnalysis()
{
    compareTestCache(21, compareTestDocument("Anna", 44.4, 44.5));
    compareTestCache(22, compareTestDocument("Bert", 52.0, 63.5));
    compareTestEntry(21, ExperimentTypes::STRESSTEST_SCAN, QStringLiteral("Anna"));
    compareTestEntry(22, ExperimentTypes::STRESSTEST_SCAN, QStringLiteral("Bert"));
    Compare::instance()->setExpType(ExperimentTypes::STRESSTEST_SCAN);
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::STRESSTEST_SCAN);
    QCOMPARE(page.dataFiles.size(), 2);
    QCOMPARE(page.form()->VEexpTypesViewWidget->currentWidget(), page.form()->AnalysisPage);
    QCOMPARE(page.analysisContainer->legendWidget()->count(), 2);
    QVERIFY(!page.form()->ReportButton->isVisibleTo(&page));
    QVERIFY(!page.form()->StatisticsButton->isVisibleTo(&page));
}

void TestCompareWindow::environmentRecordings()
{
    compareTestCache(31, compareTestRecording({10, 30, 20}, {5, 7, 9}));
    compareTestCache(32, compareTestRecording({1, 2}, {}));
    compareTestCache(33, compareTestRecording({4, 8}, {1, 1}));
    for (int id = 31; id <= 33; ++id)
        compareTestEntry(id, ExperimentTypes::ENVIRONMENT_SCAN, QStringLiteral("Room %1").arg(id));
    Compare::instance()->setExpType(ExperimentTypes::ENVIRONMENT_SCAN);
    CompareWindow page;
    QStringList texts;
    connect(page.overlay, &OverlayWidget::textChanged, this,
            [&] { texts << page.overlay->text(); });
    page.loadExperiments(ExperimentTypes::ENVIRONMENT_SCAN);
    QVERIFY(texts.isEmpty());
    // The recording without intensity is loaded but adds no bars.
    QCOMPARE(page.dataFiles.size(), 3);
    QVERIFY(!page.envCharts.isEmpty());
    const EnvironmentChartGroup &area = page.envCharts.first();
    QCOMPARE(area.max->chartPrivate()->count(), 2);
    QCOMPARE(area.max->chartPrivate()->bar(0)->value, 30.0);
    QCOMPARE(area.min->chartPrivate()->bar(0)->value, 10.0);
    QCOMPARE(area.mid->chartPrivate()->bar(0)->value, 20.0);
    QCOMPARE(area.mid->chartPrivate()->bar(1)->value, 6.0);
    QCOMPARE(page.form()->VEexpTypesViewWidget->currentWidget(), page.form()->EnvPage);
    QCOMPARE(page.form()->EnStackedWidget->currentWidget(), page.form()->EnPlotsPage);
    QVERIFY(page.form()->EnPlotsButton->isChecked());
    QVERIFY(page.form()->StatisticsButton->isVisibleTo(&page));
    QVERIFY(!page.form()->ReportButton->isVisibleTo(&page));
    page.form()->EnCloudButton->click();
    QCOMPARE(page.form()->EnStackedWidget->currentWidget(), page.form()->EnCloudPage);
    QVERIFY(!page.form()->EnPlotsButton->isChecked());
}

void TestCompareWindow::oneFingerSectorNames()
{
    // A woman's series with the fewest sectors is the reference; the first
    // man's series joins its differing names to hers, the second adds nothing.
    compareTestCache(
            41, compareTestSeries({{"Heart", "Womb"}, {"Lungs", "Lungs"}, {"Kidney", "Kidney"}}));
    compareTestCache(42, compareTestSeries({{"Heart", "Womb"}, {"Lungs", "Lungs"}}));
    compareTestCache(
            43,
            compareTestSeries({{"Prostate", "Womb"}, {"Spleen", "Spleen"}, {"Kidney", "Kidney"}}));
    compareTestEntry(41, ExperimentTypes::ONEFINGER_SCAN, QStringLiteral("Carl"), QString(), 0);
    compareTestEntry(42, ExperimentTypes::ONEFINGER_SCAN, QStringLiteral("Dora"), QString(), 1);
    compareTestEntry(43, ExperimentTypes::ONEFINGER_SCAN, QStringLiteral("Emil"), QString(), 0);
    Compare::instance()->setExpType(ExperimentTypes::ONEFINGER_SCAN);
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::ONEFINGER_SCAN);
    QCOMPARE(page.dataFiles.size(), 3);
    QCOMPARE(page.statLegend->count(), 3);
    QStringList names;
    for (int i = 0; i < page.form()->OfStatSectorCombo->count(); ++i)
        names << page.form()->OfStatSectorCombo->itemText(i);
    QCOMPARE(names, (QStringList{"Whole image", "Womb / Heart", "Lungs"}));
    QCOMPARE(page.form()->VEexpTypesViewWidget->currentWidget(), page.form()->OfPage);
    QCOMPARE(page.form()->OfStatParamCombo->currentIndex(), 0);
}

void TestCompareWindow::rendersInBothThemes()
{
    compareTestThreeScans();
    compareTestCache(31, compareTestRecording({10, 30, 20, 25, 28}, {5, 7, 9, 8, 6}));
    compareTestCache(32, compareTestRecording({12, 14, 16, 15, 11}, {9, 8, 7, 6, 5}));
    compareTestCache(33, compareTestRecording({4, 8, 6, 9, 7}, {1, 3, 2, 4, 3}));
    for (int id = 31; id <= 33; ++id)
        compareTestEntry(id, ExperimentTypes::ENVIRONMENT_SCAN, QStringLiteral("Room %1").arg(id));
    for (int id = 21; id <= 23; ++id) {
        compareTestCache(id,
                         compareTestDocument("Stress " + QByteArray::number(id), 40.0 + id, 30.0));
        compareTestEntry(id, ExperimentTypes::STRESSTEST_SCAN, QStringLiteral("Stress %1").arg(id));
    }
    Compare::instance()->setExpType(ExperimentTypes::FULL_SCAN);
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setAuto(false);
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        CompareWindow page;
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.loadExperiments(ExperimentTypes::FULL_SCAN);
        const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
        for (QAction *action : page.viewGroup->actions()) {
            action->trigger();
            QTest::qWait(10);
            QVERIFY(!page.grab().isNull());
            compareSaveShot(
                    &page,
                    QStringLiteral("compare_%1_%2").arg(theme, action->property("key").toString()));
        }
        Compare::instance()->setExpType(ExperimentTypes::ENVIRONMENT_SCAN);
        page.loadExperiments(ExperimentTypes::ENVIRONMENT_SCAN);
        QCOMPARE(page.dataFiles.size(), 3);
        for (QToolButton *button : {page.form()->EnPlotsButton, page.form()->EnChartsButton,
                                    page.form()->EnCloudButton}) {
            button->click();
            QTest::qWait(10);
            compareSaveShot(&page, QStringLiteral("compare_%1_env_%2").arg(theme, button->text()));
        }
        Compare::instance()->setExpType(ExperimentTypes::STRESSTEST_SCAN);
        page.loadExperiments(ExperimentTypes::STRESSTEST_SCAN);
        QCOMPARE(page.dataFiles.size(), 3);
        QTest::qWait(10);
        compareSaveShot(&page, QStringLiteral("compare_%1_stresstest").arg(theme));
        compareOutputLoadSeries(page, {{3, 5, 4, 6, 5}, {2, 3, 2, 4}});
        QCOMPARE(page.dataFiles.size(), 2);
        for (const bool boxes : {false, true}) {
            page.form()->OfStatAnalysisButton->setChecked(boxes);
            QTest::qWait(10);
            compareSaveShot(&page, QStringLiteral("compare_%1_onefinger_%2")
                                           .arg(theme, boxes ? "boxes" : "points"));
        }
        page.form()->OfStatAnalysisButton->setChecked(false);
        Compare::instance()->setExpType(ExperimentTypes::FULL_SCAN);
    }
}

void TestCompareWindow::oneFingerPoints()
{
    CompareWindow page;
    compareOutputLoadSeries(page, {{1, 2, 3, 4, 5}, {}, {7, 6, 5, 4, 3, 2, 1}});
    QCOMPARE(page.dataFiles.size(), 3);
    // The series without pictures: only "Whole image", no line.
    QCOMPARE(page.form()->OfStatSectorCombo->itemText(0), QStringLiteral("Whole image"));
    QCOMPARE(page.form()->OfStatParamCombo->currentIndex(), 0);
    QCOMPARE(compareOutputXLabels(page.statPlot), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    QCOMPARE(page.statPlot->plotCount(), 2);
    auto *first = dynamic_cast<QPlotPointsArray *>(page.statPlot->plot(0));
    auto *third = dynamic_cast<QPlotPointsArray *>(page.statPlot->plot(1));
    QVERIFY(first && third);
    QCOMPARE(first->count(), 5);
    QCOMPARE(first->points().at(4).value.value, 5.0);
    QCOMPARE(first->pen().color(), colorByIndex(0));
    // The third document keeps its own colour.
    QCOMPARE(third->pen().color(), colorByIndex(2));
    QCOMPARE(third->name(), page.dataFiles.at(2)->defaultSaveFileName());
    QVERIFY(first->markersVisible() && first->valuesShown() && !first->errorBarsVisible());
    QCOMPARE(compareOutputValues(page.statPlot)->minimum(), 0.4);
    QCOMPARE(compareOutputValues(page.statPlot)->maximum(), 7.6);
    QCOMPARE(compareOutputValues(page.statPlot)->valuePrecision(), 0);
    QVERIFY(compareOutputDistinctTicks(compareOutputValues(page.statPlot)));

    CompareWindow single;
    Compare::instance()->clear();
    compareOutputLoadSeries(single, {{1, 2, 3, 4, 5}});
    QCOMPARE(compareOutputValues(single.statPlot)->minimum(), 0.6);
    QCOMPARE(compareOutputValues(single.statPlot)->maximum(), 5.4);
    QCOMPARE(compareOutputValues(single.statPlot)->valuePrecision(), 0);
    QVERIFY(compareOutputDistinctTicks(compareOutputValues(single.statPlot)));
}

void TestCompareWindow::oneFingerBoxes_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("median");
    QTest::addColumn<double>("q1");
    QTest::addColumn<double>("q3");
    QTest::addColumn<double>("sd");
    QTest::newRow("five") << QList<double>{5, 1, 4, 2, 3} << 3.0 << 1.5 << 4.5
                          << 1.5811388300841898;
    QTest::newRow("four") << QList<double>{2, 4, 4, 8} << 4.0 << 3.0 << 6.0 << 2.516611478423583;
    QTest::newRow("one") << QList<double>{7} << 7.0 << 7.0 << 7.0 << 0.0;
}

void TestCompareWindow::oneFingerBoxes()
{
    QFETCH(QList<double>, values);
    QFETCH(double, median);
    QFETCH(double, q1);
    QFETCH(double, q3);
    QFETCH(double, sd);
    CompareWindow page;
    compareOutputLoadSeries(page, {{}, values});
    page.form()->OfStatAnalysisButton->setChecked(true);
    QCOMPARE(page.statPlot->plotCount(), 1);
    auto *boxes = dynamic_cast<QPlotBoxWhiskers *>(page.statPlot->plot(0));
    QVERIFY(boxes);
    QCOMPARE(boxes->count(), 1);
    const QPlotBox &box = boxes->boxes().first();
    QCOMPARE(box.value.value, median);
    QCOMPARE(box.boxUp, q3 - median);
    QCOMPARE(box.boxDown, median - q1);
    QCOMPARE(box.whiskerUp, q3 + sd - median);
    QCOMPARE(box.whiskerDown, median - (q1 - sd));
    QVERIFY(qIsFinite(box.whiskerUp) && qIsFinite(box.whiskerDown));
    QCOMPARE(box.value.color, colorByIndex(1));
    // Only the document with values has a label.
    QCOMPARE(compareOutputXLabels(page.statPlot),
             QStringList{page.dataFiles.at(1)->defaultSaveFileName()});
    const double margin = (q3 + sd - (q1 - sd)) / 10.0;
    QCOMPARE(compareOutputValues(page.statPlot)->minimum(), q1 - sd - margin);
    QCOMPARE(compareOutputValues(page.statPlot)->maximum(), q3 + sd + margin);
    QCOMPARE(compareOutputValues(page.statPlot)->valuePrecision(), 0);
    QVERIFY(compareOutputDistinctTicks(compareOutputValues(page.statPlot)));
    QVERIFY(compareOutputValues(page.statPlot)->zones().isEmpty());
}

void TestCompareWindow::oneFingerZonesAndTitle()
{
    CompareWindow page;
    compareOutputLoadSeries(page, {{}});
    // No value at all: the axis keeps the range it was made with.
    QCOMPARE(compareOutputValues(page.statPlot)->minimum(), 0.0);
    QCOMPARE(compareOutputValues(page.statPlot)->maximum(), 10.0);
    page.form()->OfStatAnalysisButton->setChecked(true);
    QCOMPARE(compareOutputValues(page.statPlot)->maximum(), 10.0);
    QCOMPARE(page.statPlot->plotCount(), 1);
    QCOMPARE(page.statPlot->plot(0)->count(), 0);

    Compare::instance()->clear();
    compareOutputLoadSeries(page, {{1, 2}, {3, 4}});
    page.form()->OfStatAnalysisButton->setChecked(false);
    int energyIndex = -1;
    for (int k = 0; k < FingerPropertyList::instance()->properties().size(); ++k) {
        if (FingerPropertyList::instance()->properties().at(k)->propertyName() == "energyI")
            energyIndex = k;
    }
    QVERIFY(energyIndex >= 0);
    page.form()->OfStatParamCombo->setCurrentIndex(energyIndex);
    QVERIFY(!compareOutputValues(page.statPlot)->zones().isEmpty());
    page.form()->OfStatAnalysisButton->setChecked(true);
    QVERIFY(compareOutputValues(page.statPlot)->zones().isEmpty());
    page.form()->OfStatAnalysisButton->setChecked(false);
    QVERIFY(!compareOutputValues(page.statPlot)->zones().isEmpty());
    page.form()->OfStatParamCombo->setCurrentIndex(0);
    QVERIFY(compareOutputValues(page.statPlot)->zones().isEmpty());
    QCOMPARE(page.statPlot->title(), QStringLiteral("Whole image"));
    page.form()->OfStatSectorCombo->setCurrentIndex(1);
    QCOMPARE(page.statPlot->title(), QStringLiteral("Heart"));
    page.form()->OfStatParamCombo->setCurrentIndex(-1);
    QCOMPARE(page.statPlot->plotCount(), 0);
    QCOMPARE(page.statPlot->title(), QStringLiteral("Heart"));
}

void TestCompareWindow::oneFingerPictureAndExport()
{
    compareOutputRights({"one_finger_not_finger"});
    QTemporaryDir dir;
    CompareWindow page;
    compareOutputLoadSeries(page, {{1, 2, 3}, {2, 3, 4}});
    FileDialogSeen seen;
    const QString picture = dir.filePath(QStringLiteral("stat.jpg"));
    answerFileDialog(picture, &seen);
    page.form()->SaveAsPictureButton->click();
    compareOutputCheckName(seen, QStringLiteral("Compare One Finger Statistics"), QString(),
                           QStringLiteral("png"));
    QCOMPARE(seen.title, QStringLiteral("Save as picture"));
    QImage image;
    QVERIFY(image.load(picture, "PNG"));
    QCOMPARE(image.width(), 900);
    QVERIFY(image.height() > 650);
    const QString shots = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!shots.isEmpty())
        image.save(shots + QStringLiteral("/compare_of_picture.png"));

    const QString table = dir.filePath(QStringLiteral("series.xlsx"));
    // The one-finger window's export: the region and parameter choice first.
    whenModalShown<ExportFingerParamsDialog>([&](ExportFingerParamsDialog *dialog) {
        answerFileDialog(table, &seen);
        dialog->accept();
    });
    page.form()->actionParametersExport_to_CSV->trigger();
    compareOutputCheckName(seen, QStringLiteral("Compare parameters"), QString(),
                           QStringLiteral("csv"));
    const QJsonArray rows = TestSupport::runPython(compareOutputWorkbook, table).array();
    QVERIFY2(rows.size() > 2, qPrintable(QString::number(rows.size())));
    const QString text = QString::fromUtf8(QJsonDocument(rows).toJson());
    // Pictures, not fingers: the statistic sectors of the pictures.
    QVERIFY2(text.contains(QStringLiteral("Whole image"))
                     && text.contains(QStringLiteral("Sector 1")),
             qPrintable(text));

    // Series without pictures: only "Whole image", and nothing to export.
    Compare::instance()->clear();
    compareOutputLoadSeries(page, {{}});
    QCOMPARE(page.form()->OfStatSectorCombo->count(), 1);
    QVERIFY(compareOutputNoDialog([&] { page.form()->actionParametersExport_to_CSV->trigger(); }));
}

void TestCompareWindow::oneFingerExportRegions_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<QStringList>("regions");
    // The statistic sectors of the first document's first picture, not the
    // sector chooser's entries.
    QTest::newRow("statistic sectors")
            << true << QStringList{"Whole image", "Sector 1", "Sector 2"};
    QTest::newRow("without the right, no region choice") << false << QStringList();
}

void TestCompareWindow::oneFingerExportRegions()
{
    QFETCH(bool, right);
    QFETCH(QStringList, regions);
    compareOutputRights(right ? QStringList{"one_finger_not_finger"} : QStringList());
    QTemporaryDir dir;
    CompareWindow page;
    compareOutputLoadSeries(page, {{1, 2, 3}, {2, 3, 4}});
    const QString table = dir.filePath(QStringLiteral("series.csv"));
    QStringList offered;
    bool asked = false;
    QPointer<QTimer> regionDialog
            = whenModalShown<ExportFingerParamsDialog>([&](ExportFingerParamsDialog *dialog) {
                  asked = true;
                  auto *list = dialog->findChild<QListWidget *>(QStringLiteral("SectorsList"));
                  for (int row = 0; row < list->count(); ++row)
                      offered << list->item(row)->text();
                  answerFileDialog(table);
                  dialog->accept();
              });
    if (!right)
        answerFileDialog(table);
    page.form()->actionParametersExport_to_CSV->trigger();
    delete regionDialog.data();
    QCOMPARE(asked, right);
    QCOMPARE(offered, regions);
    QFile written(table);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().contains("Whole image"));
}

void TestCompareWindow::fullScanPictures()
{
    compareOutputRights();
    compareTestThreeScans();
    QTemporaryDir dir;
    CompareWindow page;
    page.resize(1200, 800);
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    Ui::CompareWindow *ui = page.form();
    const struct
    {
        QAction *action;
        QString title;
        QString suffix;
    } views[] = {{ui->actionEnergy_field, "Compare energy field", ""},
                 {ui->actionChakras, "Compare chakras", ""},
                 {ui->actionAnalysis, "Compare stress analysis", ""},
                 {ui->actionDiagram_S, "Compare diagram", " S"},
                 {ui->actionDiagram_J, "Compare diagram", " J"},
                 {ui->actionBalance, "Balance all systems", ""},
                 {ui->actionGraphs, "Graphs", ""},
                 {ui->actionCompare, "Compare fields", ""},
                 {ui->actionDoshas, "Compare doshas", ""},
                 {ui->actionLifestyle, "Compare lifestyle", ""},
                 {ui->actionEnneagram, "Compare enneagram", ""}};
    int n = 0;
    for (const auto &view : views) {
        view.action->trigger();
        FileDialogSeen seen;
        const QString path = dir.filePath(QStringLiteral("view%1.png").arg(n++));
        answerFileDialog(path, &seen);
        ui->SaveAsPictureButton->click();
        compareOutputCheckName(seen, view.title, view.suffix, QStringLiteral("png"));
        QImage image;
        QVERIFY2(image.load(path, "PNG"), qPrintable(view.title));
        QVERIFY(image.width() > 100 && image.height() > 100);
    }
    for (QAction *action : {ui->actionFingers, ui->actionNeurodynamic}) {
        action->trigger();
        QVERIFY(compareOutputNoDialog([&] { ui->SaveAsPictureButton->click(); }));
    }
    page.compareFields->clear();
    ui->actionCompare->trigger();
    QVERIFY(compareOutputNoDialog([&] { ui->SaveAsPictureButton->click(); }));
    // Cancelled: nothing written.
    ui->actionGraphs->trigger();
    answerFileDialog(QString());
    ui->SaveAsPictureButton->click();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 11);
    // A placeholder in the title stays as it is.
    const QString name = page.exportFileName(QStringLiteral("A %2%4 b"), QStringLiteral("png"),
                                             QStringLiteral(" S"));
    QVERIFY2(QRegularExpression(
                     QStringLiteral("^A %2%4 b \\d{4}-\\d\\d-\\d\\d \\d\\d_\\d\\d S\\.png$"))
                     .match(name)
                     .hasMatch(),
             qPrintable(name));
}

void TestCompareWindow::stressTestAndEnvironmentOutputs()
{
    compareOutputRights();
    QTemporaryDir dir;
    {
        // No document: nothing to export.
        Compare::instance()->setExpType(ExperimentTypes::STRESSTEST_SCAN);
        CompareWindow empty;
        empty.loadExperiments(ExperimentTypes::STRESSTEST_SCAN);
        QVERIFY(empty.dataFiles.isEmpty());
        QVERIFY(compareOutputNoDialog(
                [&] { empty.form()->actionParametersExport_to_CSV->trigger(); }));
    }
    compareTestCache(21, compareTestDocument("Anna", 44.4, 44.5));
    compareTestCache(22, compareTestDocument("Bert", 52.0, 63.5));
    compareTestEntry(21, ExperimentTypes::STRESSTEST_SCAN, QStringLiteral("Anna"));
    compareTestEntry(22, ExperimentTypes::STRESSTEST_SCAN, QStringLiteral("Bert"));
    Compare::instance()->setExpType(ExperimentTypes::STRESSTEST_SCAN);
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::STRESSTEST_SCAN);
    FileDialogSeen seen;
    answerFileDialog(dir.filePath(QStringLiteral("stress.png")), &seen);
    page.form()->SaveAsPictureButton->click();
    // The picture keeps the type name's capitals, the export lowers them.
    compareOutputCheckName(seen, QStringLiteral("Compare Stress Test"), QString(),
                           QStringLiteral("png"));
    QVERIFY(QImage(dir.filePath(QStringLiteral("stress.png"))).width() > 100);
    const QString csv = dir.filePath(QStringLiteral("stress.csv"));
    answerFileDialog(csv, &seen);
    page.form()->actionParametersExport_to_CSV->trigger();
    compareOutputCheckName(seen, QStringLiteral("Compare stress test"), QString(),
                           QStringLiteral("csv"));
    const QJsonArray rows = TestSupport::readCsvRows(csv);
    QVERIFY(rows.size() > 1);
    QVERIFY(QString::fromUtf8(QJsonDocument(rows).toJson()).contains(QStringLiteral("Bert")));
    // Print is for full scans only.
    QVERIFY(compareOutputNoDialog([&] { page.form()->actionPrintParameters->trigger(); }));
    QVERIFY(compareOutputEditors().isEmpty());

    Compare::instance()->clear();
    compareTestCache(31, compareTestRecording({10, 30, 20}, {5, 7, 9}));
    compareTestCache(32, compareTestRecording({1, 2, 3}, {4, 4, 4}));
    compareTestEntry(31, ExperimentTypes::ENVIRONMENT_SCAN, QStringLiteral("Room 31"));
    compareTestEntry(32, ExperimentTypes::ENVIRONMENT_SCAN, QStringLiteral("Room 32"));
    Compare::instance()->setExpType(ExperimentTypes::ENVIRONMENT_SCAN);
    page.resize(1200, 800);
    page.loadExperiments(ExperimentTypes::ENVIRONMENT_SCAN);
    const struct
    {
        QToolButton *button;
        QString title;
    } pages[] = {{page.form()->EnPlotsButton, "Compare room air - plots"},
                 {page.form()->EnChartsButton, "Compare room air - charts"},
                 {page.form()->EnCloudButton, "Compare room air - cloud"}};
    for (const auto &entry : pages) {
        entry.button->click();
        const QString path = dir.filePath(entry.title + QStringLiteral(".png"));
        answerFileDialog(path, &seen);
        page.form()->SaveAsPictureButton->click();
        compareOutputCheckName(seen, entry.title, QString(), QStringLiteral("png"));
        QVERIFY2(QImage(path).width() > 100, qPrintable(entry.title));
    }
    const QString envCsv = dir.filePath(QStringLiteral("env.csv"));
    answerFileDialog(envCsv, &seen);
    page.form()->actionParametersExport_to_CSV->trigger();
    compareOutputCheckName(seen, QStringLiteral("Compare room air"), QString(),
                           QStringLiteral("csv"));
    QVERIFY(TestSupport::readCsvRows(envCsv).size() > 2);
}

void TestCompareWindow::fullScanExport()
{
    compareOutputRights();
    compareTestThreeScans();
    QTemporaryDir dir;
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    const QString path = dir.filePath(QStringLiteral("full.csv"));
    FileDialogSeen seen;
    QString chakraText;
    whenModalShown<ParamsExportDialog>([&](ParamsExportDialog *dialog) {
        chakraText = dialog->findChild<QCheckBox *>(QStringLiteral("ChakrasCheck"))->text();
        answerFileDialog(path, &seen);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    page.form()->actionParametersExport_to_CSV->trigger();
    QCOMPARE(chakraText, page.form()->actionChakras->text());
    compareOutputCheckName(seen, QStringLiteral("Compare parameters"), QString(),
                           QStringLiteral("csv"));
    const QString text = QString::fromUtf8(QJsonDocument(TestSupport::readCsvRows(path)).toJson());
    QVERIFY2(text.contains(QStringLiteral("Cleo")), qPrintable(text.left(500)));
    QVERIFY(text.contains(QStringLiteral("Heart")));
}

void TestCompareWindow::comparisonReport()
{
    compareOutputRights();
    compareTestThreeScans();
    QTemporaryDir dir;
    CompareWindow page;
    page.resize(1200, 800);
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    page.auraWidget->legendWidget()->setCurrentRow(1);
    page.balanceLegend->setCurrentRow(2);
    whenModalShown<FullReportOptionsDialog>(
            [](FullReportOptionsDialog *dialog) { dialog->accept(); });
    page.form()->ReportButton->click();
    const QList<EditDocumentWindow *> editors = compareOutputEditors();
    QCOMPARE(editors.size(), 1);
    EditDocumentWindow *editor = editors.first();
    QVERIFY(editor->windowTitle().startsWith(QStringLiteral("Compare parameters 20")));
    QTextDocument *document = editor->editor()->document();
    for (const QString &name :
         {QStringLiteral("logo.png"), QStringLiteral("aura0.png"), QStringLiteral("aura2.png"),
          QStringLiteral("balance0.png"), QStringLiteral("balance2.png"),
          QStringLiteral("chakras.png"), QStringLiteral("diagram.png"),
          QStringLiteral("diagrami.png"), QStringLiteral("params.png"),
          QStringLiteral("doshas.png"), QStringLiteral("enneagram.png"),
          QStringLiteral("lifestyle.png"), QStringLiteral("lifestyle_6.png")}) {
        const QVariant image = document->resource(QTextDocument::ImageResource, QUrl(name));
        QVERIFY2(image.isValid(), qPrintable(name));
    }
    const QPixmap aura
            = document->resource(QTextDocument::ImageResource, QUrl("aura1.png")).value<QPixmap>();
    QCOMPARE(aura.size(), QSize(1620, 660));
    QCOMPARE(aura.devicePixelRatio(), 1.0);
    // The views are as the user left them.
    QCOMPARE(page.auraWidget->legendWidget()->currentRow(), 1);
    QCOMPARE(page.balanceLegend->currentRow(), 2);
    QCOMPARE(page.balanceWidget->currentSystemName(), QStringLiteral("All systems"));

    const QString pdf = dir.filePath(QStringLiteral("compare.pdf"));
    answerFileDialog(pdf);
    editor->form()->actionSave->trigger();
    const QString text = compareOutputRun(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const char *part :
         {"Homeostasis", "Anna", "Bert", "Cleo", "Energy Field", "Energy balance",
          "1. Heart 2. Liver", "Analysis of stress", "Alignment", "HS left", "Enneagram"})
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);
    QVERIFY(!text.contains(QStringLiteral("[%")));
    const QString shots = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!shots.isEmpty())
        compareOutputRun(QStringLiteral("pdftoppm"),
                         {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"), pdf,
                          shots + QStringLiteral("/compare_report")});
    delete editor;
}

void TestCompareWindow::comparisonReportCancelled()
{
    compareOutputRights();
    compareTestThreeScans();
    AppConfig::instance()->remove(QStringLiteral("fullreport/tabs"));
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    whenModalShown<FullReportOptionsDialog>(
            [](FullReportOptionsDialog *dialog) { dialog->reject(); });
    page.form()->ReportButton->click();
    QVERIFY(compareOutputEditors().isEmpty());
    QVERIFY(AppConfig::instance()->stringValue(QStringLiteral("fullreport/tabs")).isEmpty());
}

void TestCompareWindow::parametersReport()
{
    compareOutputRights();
    compareTestThreeScans();
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    page.form()->actionPrintParameters->trigger();
    const QList<EditDocumentWindow *> editors = compareOutputEditors();
    QCOMPARE(editors.size(), 1);
    QVERIFY(editors.first()->windowTitle().startsWith(QStringLiteral("Compare parameters ")));
    const QString html = editors.first()->editor()->document()->toPlainText();
    for (const char *part : {"Parameters", "Organs and systems", "Fingers and sectors", "Anna,"})
        QVERIFY2(html.contains(QString::fromUtf8(part)), part);
    delete editors.first();
}

void TestCompareWindow::statisticsWindow()
{
    compareOutputRights();
    compareTestCache(31, compareTestRecording({10, 30, 20}, {5, 7, 9}));
    compareTestEntry(31, ExperimentTypes::ENVIRONMENT_SCAN, QStringLiteral("Room 31"));
    Compare::instance()->setExpType(ExperimentTypes::ENVIRONMENT_SCAN);
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::ENVIRONMENT_SCAN);
    const QString ownTitle = MonStatwindow().windowTitle();
    QString title;
    int plots = -1;
    whenModalShown<MonStatwindow>([&](MonStatwindow *window) {
        title = window->windowTitle();
        plots = window->plot->entries().size();
        window->reject();
    });
    page.form()->StatisticsButton->click();
    QCOMPARE(title, ownTitle + QStringLiteral(" - Compare room air [*]"));
    QCOMPARE(plots, page.envPlots->entries().size());
    QVERIFY(page.findChildren<MonStatwindow *>().isEmpty());
}

void TestCompareWindow::neurodynamicText()
{
    compareTestThreeScans();
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    QVERIFY(page.form()->NeurodynamicsContent->toPlainText().startsWith(
            QStringLiteral("The level of psychodynamics")));
    Compare::instance()->clear();
    compareTestCache(11, compareTestDocument("Anna", 44.4, 44.5));
    compareTestEntry(11, ExperimentTypes::FULL_SCAN, QStringLiteral("Anna"));
    Compare::instance()->setExpType(ExperimentTypes::FULL_SCAN);
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    QVERIFY(!page.form()->actionNeurodynamic->isVisible());
    QCOMPARE(page.form()->NeurodynamicsContent->toPlainText(), QString());
    page.loadExperiments(ExperimentTypes::CALIBRATION_SCAN);
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    QCOMPARE(page.form()->NeurodynamicsContent->toPlainText(), QString());
}

void TestCompareWindow::balanceViewKeepsSystem()
{
    compareTestThreeScans();
    CompareWindow page;
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    QCOMPARE(page.balanceWidget->systemBox()->count(), 3);
    page.balanceWidget->setCurrentSystem(2);
    QCOMPARE(page.balanceWidget->legendLabel()->text(), QStringLiteral("1. Liver"));
    page.balanceLegend->setCurrentRow(1);
    QCOMPARE(page.balanceWidget->currentSystemName(), QStringLiteral("Digestive system"));
    QCOMPARE(page.balanceWidget->legendLabel()->text(), QStringLiteral("1. Liver"));
}

VELMORA_TEST_MAIN(TestCompareWindow)
#include "tst_comparewindow.moc"
