/*
 * Runs two end-to-end tests against a local service: scans are calculated there, their documents
 * are written to disk, and the real windows load them and are checked. Both tests share one
 * mounted service, which must be started, and its function list handed to UserData, before either
 * runs. The first test follows a single scan into the viewer and its full-scan window. The second
 * puts three scans into the shared Compare list and checks that the comparison page picks them up
 * from there.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/htmltable.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/items/carditem.h"
#include "cloud/items/expitem.h"
#include "cloud/userdata.h"
#include "display/aurawidget.h"
#include "display/chakrawidget.h"
#include "display/diagramwidget.h"
#include "display/fingerpanel.h"
#include "display/fingersgridwidget.h"
#include "display/legendwidget.h"
#include "document/datafile.h"
#include "document/fingerparam.h"
#include "document/fingerparams.h"
#include "document/fingersector.h"
#include "mainwindow/compare.h"
#include "pictures/aurawidget_p.h"
#include "pictures/chakrawidget_p.h"
#include "pictures/diagramwidget_p.h"
#include "pictures/doshaswidget.h"
#include "pictures/radardiagramwidget.h"
#include "tests/localservice/localservicefixture.h"
#include "ui_energywindow.h"
#include "windows/comparison/comparewindow.h"
#include "windows/viewer/energywindow.h"
#include "windows/viewer/viewexpwidget.h"

#include <QActionGroup>
#include <QFile>
#include <QTreeWidget>

namespace {

using LocalServiceFixture::Mounted;

// The views that the full-scan window offers for its document.
QStringList viewerOfferedViews(EnergyWindow &window)
{
    QStringList names;
    for (QAction *action : window.form()->mainToolBar->actions()) {
        // Only visible actions with a non-empty "key" property count as views; separators and
        // other toolbar buttons without one drop out. Object names are collected rather than
        // texts, so the result does not depend on the display names.
        if (action->isVisible() && !action->property("key").toString().isEmpty())
            names.append(action->objectName());
    }
    return names;
}

} // namespace

// The document that the local service calculates for a scan, opened as the
// user opens it: in the viewer, which shows it in the full-scan window.
class TestLocalServiceViewer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase before the other slots, and skips them if it fails, so the tests
    // can rely on a running service.
    void initTestCase();
    void calculatedScanFillsTheFullScanWindow();
    void threeCalculatedScansCompared();

private:
    // Lives as long as the test object, so cards and scans added by one test are still in the
    // service when the next one runs.
    Mounted m_mounted;
};

void TestLocalServiceViewer::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
    QVERIFY(m_mounted.start());
    // Needs the started service, since the function list is fetched from it. The list is wrapped
    // under the "functions" key.
    UserData::instance()->loadFunctions(
            QJsonObject{{"functions", m_mounted.service().functions()}});
}

void TestLocalServiceViewer::calculatedScanFillsTheFullScanWindow()
{
    // The birthday matters: the biorhythms view is expected further down.
    const int card = m_mounted.service().addCard(LocalServiceFixture::userLogin, "Ida Holm", 1,
                                                 "1990-03-04");
    const QVector<ExperimentBuilder::Picture> pictures = LocalServiceFixture::emulatorPictures();
    QCOMPARE(pictures.size(), 10);
    QString error;
    const int expid
            = m_mounted.service().addFullScan(LocalServiceFixture::userLogin, card, pictures,
                                              QDateTime::currentDateTime(), "morning", "", &error);
    // The service's own error text becomes the failure message.
    QVERIFY2(expid > 0, qPrintable(error));
    const QString path = TestSupport::testDataDir() + "calculated.vdf";
    {
        // The inner block destroys the QFile, which flushes and closes it, before the viewer opens
        // the same path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(m_mounted.service().experimentDocument(expid));
    }

    ViewExpWidget viewer;
    viewer.resize(1200, 800);
    viewer.show();
    QVERIFY(viewer.openExperiment(path, QSharedPointer<CardItem>(), expid, "morning"));
    // The cast gives null both when no window exists for the type and when it is of another class,
    // so the next check covers both.
    auto *window = qobject_cast<EnergyWindow *>(viewer.windowForType(ExperimentTypes::FULL_SCAN));
    QVERIFY(window);
    QCOMPARE(viewer.dataFile()->userName(), QStringLiteral("Ida Holm"));

    // Every topic that the calculation writes is offered, and every view of
    // the account: the biorhythms of a card with a birthday, both products
    // views and the conclusions.
    const QStringList offered = viewerOfferedViews(*window);
    for (const char *view :
         {"actionLifestyle", "actionEnergy_field", "actionChakras", "actionDoshas",
          "actionVertebras", "actionTeeth", "actionEnneagram", "actionAnalysis", "actionDiagram",
          "actionDiagramI", "actionBalance", "actionScreening", "actionYinYang", "actionFingers",
          "actionBiorhythms", "actionProducts", "actionProducts2"})
        QVERIFY2(offered.contains(QLatin1String(view)), view);
    QVERIFY(window->form()->actionConclusions->isVisible());
    // The account's display names, not the text of a switch.
    QCOMPARE(window->form()->AnalysisHeaderLabel->text(), QStringLiteral("Energy Scan Analysis"));
    QCOMPARE(window->form()->actionAnalysis->text(), QStringLiteral("Analysis"));
    QCOMPARE(window->form()->actionVertebras->text(), QStringLiteral("Vertebrae"));
    // The parameter table names fingers and their organ sectors.
    HtmlTable table(0, 0);
    // Expected layout: row 0 holds the title, row 1 the column headings, row 2 the first finger
    // with its whole image, and its sectors start at row 3.
    DataFile::fingersTable({viewer.dataFile()}, table, true, {}, {});
    QCOMPARE(table.cell(0, 0).toString(), QStringLiteral("Fingers and sectors"));
    QCOMPARE(table.cell(1, 0).toString(), QStringLiteral("Finger"));
    const FingerParam *first = viewer.dataFile()->fingerParams()->fingerList().first();
    QCOMPARE(table.cell(2, 0).toString(), first->name());
    QCOMPARE(table.cell(2, 1).toString(), QStringLiteral("Whole image"));
    // Its organ sectors, each with its name.
    QVERIFY(!first->sectorList().isEmpty());
    for (int i = 0; i < first->sectorList().size(); ++i) {
        // Sector i sits in row 3 + i, so the third sector (i = 2) is in row 5. The empty check
        // comes first because two empty names would compare as equal.
        QVERIFY(!table.cell(3 + i, 1).toString().isEmpty());
        QCOMPARE(table.cell(3 + i, 1).toString(), first->sectorList().at(i)->name());
    }
    for (int i = 0; i < 10; ++i)
        QVERIFY2(!window->fingersGrid()->panel(i)->isNull(), qPrintable(QString::number(i)));
    // One document is open, so one chakra entry and, below, one aura view are expected.
    QCOMPARE(window->chakraWidget()->chakras()->entries().size(), 1);
    QVERIFY(!window->areaDiagram()->dataSets().isEmpty());
    QCOMPARE(window->auraWidget()->viewCount(), 1);
    QVERIFY(window->form()->ScreenTreeWidget->topLevelItemCount() > 0);
    QVERIFY(!window->doshasWidget()->isEmpty());
    QVERIFY(!window->enneagramWidget()->isEmpty());
    for (QAction *action : window->viewGroup()->actions()) {
        if (!action->isVisible())
            continue;
        // Triggering goes the way a click does, so each visible view is really switched to. The
        // check after it expects the action to end up checked even if it was the current view
        // already.
        action->trigger();
        QVERIFY(action->isChecked());
    }
}

void TestLocalServiceViewer::threeCalculatedScansCompared()
{
    // The source manager is a process-wide instance, so the download source is created only if
    // none is registered yet.
    ContentSourceManager *sources = ContentSourceManager::instance();
    if (!sources->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE))
        sources->createDownloadSource(TestSupport::testDataDir() + "cache",
                                      ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    const QVector<ExperimentBuilder::Picture> pictures = LocalServiceFixture::emulatorPictures();
    QCOMPARE(pictures.size(), 10);
    const QStringList names{"Eva Lund", "Ole Berg", "Kim Sato"};
    // Compare is shared as well. A failed check returns from the function before the clear at the
    // end, so the list is also emptied here to make the count of three hold.
    Compare::instance()->clear();
    for (int i = 0; i < names.size(); ++i) {
        // i % 2 gives 0, 1, 0 and the birthdays run from 1985-01-01 to 1985-01-03. The single
        // appended digit keeps the date valid for up to nine names.
        const int card = m_mounted.service().addCard(LocalServiceFixture::userLogin, names.at(i),
                                                     i % 2, "1985-01-0" + QString::number(i + 1));
        // The scans are dated today, yesterday and two days ago.
        const int expid = m_mounted.service().addFullScan(
                LocalServiceFixture::userLogin, card, pictures,
                QDateTime::currentDateTime().addDays(-i), QString(), QString());
        QVERIFY(expid > 0);
        // As the experiment download queue leaves it in the cache.
        TestSupport::writeFile(sources->getExpFileName(expid),
                               m_mounted.service().experimentDocument(expid));
        QSharedPointer<CardItem> cardItem(new CardItem);
        cardItem->setName(names.at(i));
        QSharedPointer<ExpItem> experiment(new ExpItem);
        // The id must be the one used for the cache file name above, as it ties this entry to its
        // document.
        experiment->setId(expid);
        experiment->setExptype(ExperimentTypes::FULL_SCAN);
        Compare::instance()->add(cardItem, experiment);
    }

    CompareWindow page;
    page.resize(1280, 800);
    page.show();
    // Only the type is passed, so the list has to be filled and the documents cached before this
    // call.
    page.loadExperiments(ExperimentTypes::FULL_SCAN);
    auto *aura = page.findChild<AuraWidget *>();
    QVERIFY(aura);
    QCOMPARE(aura->viewCount(), 3);
    QCOMPARE(aura->legendWidget()->count(), 3);
    for (const char *view : {"actionEnergy_field", "actionChakras", "actionDiagram_S",
                             "actionBalance", "actionFingers", "actionNeurodynamic"}) {
        // The lookup is by object name through all descendants and gives null if nothing matches,
        // hence the pointer test before isVisible.
        auto *action = page.findChild<QAction *>(QLatin1String(view));
        QVERIFY2(action && action->isVisible(), view);
    }
    Compare::instance()->clear();
}

// The class is declared in a source file, so its moc code is included after it; without that the
// Q_OBJECT members would have no definitions.
VELMORA_TEST_MAIN(TestLocalServiceViewer)
#include "tst_localserviceviewer.moc"
