#include "tests/support/testmain.h"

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
#include "display/sebcontainerwidget.h"
#include "document/datafile.h"
#include "document/fingerparams.h"
#include "mainwindow/compare.h"
#include "pictures/doshaswidget.h"
#include "plot/barchartwidget_p.h"
#include "plot/lineplotseries.h"
#include "plot/lineplotwidget_p.h"
#include "tests/reports/energyreportfixture.h"
#include "ui_comparefieldswidget.h"
#include "ui_comparewindow.h"
#include "widgets/menubuttonaction.h"
#include "widgets/overlaywidget.h"
#include "windows/comparison/comparefieldswidget.h"
#include "windows/comparison/comparewindow.h"
#include "windows/detail/viewfingerwindow.h"

#include <QComboBox>
#include <QDataStream>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTabWidget>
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
        Compare::instance()->setExpType(ExperimentTypes::FULL_SCAN);
    }
}

VELMORA_TEST_MAIN(TestCompareWindow)
#include "tst_comparewindow.moc"
