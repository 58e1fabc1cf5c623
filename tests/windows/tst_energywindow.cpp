/*
 * Checks, with Qt Test, the window that shows a scan document: which views its toolbar offers and
 * in which order, what each page shows, and what clicks and settings change. A test usually writes
 * a document through FullScanFixture, loads it into a DataFile, hands its address to
 * EnergyWindow::setDataFile and reads the widgets back. Rights and AppConfig are shared by the
 * whole process, so init() resets them before each test. Rights and a stored tab order must be in
 * place before the window is constructed; a tab order stored later takes effect through
 * restoreTabs().
 */
#include "tests/support/cataloguelanguage.h"
#include "tests/support/testmain.h"
#include "tests/support/textrecorder.h"

#include "app/appconfig.h"
#include "app/custommessageform.h"
#include "app/drawhelpers.h"
#include "app/texthelpers.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/downloadsource.h"
#include "display/aurawidget.h"
#include "display/biorhythmsform.h"
#include "display/chakrawidget.h"
#include "display/diagramwidget.h"
#include "display/fingerpanel.h"
#include "display/fingersgridwidget.h"
#include "display/hzonesbarwidget.h"
#include "display/multiimagepanel.h"
#include "display/qplotwidget.h"
#include "display/sebcontainerwidget.h"
#include "document/datafile.h"
#include "document/ellipse.h"
#include "document/scanimageset.h"
#include "interpretation/enneagramparams.h"
#include "interpretation/organsparams.h"
#include "pictures/aurawidget_p.h"
#include "pictures/chakrawidget_p.h"
#include "pictures/diagramwidget_p.h"
#include "pictures/doshaswidget.h"
#include "pictures/lifestylewidget.h"
#include "pictures/radardiagramwidget.h"
#include "pictures/teethwidget.h"
#include "plot/hzonesbarwidget_p.h"
#include "reports/balancewidget.h"
#include "tests/app/modaldialog.h"
#include "tests/windows/fullscanfixture.h"
#include "ui_energywindow.h"
#include "widgets/exttextbrowser.h"
#include "widgets/imagenoteitem.h"
#include "widgets/quickinfowidget.h"
#include "windows/detail/viewfingerwindow.h"
#include "windows/viewer/energywindow.h"
#include "windows/viewer/spheredialog.h"

#include <QDesktopServices>
#include <QMessageBox>

#include <QActionGroup>
#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextFrame>
#include <QTextTable>
#include <QToolBar>
#include <QTreeWidget>

#include <memory>

namespace {

using FullScanFixture::Options;
using EnergyWindowOrder = QList<QPair<QString, bool>>;

// Keeps the order of the list, so comparing the result also checks the order on the toolbar.
// Hidden actions are included, since visibility is not asked here.
QStringList energyWindowActionNames(const QList<QAction *> &actions)
{
    QStringList names;
    for (const QAction *action : actions)
        names.append(action->objectName());
    return names;
}

// Returns the views the user could choose now, in toolbar order. The two commands at the end of
// the bar carry no "key" property and drop out, even while they are visible.
QStringList energyWindowVisibleViews(EnergyWindow &window)
{
    QStringList names;
    for (QAction *action : window.form()->mainToolBar->actions()) {
        // QAction::isVisible() is the action's own flag, not that of a widget, so this works for a
        // window that was not shown.
        if (action->isVisible() && !action->property("key").toString().isEmpty())
            names.append(action->objectName());
    }
    return names;
}

// A document on disk together with the DataFile read from it. The folder is declared before the
// file object and so is destroyed after it. Loading again refills the same DataFile, so a test can
// hand the window the same pointer with other contents.
struct EnergyWindowDocument
{
    // The count has its initial value before this body runs, so the first file written is
    // scan1.vdf. An id of -1 stands for a scan without an experiment, which offers no products
    // views.
    explicit EnergyWindowDocument(const Options &options = Options(), int expId = -1)
    {
        load(options, expId);
    }
    bool load(const Options &options, int expId = -1)
    {
        // The counter goes up before it is used, so a second load writes scan2.vdf instead of
        // overwriting the file the DataFile was read from before.
        const QString path
                = FullScanFixture::write(dir, QStringLiteral("scan%1.vdf").arg(++count), options);
        // The id is set after loading and whatever the result, so an id left from an earlier load
        // does not stay behind. The result goes to callers for which a readable file is part of
        // the test.
        const bool ok = file.load(path);
        file.setExpId(expId);
        return ok;
    }
    QTemporaryDir dir;
    DataFile file;
    int count = 0;
};

// Writes the list in the window's own stored form under the setting it reads. Call it before
// constructing the window, or call restoreTabs() afterwards; storing alone does not change an open
// window.
void storeEnergyWindowTabs(const QList<QPair<QString, bool>> &order)
{
    AppConfig::instance()->setValue(QStringLiteral("viewFullScan/tabs"),
                                    QString::fromLatin1(EnergyWindow::writeTabOrder(order)));
}

// The offline image string of ten finger pictures, as a scan without a
// connection stores it.
QByteArray energyWindowOfflineImages()
{
    ScanImageSet set;
    Ellipse ellipse;
    ellipse.set(20, 15, 8, 6, 0);
    // The grey level rises by ten per finger, from 40 for finger 0 to 130 for finger 9, so no two
    // of the pictures are alike.
    for (int finger = 0; finger < 10; ++finger) {
        QImage image(40, 30, QImage::Format_Grayscale8);
        image.fill(40 + finger * 10);
        set.addImage(finger, finger, &ellipse, image, QString());
    }
    return set.toOfflineDataString().toUtf8();
}

// Catches the links handed to the desktop.
class EnergyWindowLinkCatcher : public QObject
{
    Q_OBJECT

public:
    // Links in the order of their arrival. The test counts them and looks at their schemes after
    // the handlers are removed.
    QList<QUrl> urls;

public slots:
    // QDesktopServices calls this by its name as a string, so it has to remain a slot with a
    // single QUrl argument; renaming it means changing the setUrlHandler() call as well.
    void open(const QUrl &url) { urls.append(url); }
};

// Finds the finger details windows among the application's top-level widgets, as the slots that
// open them hand nothing back to the tests. Hidden windows are found too, so a window counts until
// it is deleted, not just until it is closed.
QList<ViewFingerWindow *> energyWindowFingerWindows()
{
    QList<ViewFingerWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<ViewFingerWindow *>(widget))
            windows.append(window);
    }
    return windows;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data fills
// the table for the slot named without that ending, which then runs once per row. init() and
// cleanup() surround each of these runs, so rows do not inherit settings from one another.
class TestEnergyWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void constructionWithEveryRight();
    void missingRightsRemoveViews();
    void tabOrder_data();
    void tabOrder();
    void damagedTabOrderChangesNothing_data();
    void damagedTabOrderChangesNothing();
    void fullScanDocumentFillsEveryView();
    void pagesBuiltWhenFirstShown();
    void documentWithoutDataClearsViews();
    void offlineDocuments();
    void hiddenViewStaysFilled();
    void organTreeKeepsExpandedRows();
    void diagramMarks_data();
    void diagramMarks();
    void energyReserveLabel_data();
    void energyReserveLabel();
    void organLabels();
    void organLabelsInTheLanguage_data();
    void organLabelsInTheLanguage();
    void organLabelsAsTheyAreRead_data();
    void organLabelsAsTheyAreRead();
    void products();
    void fingerClicksOpenDetails();
    void palettesReachPanelsAndSettings();
    void diagramToggles();
    void pictureClicksAndHover();
    void selections();
    void informationPanels();
    void vertebraBalance_data();
    void vertebraBalance();
    void chakraTexts();
};

// Runs once, before the first init(). The settings loaded here stay in use for the whole run,
// which is why init() has to remove the keys that tests or windows may have changed.
void TestEnergyWindow::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
    ContentSourceManager::init();
}

// Gives every test the same start: all rights, and no stored tab order, palette or chakra
// switches. Without it, the rights taken away in missingRightsRemoveViews() or a tab list stored
// by one row would decide what the next window shows. A test that stores another view setting
// needs its key added here.
void TestEnergyWindow::init()
{
    FullScanFixture::grantRights(FullScanFixture::allRights());
    AppConfig *config = AppConfig::instance();
    for (const char *key : {"viewFullScan/tabs", "viewFullScan/palette", "viewFullScan/paletteAura",
                            "chakrawidget/simpleview", "chakrawidget/onlyCenters"})
        config->remove(QLatin1String(key));
}

// A failed check leaves the test function at once, before its own qDeleteAll(). Deleting the
// leftover finger windows here keeps them out of the counts of the next test.
void TestEnergyWindow::cleanup()
{
    qDeleteAll(energyWindowFingerWindows());
}

void TestEnergyWindow::constructionWithEveryRight()
{
    EnergyWindow window;
    Ui::EnergyWindow *ui = window.form();
    // The whole list is compared, so an added, missing or moved action fails. The last two entries
    // are commands, not views.
    QCOMPARE(energyWindowActionNames(ui->mainToolBar->actions()),
             QStringList({"actionLifestyle", "actionEnergy_field", "actionChakras", "actionDoshas",
                          "actionVertebras", "actionTeeth", "actionEnneagram", "actionAnalysis",
                          "actionDiagram", "actionDiagramI", "actionBalance", "actionScreening",
                          "actionYinYang", "actionBiorhythms", "actionProducts", "actionProducts2",
                          "actionFingers", "actionConclusions", "actionExportParameters"}));
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->LifestyleTab);
    QVERIFY(ui->actionLifestyle->isChecked());
    // The two products views need different keys, as the stored tab order tells the views apart by
    // key alone.
    QCOMPARE(ui->actionProducts2->property("key").toString(), QStringLiteral("products2"));
    // Without stored palettes the contrast palette is chosen.
    QVERIFY(ui->actionShowNewPalette->isChecked());
    QVERIFY(ui->actionShowNewPaletteAura->isChecked());
    // The tests use three palette numbers: 0 for the original image, 1 for the old palette and 2
    // for the new one. The fingers page and the energy field keep separate choices, so both are
    // checked.
    QCOMPARE(window.fingersGrid()->panel(0)->showImagePalette(), 2);
    QCOMPARE(window.auraWidget()->auraPalette(), 2);
    QVERIFY(window.auraDetails());
    // The views' texts from the account, the tree captions with their suffix.
    QCOMPARE(ui->actionAnalysis->text(), QStringLiteral("Analysis"));
    QCOMPARE(ui->ScreenTreeLabel->text(), QStringLiteral("Organs and systems (Balance/Energy)"));
    QVERIFY(ui->CreateMusicButton->toolTip().contains("https://velmora.example/"));
    // The meridian row first, in the ratio 30 : 40 : 30 (the panel is made
    // when first asked for: before the layout is looked at).
    MultiImagePanel *const meridians = window.meridianPanel();
    QCOMPARE(ui->YinYangLayout->itemAt(0)->widget(), meridians);
    // Twelve pictures, so 11 is the last valid index; a picture that failed to load at the end of
    // the row would show up as null.
    QCOMPARE(window.meridianPanel()->count(), 12);
    QVERIFY(!window.meridianPanel()->pixmap(11).isNull());
    // Index 1 is the middle part of the ratio, behind the meridian row that was put in at index 0.
    // If the row were added without its stretch, the other values would stand one place off.
    QCOMPARE(ui->YinYangLayout->stretch(1), 40);
    // The vertebra page keeps room for all five bars and shows two.
    QVERIFY(window.vertebrasBars()->isBarExpanded(SEBContainerWidget::EnergyBar));
    QVERIFY(window.vertebrasBars()->isBarExpanded(SEBContainerWidget::BalanceBar));
    QVERIFY(!window.vertebrasBars()->isBarExpanded(SEBContainerWidget::StressBar));
    QVERIFY(ui->actionExportParameters->isEnabled());
    QVERIFY(ui->FingersSaveAsPictureButton->isEnabled());
    QVERIFY(ui->CreateMusicButton->isEnabled());
    QVERIFY(window.productsBrowser()->openLinksExternally());
}

void TestEnergyWindow::missingRightsRemoveViews()
{
    QStringList rights = FullScanFixture::allRights();
    // Three of these rights belong to views and take four actions away, since "diagram" covers
    // both diagram pages. The other two belong to parts of a page: the details panel of the energy
    // field and the chakra description.
    for (const char *right :
         {"diagram", "lifestyle", "products2", "efield_sectors", "chakras_description"})
        rights.removeAll(QLatin1String(right));
    FullScanFixture::grantRights(rights);
    EnergyWindow window;
    Ui::EnergyWindow *ui = window.form();
    const QStringList onBar = energyWindowActionNames(ui->mainToolBar->actions());
    for (const char *name :
         {"actionDiagram", "actionDiagramI", "actionLifestyle", "actionProducts2"}) {
        QVERIFY2(!onBar.contains(QLatin1String(name)), name);
        // The group is asked as well as the bar, because the group holds the checked view; an
        // action left in it could still be the current one.
        QVERIFY(!window.viewGroup()->actions().contains(window.findChild<QAction *>(name)));
    }
    // The first view offered is current instead of Lifestyle.
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->EnergyFieldTab);
    // Without the right there is no details panel at all and the getter returns null, so code that
    // uses auraDetails() has to test the pointer.
    QVERIFY(!window.auraDetails());
    QVERIFY(ui->ChakraDescriptionWidget->isHidden());
    QStringList keys;
    for (const IconTextItem &item : window.tabActions())
        keys.append(item.key);
    QVERIFY(!keys.contains("products2"));
    QVERIFY(!keys.contains(QString()));
    // The bar holds 19 actions with every right and 15 here. Two of them are the commands without
    // a key, which leaves 13 views in tabActions().
    QCOMPARE(keys.size(), onBar.size() - 2);

    // A document with lifestyle data does not bring the view back.
    EnergyWindowDocument document;
    // Loading a document decides anew which views are visible by the data it holds, so a removed
    // view has to stay hidden through that step too.
    window.setDataFile(&document.file);
    QVERIFY(!ui->actionLifestyle->isVisible());
    QVERIFY(!ui->actionDiagram->isVisible());
}

void TestEnergyWindow::tabOrder_data()
{
    using Order = EnergyWindowOrder;
    // The first column is the stored list. The others give the names expected at the front of the
    // bar, the actions expected to be hidden, and the view that is current afterwards.
    QTest::addColumn<Order>("order");
    QTest::addColumn<QStringList>("front");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QString>("current");

    // Listed views take the front in the stored order and the rest follow in their built-in order.
    // Lifestyle stays current although it now stands third: a new order alone does not change the
    // page.
    QTest::newRow("new order") << Order{{"fingers", true}, {"chakras", true}, {"lifestyle", true}}
                               << QStringList{"actionFingers", "actionChakras", "actionLifestyle",
                                              "actionEnergy_field", "actionDoshas"}
                               << QStringList() << "actionLifestyle";
    // The current view is switched off, so the next offered one takes over. A hidden view keeps
    // its place on the bar, and the key "fullscan" belongs to the energy field.
    QTest::newRow("current switched off")
            << Order{{"lifestyle", false}, {"fullscan", true}}
            << QStringList{"actionLifestyle", "actionEnergy_field", "actionChakras"}
            << QStringList{"actionLifestyle"} << "actionEnergy_field";
    // An entry's place in the list is its place on the bar. The unknown key at place 0 is skipped
    // and Lifestyle stays there, while "teeth", the second entry, becomes the second action.
    QTest::newRow("unknown and missing keys skipped")
            << Order{{"nosuchview", true}, {"teeth", true}}
            << QStringList{"actionLifestyle", "actionTeeth", "actionEnergy_field"} << QStringList()
            << "actionLifestyle";
    // When "products" occurs twice, the second entry counts for the second products view. Here
    // that view is placed second and switched off, while the first one stays visible.
    QTest::newRow("old list with two products entries")
            << Order{{"products", true}, {"products", false}}
            << QStringList{"actionProducts", "actionProducts2", "actionLifestyle"}
            << QStringList{"actionProducts2"} << "actionLifestyle";
}

void TestEnergyWindow::tabOrder()
{
    QFETCH(EnergyWindowOrder, order);
    QFETCH(QStringList, front);
    QFETCH(QStringList, hidden);
    QFETCH(QString, current);

    // Has to come before the window, whose constructor applies the stored list.
    storeEnergyWindowTabs(order);
    EnergyWindow window;
    QToolBar *bar = window.form()->mainToolBar;
    // The first pass checks what the constructor made of the list, the second what restoreTabs()
    // made of it when it was applied already. An action moved or added twice would show in the
    // second pass.
    for (int pass = 0; pass < 2; ++pass) {
        const QStringList names = energyWindowActionNames(bar->actions());
        // Only as many names as the row gives are compared; the views behind them are not part of
        // the row.
        QVERIFY2(names.mid(0, front.size()) == front, qPrintable(names.join(' ')));
        // The commands stay last.
        QCOMPARE(names.mid(names.size() - 2),
                 QStringList({"actionConclusions", "actionExportParameters"}));
        for (QAction *action : bar->actions()) {
            // No document is set, so visibility depends on the user's switch alone. The "hidden"
            // property keeps that switch apart from the action's visibility, which a document
            // without the view's data also turns off.
            QCOMPARE(action->isVisible(), !hidden.contains(action->objectName()));
            QCOMPARE(action->property("hidden").toBool(), hidden.contains(action->objectName()));
        }
        QCOMPARE(window.viewGroup()->checkedAction()->objectName(), current);
        // Applying the same list again changes nothing.
        window.restoreTabs();
    }
}

void TestEnergyWindow::damagedTabOrderChangesNothing_data()
{
    QTest::addColumn<QString>("text");
    QByteArray huge;
    {
        // Writes a stored list by hand: a count, then a name and a flag per entry. The fixed
        // stream version keeps the bytes the same whichever Qt runs the test.
        QDataStream stream(&huge, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_5_6);
        // The count claims 2147483632 entries, but one follows. A reader that reserved memory by
        // this number, or trusted it in its loop, would fail here.
        stream << qint32(0x7ffffff0) << QStringLiteral("fingers") << true;
    }
    QByteArray truncated = EnergyWindow::writeTabOrder({{"fingers", false}, {"teeth", false}});
    // The cut is made in the decoded bytes. Chopping the base64 text would mostly test the
    // decoder, while this gives valid base64 around a list that ends too early.
    truncated = QByteArray::fromBase64(truncated);
    // The first entry remains readable, yet the test expects an empty result: a damaged list is
    // dropped as a whole and not applied in part.
    truncated.chop(3);
    QTest::newRow("not base64") << QStringLiteral("!!!***");
    QTest::newRow("count larger than the data") << QString::fromLatin1(huge.toBase64());
    QTest::newRow("truncated") << QString::fromLatin1(truncated.toBase64());
    QTest::newRow("empty") << QString();
}

void TestEnergyWindow::damagedTabOrderChangesNothing()
{
    QFETCH(QString, text);
    // The reader is asked directly first, so a failure shows whether the reading or the window's
    // use of the result went wrong.
    QVERIFY(EnergyWindow::readTabOrder(text).isEmpty());
    // Stored as raw text, since storeEnergyWindowTabs() would produce a well-formed list.
    AppConfig::instance()->setValue(QStringLiteral("viewFullScan/tabs"), text);
    EnergyWindow window;
    // With nothing usable stored, the window keeps its built-in order, which begins with
    // Lifestyle, and hides no view.
    QCOMPARE(energyWindowActionNames(window.form()->mainToolBar->actions()).first(),
             QStringLiteral("actionLifestyle"));
    for (QAction *action : window.form()->mainToolBar->actions())
        QVERIFY(action->isVisible());
}

// The document of a full scan: every view it has data for is offered and
// shows that data.
void TestEnergyWindow::fullScanDocumentFillsEveryView()
{
    // Declared before the window, so it is destroyed after it and the pointer given to
    // setDataFile() stays valid as long as the window exists.
    EnergyWindowDocument document;
    EnergyWindow window;
    Ui::EnergyWindow *ui = window.form();
    QVERIFY(window.setDataFile(&document.file));

    // Fifteen of the seventeen views. Both products views are missing because the document has the
    // id -1; the two commands have no key and are checked separately.
    QCOMPARE(energyWindowVisibleViews(window),
             QStringList({"actionLifestyle", "actionEnergy_field", "actionChakras", "actionDoshas",
                          "actionVertebras", "actionTeeth", "actionEnneagram", "actionAnalysis",
                          "actionDiagram", "actionDiagramI", "actionBalance", "actionScreening",
                          "actionYinYang", "actionBiorhythms", "actionFingers"}));
    QVERIFY(ui->actionConclusions->isVisible());
    QVERIFY(ui->actionExportParameters->isVisible());
    // isHidden() is asked rather than isVisible(), since a widget inside a window that was not
    // shown reports itself as not visible.
    QVERIFY(!ui->stackedWidget->isHidden());
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->LifestyleTab);

    // Chakras with the summary: truncated alignment, one-decimal energy.
    QCOMPARE(window.chakraWidget()->chakras()->entries().size(), 1);
    QVERIFY2(ui->ChakrasHeaderLabel->text().startsWith("Chakras Alignment 87% Average energy 4.5"),
             qPrintable(ui->ChakrasHeaderLabel->text()));
    // Diagrams: the energy diagram carries the rescaled area values, hidden.
    QCOMPARE(window.areaDiagram()->dataSets().size(), 1);
    // Set 0 holds the energy values and set 1 the area values, which the health status button
    // shows later. The reference stays good only while no new document is set.
    const QVector<DiagramRecord> &sets = window.energyDiagram()->dataSets();
    QCOMPARE(sets.size(), 2);
    QVERIFY(!sets.at(1).visible);
    QCOMPARE(sets.at(1).penWidth, 3);
    // An area value of 0.5 becomes 0.5 * 5 / 3 + 4, about 4.83, which brings it into the range of
    // the energies it is drawn with.
    QCOMPARE(sets.at(1).leftSectors.at(0).value, 0.5 * 5.0 / 3.0 + 4.0);
    QCOMPARE(ui->HSLabel->text(), QStringLiteral("Energy reserve* 45%"));
    // Fingers with their pictures.
    for (int i = 0; i < 10; ++i)
        QVERIFY(!window.fingersGrid()->panel(i)->isNull());
    // Analysis and energy field.
    QVERIFY(window.analysisBars()->isBarExpanded(SEBContainerWidget::EnergyBar));
    QCOMPARE(window.auraWidget()->viewCount(), 1);
    QVERIFY(ui->EnergyHeaderLabel->text().contains("Energy"));
    // Organs: tree of systems and organs, balance list, meridians, vertebrae,
    // teeth.
    QCOMPARE(ui->ScreenTreeWidget->topLevelItemCount(), 3);
    QCOMPARE(ui->ScreenTreeWidget->topLevelItem(0)->childCount(), 2);
    QVERIFY(ui->ScreenTreeWidget->topLevelItem(0)->isSelected());
    // The box has one entry that does not depend on the document, as the test with a bare document
    // shows, plus one for each of the three systems.
    QCOMPARE(window.balanceWidget()->systemBox()->count(), 4);
    QCOMPARE(ui->YinYangListWidget->count(), 2);
    QCOMPARE(ui->YinYangListWidget->currentRow(), 0);
    QVERIFY(ui->VertebrasOrgansLabel->text().contains("Heart, Liver, Lungs"));
    QVERIFY(ui->TeethLabel->text().contains("Tooth #13 Canine (Cuspid)"));
    QVERIFY(!window.doshasWidget()->isEmpty());
    QVERIFY(!window.enneagramWidget()->isEmpty());
    // Products: no experiment id, no products views.
    QVERIFY(!ui->actionProducts->isVisible());
    QVERIFY(!ui->actionProducts2->isVisible());

    // Every offered view can be made current.
    for (QAction *action : window.viewGroup()->actions()) {
        // Actions of views without data stay in the group, here the two products views, and are
        // passed over.
        if (!action->isVisible())
            continue;
        // trigger() takes the same way as a click by the user, so the connection from the action
        // to its page is tested as well.
        action->trigger();
        QVERIFY(ui->stackedWidget->currentIndex() >= 0);
        QVERIFY(action->isChecked());
    }
}

// The meridian row, the biorhythm chart and the music overlay are made when
// their page is first shown (or first asked for): the window opens sooner,
// and what the page then shows is what the document says.
void TestEnergyWindow::pagesBuiltWhenFirstShown()
{
    EnergyWindowDocument document;
    // A precondition of the chart comparison further down: with an invalid date, the chart of the
    // document and the one without a birthday would be the same.
    QVERIFY(document.file.userBirthday().isValid());
    EnergyWindow window;
    Ui::EnergyWindow *ui = window.form();
    // This test shows the window for real, since the visibility and the width of the pages checked
    // below come from a layout that has run.
    window.resize(1200, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.setDataFile(&document.file));
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->LifestyleTab);
    // Searched among the children on purpose. Calling window.meridianPanel() here would build the
    // panel and spoil the check.
    QVERIFY(window.findChildren<MultiImagePanel *>().isEmpty());
    QVERIFY(window.findChildren<BiorhythmsForm *>().isEmpty());
    QVERIFY(window.findChildren<CustomMessageForm *>().isEmpty());

    // The meridian picture of the selected meridian, first in its row and
    // laid out and shown before the page is painted.
    ui->YinYangListWidget->setCurrentRow(1);
    // The row was selected while no panel existed. Building the panel has to take over that
    // selection, which the index 1 checked below proves.
    ui->actionYinYang->trigger();
    const QList<MultiImagePanel *> rows = window.findChildren<MultiImagePanel *>();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(ui->YinYangLayout->itemAt(0)->widget(), rows.first());
    QCOMPARE(ui->YinYangLayout->stretch(0), 30);
    QVERIFY(rows.first()->isVisible());
    // No events are processed between the trigger and this line, so the width shows that the new
    // row was laid out at once. A widget not yet laid out would have a width unrelated to the
    // page.
    QVERIFY(rows.first()->width() > 100);
    QCOMPARE(rows.first()->count(), 12);
    QCOMPARE(rows.first()->currentIndex(), 1);
    // From now on the panel has to follow the list directly, not just at the moment it is built.
    ui->YinYangListWidget->setCurrentRow(0);
    QCOMPARE(rows.first()->currentIndex(), 0);
    ui->actionLifestyle->trigger();
    ui->actionYinYang->trigger();
    // Leaving the page and coming back must find the panel already made; a second one would take
    // another place in the layout.
    QCOMPARE(window.findChildren<MultiImagePanel *>().size(), 1);

    // The chart of the document's birthday, whenever it is built.
    ui->actionBiorhythms->trigger();
    const QList<BiorhythmsForm *> charts = window.findChildren<BiorhythmsForm *>();
    QCOMPARE(charts.size(), 1);
    QVERIFY(charts.first()->isVisible());
    // Two charts built by hand serve as a measure, one with the document's birthday and one
    // without any.
    BiorhythmsForm same;
    same.setBirthday(document.file.userBirthday());
    BiorhythmsForm none;
    none.setBirthday(QDate());
    // All three charts are drawn at the same fixed size and a scale of 1.0, so the size of the
    // page on the screen does not influence the comparison.
    const QImage shown = charts.first()->plot()->renderPixmap(540, 360, 1.0).toImage();
    QCOMPARE(shown, same.plot()->renderPixmap(540, 360, 1.0).toImage());
    // Without this check the comparison above would also pass if the plot ignored the birthday.
    QVERIFY(shown != none.plot()->renderPixmap(540, 360, 1.0).toImage());
    QCOMPARE(charts.first()->periodText(), same.periodText());
}

void TestEnergyWindow::documentWithoutDataClearsViews()
{
    // The id 55 makes the products views appear, so that their disappearance can be seen with the
    // second document.
    EnergyWindowDocument document(Options(), 55);
    EnergyWindow window;
    Ui::EnergyWindow *ui = window.form();
    window.setDataFile(&document.file);
    QVERIFY(ui->actionScreening->isVisible());
    QVERIFY(ui->actionProducts2->isVisible());
    // Makes sure a tooth is coloured now. Otherwise the later check that the colour is gone would
    // also pass if it had never been there.
    bool toothColoured = false;
    for (const ImageNoteItem *note : window.teethWidget()->notes())
        toothColoured = toothColoured || (note->uid() == 1000 && note->brushColor().alpha() > 0);
    QVERIFY(toothColoured);
    window.form()->actionYinYang->trigger();

    // Each part of the document that the fixture can leave out is switched off except the organs'
    // details, which go with the organs themselves. An empty birthday takes the biorhythms away.
    Options bare;
    bare.organs = false;
    bare.chakras = false;
    bare.diagram = false;
    bare.fingers = false;
    bare.enneagram = false;
    bare.lifestyle = false;
    bare.birthday = "";
    // The same DataFile is refilled and set again. The window must read it afresh and cannot skip
    // the work because the pointer has not changed.
    QVERIFY(document.load(bare, -1));
    window.setDataFile(&document.file);

    // These two views do not depend on the parts switched off above and remain.
    QCOMPARE(energyWindowVisibleViews(window),
             QStringList({"actionEnergy_field", "actionAnalysis"}));
    // The yin-yang view has no data any more: the first offered view is shown.
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->EnergyFieldTab);
    QCOMPARE(window.lifestyleWidget()->sphere(0).value, 0.0);
    QVERIFY(!ui->actionExportParameters->isVisible());
    // Nothing of the first client stays in the hidden views.
    QCOMPARE(ui->ScreenTreeWidget->topLevelItemCount(), 0);
    QCOMPARE(ui->YinYangListWidget->count(), 0);
    // The one entry that is there without any system; with the first document there were four.
    QCOMPARE(window.balanceWidget()->systemBox()->count(), 1);
    QVERIFY(ui->TeethLabel->text().isEmpty());
    // The counterpart to the check before the reload: the same notes must now have a fully
    // transparent brush.
    for (const ImageNoteItem *note : window.teethWidget()->notes()) {
        if (note->uid() == 1000)
            QCOMPARE(note->brushColor().alpha(), 0);
    }
    QVERIFY(ui->VertebrasOrgansLabel->text().isEmpty());
    QVERIFY(window.chakraWidget()->chakras()->entries().isEmpty());
    QVERIFY(window.energyDiagram()->dataSets().isEmpty());
    QVERIFY(window.enneagramWidget()->isEmpty());
    QVERIFY(window.fingersGrid()->panel(0)->isNull());
    QVERIFY(window.productsBrowser()->toPlainText().isEmpty());
    QVERIFY(window.products2Browser()->toPlainText().isEmpty());
    QVERIFY(!window.productsReportShown());
    QVERIFY(ui->HSLabel->isHidden());
    // The tree still gets its width.
    QCOMPARE(ui->ScreenTreeWidget->width(), qMax(100, ui->ScreenLegendLabel->sizeHint().width()));
}

void TestEnergyWindow::offlineDocuments()
{
    // The user switched the fingers view off; an offline document shows it
    // all the same.
    storeEnergyWindowTabs({{"fingers", false}});
    EnergyWindowDocument document;
    EnergyWindow window;
    Ui::EnergyWindow *ui = window.form();
    window.setDataFile(&document.file);
    // An ordinary document respects the user's switch, which gives the contrast to the offline one
    // below.
    QVERIFY(!ui->actionFingers->isVisible());

    Options offline;
    offline.offlineData = energyWindowOfflineImages();
    QVERIFY(document.load(offline));
    QVERIFY(document.file.isOffline());
    window.setDataFile(&document.file);
    // The fingers view is the one view an offline document fills, so hiding it by the stored
    // switch would leave the user with nothing to look at.
    QCOMPARE(energyWindowVisibleViews(window), QStringList{"actionFingers"});
    QVERIFY(ui->actionConclusions->isVisible());
    QVERIFY(!ui->actionTeeth->isVisible());
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->FingersTab);
    QVERIFY(!window.fingersGrid()->panel(4)->isNull());
    // The previous client's data is gone from the hidden views.
    QCOMPARE(ui->ScreenTreeWidget->topLevelItemCount(), 0);
    QCOMPARE(window.auraWidget()->viewCount(), 0);
    QVERIFY(window.products2Browser()->toPlainText().isEmpty());
    // The pictures have no parameter set behind them: a click on one, or on
    // a sector, opens nothing, least of all the previous client's finger.
    FingerPanel *panel = window.fingersGrid()->panel(4);
    // This click goes through the panel and its signal, while the three calls below enter the
    // window's slots directly. Neither way may reach a details window.
    QTest::mouseClick(panel, Qt::LeftButton, {}, panel->rect().center());
    window.fingerPanelClicked(FingerType::Type(3));
    window.clickedOnAuraSector(FingerType::Type(2), 1);
    window.onClickOnDiagram(QString(), 1.0, FingerType::Type(0), 2);
    QVERIFY(energyWindowFingerWindows().isEmpty());

    // The file itself still loads, but its offline data is no list of pictures. The window then
    // offers no view and hides the page area instead of keeping the pictures of the document
    // before.
    offline.offlineData = "not an image list";
    QVERIFY(document.load(offline));
    window.setDataFile(&document.file);
    QVERIFY(energyWindowVisibleViews(window).isEmpty());
    QVERIFY(ui->stackedWidget->isHidden());
    QVERIFY(!ui->actionConclusions->isVisible());
    QVERIFY(window.fingersGrid()->panel(0)->isNull());
}

void TestEnergyWindow::hiddenViewStaysFilled()
{
    storeEnergyWindowTabs({{"teeth", false}});
    EnergyWindowDocument document;
    EnergyWindow window;
    window.setDataFile(&document.file);
    QVERIFY(!window.form()->actionTeeth->isVisible());
    // A switched-off view is filled like the others. That is why restoreTabs() can bring it back
    // below without the document being set again.
    QVERIFY(window.form()->TeethLabel->text().contains("Canine"));

    storeEnergyWindowTabs({{"teeth", true}});
    window.restoreTabs();
    QVERIFY(window.form()->actionTeeth->isVisible());

    // Every view switched off: nothing checked, no page area.
    QList<QPair<QString, bool>> none;
    // The keys come from the window, so the list covers each view it has, including any added
    // later.
    for (const IconTextItem &item : window.tabActions())
        none.append({item.key, false});
    storeEnergyWindowTabs(none);
    window.restoreTabs();
    // Either state is accepted: the group may have no checked action, or keep one that is itself
    // hidden. What counts is that no visible action claims to be current.
    QVERIFY(!window.viewGroup()->checkedAction()
            || !window.viewGroup()->checkedAction()->isVisible());
    QVERIFY(window.form()->stackedWidget->isHidden());
}

void TestEnergyWindow::organTreeKeepsExpandedRows()
{
    EnergyWindowDocument document;
    EnergyWindow window;
    QTreeWidget *tree = window.form()->ScreenTreeWidget;
    window.setDataFile(&document.file);
    // Rows 0 and 2 are opened and row 1 stays closed, so the test notices both a lost state and
    // one given to the wrong row.
    tree->topLevelItem(0)->setExpanded(true);
    tree->topLevelItem(2)->setExpanded(true);

    Options fewer;
    // The third system, one of the two opened rows, does not exist in this document.
    fewer.systems = 2;
    document.load(fewer);
    window.setDataFile(&document.file);
    QCOMPARE(tree->topLevelItemCount(), 2);
    QVERIFY(tree->topLevelItem(0)->isExpanded());
    QVERIFY(!tree->topLevelItem(1)->isExpanded());

    document.load(Options());
    window.setDataFile(&document.file);
    QVERIFY(tree->topLevelItem(0)->isExpanded());
    // The third system is back but closed. The open rows are taken over from the tree as it stood
    // just before, and the document with two systems had no third row to remember.
    QVERIFY(!tree->topLevelItem(2)->isExpanded());
}

void TestEnergyWindow::diagramMarks_data()
{
    QTest::addColumn<QVector<double>>("differences");
    QTest::addColumn<QStringList>("marks");
    // The mean is 2, so the values lie between 0.5 and 1.5 times the mean and none stands out.
    QTest::newRow("all normal") << QVector<double>{1, 2, 3}
                                << QStringList{"normal", "normal", "normal"};
    // The mean is 0.4. The last value is 2.5 times that and counts as high, while 0.1, a quarter
    // of the mean, is still normal.
    QTest::newRow("one high") << QVector<double>{0.1, 0.1, 1.0}
                              << QStringList{"normal", "normal", "high"};
    // The mean is about 1.17. The values of 2.0 are about 1.7 times the mean and normal; the
    // negative one is low.
    QTest::newRow("one low") << QVector<double>{2.0, 2.0, -0.5}
                             << QStringList{"normal", "normal", "low"};
    // The values cancel each other out, so there is no mean to measure them against, and the
    // result is an empty list rather than a division by zero.
    QTest::newRow("mean zero") << QVector<double>{1.0, -1.0} << QStringList();
    QTest::newRow("no values") << QVector<double>() << QStringList();
}

void TestEnergyWindow::diagramMarks()
{
    QFETCH(QVector<double>, differences);
    QFETCH(QStringList, marks);
    const QList<QPair<QColor, int>> result = EnergyWindow::diagramMarks(differences);
    QStringList names;
    for (int i = 0; i < result.size(); ++i) {
        // The second part of each pair is the index of the value it marks, here simply in the
        // order given.
        QCOMPARE(result.at(i).second, i);
        QCOMPARE(result.at(i).first.alpha(), 64);
        // QColor::rgb() sets the alpha byte to 255, so it is masked away before the comparison
        // with the plain colour values. The real alpha was checked in the line above.
        const QRgb rgb = result.at(i).first.rgb() & 0xffffff;
        // An unexpected colour becomes "?" rather than stopping the loop, so the final comparison
        // shows the whole row of marks.
        names.append(rgb == 0xFFF353   ? "high"
                     : rgb == 0xD31145 ? "low"
                     : rgb == 0x6CB33E ? "normal"
                                       : "?");
    }
    // Compares the number of marks too, which is what the rows with an empty result depend on.
    QCOMPARE(names, marks);
}

void TestEnergyWindow::energyReserveLabel_data()
{
    QTest::addColumn<double>("hs");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    // The sign is judged after rounding: -0.4 becomes 0 and is shown without a minus.
    QTest::newRow("rounds to 0") << -0.4 << "Energy reserve* 0%" << QString();
    // -0.6 rounds to -1, which is below zero, so the label is hidden. An empty expected text
    // stands for that in the test.
    QTest::newRow("rounds to -1") << -0.6 << QString() << QString();
    QTest::newRow("positive") << 74.6 << "Energy reserve* 75%" << QString();
    // The language's percent form, with its no-break space.
    QTest::newRow("German") << 74.6 << QString::fromUtf8("Energiereserve* 75\u00a0%") << "de";
    QTest::newRow("French") << 74.6 << QString::fromUtf8("Réserve d'énergie* 75\u00a0%") << "fr";
}

void TestEnergyWindow::energyReserveLabel()
{
    QFETCH(double, hs);
    QFETCH(QString, text);
    QFETCH(QString, code);
    // Has to exist before the window, whose texts are made in the language installed at that time,
    // and to live until the end of the function.
    const TestSupport::CatalogueLanguage catalogue(code);
    QVERIFY(catalogue.isInstalled());
    Options options;
    options.hs = hs;
    EnergyWindowDocument document(options);
    EnergyWindow window;
    window.setDataFile(&document.file);
    // The text is compared only when the label is shown; what a hidden label contains is left
    // open.
    QCOMPARE(window.form()->HSLabel->isHidden(), text.isEmpty());
    if (!text.isEmpty())
        QCOMPARE(window.form()->HSLabel->text(), text);
}

void TestEnergyWindow::organLabels()
{
    // The energy gets two decimals, 4.521 giving 4.52, and the balance none. A half is rounded
    // upwards, so 12.5 gives 13.
    QCOMPARE(EnergyWindow::organItemLabel("Lungs", 4.521, true, 12.5),
             QStringLiteral("Lungs (4.52/13%)"));
    // Upwards for negative values as well: -12.5 gives -12, not -13. Rounding away from zero would
    // break this line while the one above still passed.
    QCOMPARE(EnergyWindow::organItemLabel("Lungs", 4.52, true, -12.5),
             QStringLiteral("Lungs (4.52/-12%)"));
    // For an unpaired organ the balance of 40 passed in is ignored and the slash is left out.
    QCOMPARE(EnergyWindow::organItemLabel("Brain", 3.07, false, 40),
             QStringLiteral("Brain (3.07)"));

    EnergyWindowDocument document;
    EnergyWindow window;
    window.setDataFile(&document.file);
    const System *system = document.file.organsParams()->systems().first();
    QTreeWidgetItem *item = window.form()->ScreenTreeWidget->topLevelItem(0);
    // Built with the same function from the document's values, so this checks that the tree passes
    // the right values on; the format itself is covered by the fixed texts above.
    QCOMPARE(item->text(0), EnergyWindow::organItemLabel(system->name(), system->value(),
                                                         system->isPair(), system->balance()));
    // The item's user data is its index among its siblings: 0 for the first system, 1 for its
    // second organ. Slots that go from a row back to the document depend on it.
    QCOMPARE(item->data(0, Qt::UserRole).toInt(), 0);
    QCOMPARE(item->child(1)->data(0, Qt::UserRole).toInt(), 1);
    const QPixmap icon = item->data(0, Qt::DecorationRole).value<QPixmap>();
    QCOMPARE(icon.size(), QSize(36, 16));
    // Three points of one pixel row test the icon: the energy colour at x = 2, a transparent gap
    // at x = 18 and the balance colour at x = 26.
    const QImage image = icon.toImage();
    QCOMPARE(QColor(image.pixel(2, 2)), fingerEnergyColor(system->value()));
    QCOMPARE(QColor(image.pixel(26, 2)), percentLevelColor(system->balance()));
    QCOMPARE(qAlpha(image.pixel(18, 2)), 0);
    // An unpaired meridian has no balance in its label.
    QCOMPARE(window.form()->YinYangListWidget->item(1)->text(),
             QStringLiteral("Large intestine (4.00)"));
}

void TestEnergyWindow::organLabelsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << "de";
    QTest::newRow("fr") << "fr";
}

// The energy and the balance of a paired organ, system or meridian are
// written as the language writes a number and a percentage ("Kopf (2,87/100
// %)"), in the organ tree and the meridian list and so in the pictures saved
// of their pages.
void TestEnergyWindow::organLabelsInTheLanguage()
{
    QFETCH(QString, language);
    const TestSupport::CatalogueLanguage catalogue(language);
    QVERIFY(catalogue.isInstalled());
    // A default-constructed QLocale is a copy of the current default, so this keeps the setting
    // that was in force before the test.
    const QLocale before;
    QLocale::setDefault(QLocale(language));
    // Restores the default locale on each way out, including the early return of a failed check.
    // Otherwise later tests would compare their numbers in the wrong language.
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    // The energy with the decimal comma, as its balance's percentage beside
    // it is written.
    QCOMPARE(EnergyWindow::organItemLabel("Kopf", 2.87, true, 99.6),
             QStringLiteral("Kopf (2,87/100\u00A0%)"));
    // Shows the comma, the rounding of -12.5 to -12 and the no-break space together. The system
    // name is passed through untranslated.
    QCOMPARE(EnergyWindow::organItemLabel("Lungs", 4.52, true, -12.5),
             QStringLiteral("Lungs (4,52/-12\u00A0%)"));

    EnergyWindowDocument document;
    EnergyWindow window;
    window.setDataFile(&document.file);
    // Gathers the texts of systems, organs and meridians into one list, so the same two checks
    // cover all of them.
    QStringList labels;
    QTreeWidget *tree = window.form()->ScreenTreeWidget;
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        labels << tree->topLevelItem(row)->text(0);
        for (int child = 0; child < tree->topLevelItem(row)->childCount(); ++child)
            labels << tree->topLevelItem(row)->child(child)->text(0);
    }
    QListWidget *meridians = window.form()->YinYangListWidget;
    for (int row = 0; row < meridians->count(); ++row)
        labels << meridians->item(row)->text();
    int paired = 0;
    for (const QString &label : labels) {
        // A digit with the percent sign directly behind it is the English form, which neither
        // German nor French uses.
        QVERIFY2(!label.contains(QRegularExpression(QStringLiteral("\\d%"))), qPrintable(label));
        // Counts labels ending with a no-break space, percent sign and bracket. Unpaired entries
        // have no percentage and add nothing.
        paired += label.endsWith(QStringLiteral("\u00A0%)")) ? 1 : 0;
    }
    // The loop above would also pass if no label had a percentage at all, so at least one is
    // required.
    QVERIFY2(paired > 0, qPrintable(labels.join(QLatin1Char('|'))));
    // Saves a picture for looking at when the variable names a folder. Nothing is checked with it,
    // and a normal run skips it.
    const QString shots = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!shots.isEmpty()) {
        tree->resize(360, 300);
        tree->expandAll();
        tree->grab().save(shots + QStringLiteral("/organ_tree_%1.png").arg(language));
    }
}

void TestEnergyWindow::organLabelsAsTheyAreRead_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("pair");
    // Arabic is expected with a decimal point and the percent sign directly behind the number; the
    // three other languages have a comma and a no-break space. The optional minus allows for a
    // negative balance.
    QTest::newRow("ar") << "ar" << QStringLiteral("\\d+\\.\\d\\d/-?\\d+%");
    QTest::newRow("de") << "de" << QStringLiteral("\\d+,\\d\\d/-?\\d+\u00A0%");
    QTest::newRow("fr") << "fr" << QStringLiteral("\\d+,\\d\\d/-?\\d+\u00A0%");
    QTest::newRow("ru") << "ru" << QStringLiteral("\\d+,\\d\\d/-?\\d+\u00A0%");
}

// The organ tree, the meridian list and the header over their pictures as
// they are drawn, read from left to right: each energy, its balance and the
// balance's percent sign stand together ("2.87/100%"); in Arabic the percent
// sign stood in front of the energy ("%2.87/100").
void TestEnergyWindow::organLabelsAsTheyAreRead()
{
    QFETCH(QString, language);
    QFETCH(QString, pair);
    const TestSupport::CatalogueLanguage catalogue(language);
    QVERIFY(catalogue.isInstalled());
    // The language's numbers, as the program sets them with its language.
    const QLocale before;
    // Comes before the document is set, since the labels are written with the default locale at
    // that moment.
    QLocale::setDefault(QLocale(language));
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    EnergyWindowDocument document;
    EnergyWindow window;
    window.setDataFile(&document.file);
    Ui::EnergyWindow *ui = window.form();
    // The window is not shown, so the widgets get their sizes by hand. They must be large enough
    // for the lines to be drawn whole, as a shortened text would not match the pattern.
    ui->ScreenTreeWidget->resize(420, 600);
    ui->ScreenTreeWidget->expandAll();
    ui->YinYangListWidget->resize(420, 600);
    // The header labels take their text from the selected row, so a row is selected in the tree
    // and in the list before the labels are drawn.
    ui->ScreenTreeWidget->setCurrentItem(ui->ScreenTreeWidget->topLevelItem(0));
    ui->ScreenOrgNameLabel->resize(700, 60);
    ui->YinYangListWidget->setCurrentRow(0);
    ui->YinYangOrgNameLabel->resize(700, 60);
    // Right to left the brackets stand mirrored: the pair alone is looked for.
    const QRegularExpression paired(QStringLiteral("(?<![\\d.,])") + pair
                                    + QStringLiteral("(?!\\d)"));
    // Finds signs that have left their number: a percent sign in front of a digit, as in
    // "%2.87/100", or a hyphen or minus sign behind a digit with no digit following, as in "12-".
    const QRegularExpression moved(QStringLiteral("%\\s*\\d|\\d[-\u2212](?!\\d)"));
    // The casts give the list one element type; the widgets are of different classes, and the loop
    // needs a common pointer.
    for (QWidget *shown : {static_cast<QWidget *>(ui->ScreenTreeWidget),
                           static_cast<QWidget *>(ui->YinYangListWidget),
                           static_cast<QWidget *>(ui->ScreenOrgNameLabel),
                           static_cast<QWidget *>(ui->YinYangOrgNameLabel)}) {
        // The recorder takes the place of the screen as paint device. It gives back the text as
        // drawn, after the reordering for right-to-left writing, which text() on the items would
        // not show.
        TextRecorder recorder(shown->size());
        {
            // The block ends the painter before the recorded lines are read.
            QPainter painter(&recorder);
            shown->render(&painter);
        }
        const QStringList lines = recorder.lines();
        int pairs = 0;
        for (const QString &line : lines) {
            QVERIFY2(!moved.match(line).hasMatch(),
                     qPrintable(shown->objectName() + QStringLiteral(": ") + line));
            pairs += paired.match(line).hasMatch() ? 1 : 0;
        }
        // Asked per widget, so one that drew nothing or no paired value fails by its own name
        // instead of passing unnoticed.
        QVERIFY2(pairs > 0, qPrintable(shown->objectName() + QStringLiteral(": ")
                                       + lines.join(QLatin1Char('|'))));
        const QString shots = qEnvironmentVariable("VELMORA_SHOT_DIR");
        if (!shots.isEmpty())
            shown->grab().save(shots
                               + QStringLiteral("/%1_%2.png").arg(shown->objectName(), language));
    }
}

void TestEnergyWindow::products()
{
    // The window queues its report with this same source, so the test can ask it about the
    // download and learn the name of the cache file.
    DownloadSource *source = ContentSourceManager::instance()->getDownloadSource(
            ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
    QVERIFY(source);
    EnergyWindowDocument document(Options(), 4711);
    EnergyWindow window;
    Ui::EnergyWindow *ui = window.form();
    window.setDataFile(&document.file);
    // Not cached: the loading text, the download queued.
    QVERIFY(ui->actionProducts->isVisible());
    QVERIFY(ui->actionProducts2->isVisible());
    QVERIFY(window.productsBrowser()->toPlainText().contains("Loading..."));
    // Setting the document started the download for its own id; the loading text alone would not
    // prove that.
    QVERIFY(source->isDownloading(4711));
    QVERIFY(!window.productsReportShown());
    QVERIFY(!window.products2Browser()->toPlainText().isEmpty());

    // Another experiment's download is ignored, a failure is shown.
    window.reportDownloadFinished(12, false, QString());
    QVERIFY(window.productsBrowser()->toPlainText().contains("Loading..."));
    // The message contains markup on purpose. It appears in the plain text with its tags, so it
    // was written as text and not interpreted as HTML.
    window.reportDownloadFinished(12, true, QStringLiteral("timeout <b>x</b>"));
    QCOMPARE(window.productsBrowser()->toPlainText(),
             QStringLiteral("Download failed: timeout <b>x</b>"));
    QVERIFY(!window.productsReportShown());

    // The finished download of the shown experiment: an empty cache file
    // still makes a report.
    TestSupport::writeFile(source->getTempCacheFileName(4711), QByteArray());
    window.reportDownloadFinished(4711, false, QString());
    QVERIFY(window.productsReportShown());

    // A document without experiment id hides both views and empties them.
    document.load(Options(), -1);
    window.setDataFile(&document.file);
    QVERIFY(!ui->actionProducts->isVisible());
    QVERIFY(!ui->actionProducts2->isVisible());
    QVERIFY(window.productsBrowser()->toPlainText().isEmpty());
    QVERIFY(!window.productsReportShown());
    // Another id brings the views back, so hiding them for -1 was not final.
    document.load(Options(), 4712);
    window.setDataFile(&document.file);
    QVERIFY(ui->actionProducts->isVisible());

    // Links of the service's products pages reach the desktop only as web or
    // mail links.
    EnergyWindowLinkCatcher catcher;
    // Handlers are set for the unwanted schemes too. If such a link were let through, the catcher
    // would record it instead of the machine opening it.
    for (const char *scheme : {"https", "mailto", "file", "javascript"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &catcher, "open");
    for (ExtTextBrowser *browser : {window.productsBrowser(), window.products2Browser()}) {
        for (const char *url : {"https://shop.velmora.example/p/1", "mailto:shop@velmora.example",
                                "file:///etc/passwd", "javascript:alert(1)"})
            emit browser->anchorClicked(QUrl(QLatin1String(url)));
    }
    // Removed before the checks, which may leave the function early. A handler left behind would
    // point to a catcher that no longer exists.
    for (const char *scheme : {"https", "mailto", "file", "javascript"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    // Two browsers with four links each make eight clicks, of which the web and the mail link of
    // each browser come through.
    QCOMPARE(catcher.urls.size(), 4);
    for (const QUrl &url : catcher.urls)
        QVERIFY(url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("mailto"));
}

void TestEnergyWindow::fingerClicksOpenDetails()
{
    EnergyWindowDocument document;
    EnergyWindow window;
    window.setDataFile(&document.file);
    // Chosen so that the palette differs from the default 2; the details window can have 1 only if
    // it took it from this window.
    window.form()->actionShowOldPalette->trigger();

    // Two clicks on the same finger open two windows; an open one is not used again.
    window.fingerPanelClicked(FingerType::Type(3));
    window.fingerPanelClicked(FingerType::Type(3));
    QList<ViewFingerWindow *> windows = energyWindowFingerWindows();
    QCOMPARE(windows.size(), 2);
    QCOMPARE(windows.first()->panel()->finger(), FingerType::Type(3));
    QCOMPARE(windows.first()->panel()->showImagePalette(), 1);
    // A click on a whole finger brings no sector along, in contrast to the clicks on the energy
    // field below.
    QVERIFY(windows.first()->panel()->selectedSectors().isEmpty());
    // Nobody keeps these windows, so closing one has to delete it.
    QVERIFY(windows.first()->testAttribute(Qt::WA_DeleteOnClose));
    // Starts the next count from zero, as the helper finds each window that still exists.
    qDeleteAll(windows);

    // A sector of the energy field or the diagram opens it with the sector.
    window.clickedOnAuraSector(FingerType::Type(2), 1);
    // A sector of -1 means the click hit none, so of these two calls just the first opens a
    // window.
    window.clickedOnAuraSector(FingerType::Type(2), -1);
    windows = energyWindowFingerWindows();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows.first()->panel()->selectedSectors(), QVector<int>{1});
    qDeleteAll(windows);

    // A finger without data opens nothing.
    Options noFingers;
    // The document has no finger data, so neither the panel nor a diagram sector has anything to
    // open, although the slots receive a valid finger.
    noFingers.fingers = false;
    document.load(noFingers);
    window.setDataFile(&document.file);
    window.fingerPanelClicked(FingerType::Type(0));
    window.onClickOnDiagram(QString(), 1.0, FingerType::Type(0), 2);
    QVERIFY(energyWindowFingerWindows().isEmpty());
    // The vertebra page has no named panels: nothing happens.
    window.onVertebrasFingerPanelClicked(FingerType::Type(0));
    QVERIFY(energyWindowFingerWindows().isEmpty());
}

void TestEnergyWindow::palettesReachPanelsAndSettings()
{
    EnergyWindowDocument document;
    {
        // The window lives in its own block and is gone before the settings are read. What the
        // next window finds is therefore what was really stored.
        EnergyWindow window;
        window.setDataFile(&document.file);
        window.form()->ShowOriginalImageButton->click();
        for (FingerPanel *panel : window.fingersGrid()->panels())
            QCOMPARE(panel->showImagePalette(), 0);
        // The button on the page and the action in the menu stand for one choice, so clicking the
        // button has to check the action.
        QVERIFY(window.form()->actionShowOriginalImage->isChecked());
        window.form()->ShowOldPaletteButtonAura->click();
        // The aura palette is separate from that of the fingers, but it reaches two places: the
        // energy field and the finger picture in its details panel.
        QCOMPARE(window.auraWidget()->auraPalette(), 1);
        QCOMPARE(window.auraDetails()->fingerPanel()->showImagePalette(), 1);
    }
    AppConfig *config = AppConfig::instance();
    // The fallback of -1 is no palette, so a setting that was not stored cannot be taken for the
    // original image with its number 0.
    QCOMPARE(config->intValue(QStringLiteral("viewFullScan/palette"), -1), 0);
    QCOMPARE(config->intValue(QStringLiteral("viewFullScan/paletteAura"), -1), 1);
    EnergyWindow next;
    QVERIFY(next.form()->actionShowOriginalImage->isChecked());
    // Panel 9 is the last one, which shows that the stored palette goes to the whole grid of a new
    // window.
    QCOMPARE(next.fingersGrid()->panel(9)->showImagePalette(), 0);
    QVERIFY(next.form()->actionShowOldPaletteAura->isChecked());
}

void TestEnergyWindow::diagramToggles()
{
    EnergyWindowDocument document;
    EnergyWindow window;
    Ui::EnergyWindow *ui = window.form();
    window.setDataFile(&document.file);
    // The button shows and hides the second data set, the area values, and leaves the set itself
    // in place.
    ui->ShowHealthStatusButton->click();
    QVERIFY(window.energyDiagram()->dataSets().at(1).visible);
    ui->ShowHealthStatusButton->click();
    QVERIFY(!window.energyDiagram()->dataSets().at(1).visible);
    // Leaves the three buttons pressed, so that the reset below has something to undo.
    ui->ShowHealthStatusButton->click();
    ui->OptimalHealthStatusButton->click();
    ui->BalancedChakrasButton->click();
    // A new document resets the toggles.
    window.setDataFile(&document.file);
    QVERIFY(!ui->ShowHealthStatusButton->isChecked());
    QVERIFY(!ui->OptimalHealthStatusButton->isChecked());
    QVERIFY(!ui->BalancedChakrasButton->isChecked());
    // Resetting the button is not enough; the data set it controls must be hidden again as well,
    // or button and diagram would disagree.
    QVERIFY(!window.energyDiagram()->dataSets().at(1).visible);
    // The coloured view is the simple view switched off.
    ui->ChakraSimpleViewButton->click();
    QVERIFY(!window.chakraWidget()->simpleView());
    ui->ChakraSimpleViewButton->click();
    QVERIFY(window.chakraWidget()->simpleView());
}

void TestEnergyWindow::pictureClicksAndHover()
{
    EnergyWindowDocument document;
    EnergyWindow window;
    window.setDataFile(&document.file);

    // Hovering a sector of the energy field fills the details panel; leaving
    // the sectors clears it again.
    window.currentAuraSelectionChanged(FingerType::Type(4), 2);
    // The sector number is shown as it comes in, without adding one.
    QCOMPARE(window.auraDetails()->titleLabel()->text(), QStringLiteral("Sector 2"));
    QVERIFY(!window.auraDetails()->fingerPanel()->isNull());
    // A sector of -1 means the pointer is on none, even when a finger is still given.
    window.currentAuraSelectionChanged(FingerType::Type(4), -1);
    QVERIFY(window.auraDetails()->titleLabel()->text().isEmpty());
    QVERIFY(window.auraDetails()->fingerPanel()->isNull());

    // An enneagram type: its title and description with one OK button.
    const EnneagramParams *enneagram = document.file.enneagramParams();
    // The box is read into these variables and compared afterwards. A failed check inside the
    // callback would leave the callback alone, with the box still open.
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    // Has to be arranged before the click, because the slot does not return while the box is open.
    // accept() closes it and lets the test go on.
    whenModalShown<QMessageBox>([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        buttons = box->standardButtons();
        box->accept();
    });
    window.clickedOnEnneagram(1);
    QCOMPARE(title, enneagram->title(1));
    QCOMPARE(text, enneagram->fullDescription(1));
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    // A lifestyle sphere opens its dialog.
    bool sphereShown = false;
    // The flag proves that the dialog appeared; without it a click that did nothing would pass.
    whenModalShown<SphereDialog>([&](SphereDialog *dialog) {
        sphereShown = true;
        dialog->accept();
    });
    window.clickedOnLifeStyle(2);
    QVERIFY(sphereShown);

    // Moving off a chakra shows the hint.
    window.form()->ChakraDescriptionLabel->setText("x");
    // The signal is emitted by hand instead of moving the mouse, with -1 for no chakra. The "x"
    // set before shows that the hint was really written.
    emit window.chakraWidget()->mouseOverChakra(window.chakraWidget(), -1);
    QVERIFY(window.form()->ChakraDescriptionLabel->toPlainText().contains("Hover over"));
    emit window.chakraWidget()->mouseOverChakra(window.chakraWidget(), 3);
    QVERIFY(!window.form()->ChakraDescriptionLabel->toPlainText().contains("Hover over"));
}

void TestEnergyWindow::selections()
{
    EnergyWindowDocument document;
    EnergyWindow window;
    Ui::EnergyWindow *ui = window.form();
    window.setDataFile(&document.file);

    // The first system: Heart (right fingers 0, 1) and Lungs (right finger 2,
    // left finger 7), panels grouped by finger.
    QCOMPARE(ui->RightScreenLayout->count(), 3);
    QCOMPARE(ui->LeftScreenLayout->count(), 1);
    // Panels are named after their finger number, and the click slot depends on that name to find
    // the panel and its sectors.
    auto *panel = window.findChild<FingerPanel *>(QStringLiteral("OSFingerPanel1"));
    QVERIFY(panel);
    QCOMPARE(panel->selectedSectors(), QVector<int>{2});
    QVERIFY(!panel->isNull());
    // The details window takes over the sectors marked in the panel, here sector 2.
    window.onOrgansAndSystemsFingerPanelClicked(FingerType::Type(1));
    QCOMPARE(energyWindowFingerWindows().size(), 1);
    QCOMPARE(energyWindowFingerWindows().first()->panel()->selectedSectors(), QVector<int>{2});

    // One organ on the left hand only: the right side's labels hide.
    QTreeWidgetItem *liver = ui->ScreenTreeWidget->topLevelItem(1)->child(0);
    // The first system was selected when the document was set. Clearing it first leaves the liver
    // as the only selected entry.
    ui->ScreenTreeWidget->clearSelection();
    liver->setSelected(true);
    QCOMPARE(ui->RightScreenLayout->count(), 0);
    QCOMPARE(ui->LeftScreenLayout->count(), 1);
    QVERIFY(ui->RightScreenValueLabel->isHidden());
    QVERIFY(ui->ScreenRightNameLabel->isHidden());
    QVERIFY(!ui->LeftScreenValueLabel->isHidden());
    QCOMPARE(ui->LeftScreenValueLabel->text(), energyText(6, false, false));

    // The meridian with a two-part description becomes a table.
    ui->YinYangListWidget->setCurrentRow(0);
    QCOMPARE(window.meridianPanel()->currentIndex(), 0);
    bool table = false;
    // A table in a text document is a child frame of the root frame, so finding one there shows
    // that the two parts were set as a table and not as running text.
    for (QTextFrame *frame : ui->YinYangDescriptionText->document()->rootFrame()->childFrames())
        table = table || qobject_cast<QTextTable *>(frame);
    QVERIFY(table);
    QVERIFY(window.findChild<FingerPanel *>(QStringLiteral("YinYangFingerPanel7")));

    // Whole spine: each organ once.
    window.clickedOnVertebrasNote(0);
    QVERIFY(ui->VertebrasOrgansLabel->text().endsWith("Heart, Liver, Lungs"));
    // Note 0 stands for the whole spine and a higher number for a vertebra; 2 is the sacrum in
    // this document.
    window.clickedOnVertebrasNote(2);
    QVERIFY(ui->VertebrasOrgansLabel->text().contains("Sacrum"));

    // The tooth: its organs, meridians (unknown positions skipped) and
    // vertebrae.
    const QString tooth = ui->TeethLabel->text();
    QVERIFY(tooth.contains("<b>Organs:</b> Heart<br><br>"));
    // Of the tooth's two meridian positions only one names a meridian of the
    // document.
    const OrgansParams *organs = document.file.organsParams();
    QStringList meridianNames;
    for (int position : organs->teeths().first()->meridians()) {
        // value() gives a null pointer for a position the list does not have, so unknown positions
        // are passed over here as they are in the label.
        if (const System *meridian = organs->meridians().value(position))
            meridianNames.append(meridian->name());
    }
    // Makes sure the document really holds two positions of which one is unknown; otherwise the
    // skipping would not be tested.
    QCOMPARE(organs->teeths().first()->meridians().size(), 2);
    QCOMPARE(meridianNames.size(), 1);
    QVERIFY(tooth.contains("<b>Meridians:</b> " + meridianNames.first() + "<br><br>"));
    QVERIFY(tooth.contains("<b>Vertebrae:</b> Sacrum</p>"));
    // Choosing this tooth changes nothing: the text compared is the one read before the call.
    window.toothSelected(5);
    QCOMPARE(ui->TeethLabel->text(), tooth);
}

void TestEnergyWindow::vertebraBalance_data()
{
    // The bar is the sympathetic/parasympathetic scale of -4 to 4 Joules
    // (x10^-2), the left side negative; it shows the right side's surplus.
    QTest::addColumn<double>("sacrumLeft");
    // Note 0 is the whole spine and note 2 the sacrum. The value is right minus left, and the zone
    // is the name the bar gives that value.
    QTest::addColumn<double>("sacrumRight");
    QTest::addColumn<int>("note");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("zone");
    QTest::newRow("balanced spine") << 6.0 << 6.0 << 0 << 0.0 << "Optimal";
    QTest::newRow("balanced vertebra") << 6.0 << 6.0 << 2 << 0.0 << "Optimal";
    // 8.5 on the right less 6.0 on the left gives 2.5.
    QTest::newRow("right side high") << 6.0 << 8.5 << 2 << 2.5 << "High";
    // 6.0 less 7.8 gives -1.8: the left side's surplus is negative, and the zone depends on the
    // distance from the middle.
    QTest::newRow("left side higher") << 7.8 << 6.0 << 2 << -1.8 << "Medium";
    // The spine: the mean over its two vertebrae.
    QTest::newRow("spine of one high vertebra") << 6.0 << 8.5 << 0 << 1.25 << "Optimal";
}

void TestEnergyWindow::vertebraBalance()
{
    QFETCH(double, sacrumLeft);
    QFETCH(double, sacrumRight);
    QFETCH(int, note);
    QFETCH(double, value);
    QFETCH(QString, zone);
    Options options;
    options.sacrumLeft = sacrumLeft;
    options.sacrumRight = sacrumRight;
    EnergyWindowDocument document(options);
    EnergyWindow window;
    window.setDataFile(&document.file);
    window.clickedOnVertebrasNote(note);
    HZonesBarWidget *bar = window.vertebrasBars()->bar(SEBContainerWidget::BalanceBar);
    HZonesBarWidgetPrivate *d = bar->barPrivate();
    QCOMPARE(d->rowCount(), 1);
    // Compared with a fixed tolerance, because the relative comparison of QCOMPARE is of no use
    // near the expected value of 0.
    QVERIFY2(qAbs(d->row(0)->value - value) < 1e-9, qPrintable(QString::number(d->row(0)->value)));
    QCOMPARE(d->zoneNameForValue(d->row(0)->value), zone);
    // Drawn where the value lies on the scale: a balanced client in the
    // middle of the green band, not at the red end.
    const QPixmap picture = bar->renderPixmap(400, bar->sizeHint().height(), 1.0);
    QVERIFY(!picture.isNull());
    const QRect drawn = d->row(0)->rect;
    // scalePosition() gives a share of the width, so the value 0 in the middle of the scale is
    // expected at pixel 200.
    const double expected = d->scalePosition(value) * 400;
    // The bar grows from the middle, to the right for a surplus on the right and to the left for a
    // negative value. The end away from the middle is the one that shows the value.
    const int end = value >= 0 ? drawn.right() : drawn.left();
    // QRect::right() is one pixel less than left plus width, and positions are rounded, hence the
    // two pixels of tolerance.
    QVERIFY2(qAbs(end - expected) <= 2, qPrintable(QStringLiteral("%1 %2").arg(end).arg(expected)));
    if (value == 0.0)
        QVERIFY2(qAbs(end - 200) <= 2, qPrintable(QString::number(end)));
}

void TestEnergyWindow::informationPanels()
{
    EnergyWindow window;
    window.form()->FingersInfoButton->click();
    QList<QuickInfoWidget *> panels = window.findChildren<QuickInfoWidget *>();
    QCOMPARE(panels.size(), 1);
    // The parent is the page of the button, so the panel belongs to that page and disappears with
    // it.
    QCOMPARE(panels.first()->parentWidget(), window.form()->FingersTab);
    QCOMPARE(panels.first()->windowTitle(), QStringLiteral("Information"));
    window.form()->OrgansEnergyInfoButton->click();
    // The first panel is deleted later, through the event loop, which does not run here. Sending
    // these events by hand removes it; otherwise the search could still find both panels.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    panels = window.findChildren<QuickInfoWidget *>();
    QCOMPARE(panels.size(), 1);
    QCOMPARE(panels.first()->parentWidget(), window.form()->ScreenTab);
}

void TestEnergyWindow::chakraTexts()
{
    EnergyWindowDocument document;
    EnergyWindow window;
    Ui::EnergyWindow *ui = window.form();
    window.setDataFile(&document.file);
    // Holds because init() removed the stored chakra settings.
    QVERIFY(!ui->ChakraOnlyCentersButton->isChecked());
    QVERIFY(!ui->ChakraSimpleViewButton->isChecked());
    // A text of its own, so the hint found after the click must have been written by it.
    ui->ChakraDescriptionLabel->setText("something");
    ui->ChakraOnlyCentersButton->click();
    // The switch renames the view wherever its name appears: on the toolbar action, in its tooltip
    // and in the header of the page.
    QCOMPARE(ui->actionChakras->text(), QStringLiteral("Nervous centers"));
    QCOMPARE(ui->actionChakras->toolTip(), QStringLiteral("Nervous centers"));
    QVERIFY(ui->ChakrasHeaderLabel->text().startsWith("Nervous centers Alignment"));
    QVERIFY(ui->ChakraDescriptionLabel->toPlainText().contains("Hover over to see description"));

    // A document without chakras shows no summary of the previous one.
    QVERIFY(window.chakraSummary().startsWith("Alignment 87%"));
    Options noChakras;
    noChakras.chakras = false;
    document.load(noChakras);
    window.setDataFile(&document.file);
    QVERIFY(window.chakraSummary().isEmpty());
    // The header is the name, a space and the summary. With an empty summary the name and the
    // space remain, and the name chosen by the button outlasts the change of document.
    QCOMPARE(ui->ChakrasHeaderLabel->text(), QStringLiteral("Nervous centers "));
    QVERIFY(!ui->actionChakras->isVisible());
}

// The generated code is included at the very end because it needs the complete definitions of both
// Q_OBJECT classes above, which exist in this source alone and in no header.
VELMORA_TEST_MAIN(TestEnergyWindow)
#include "tst_energywindow.moc"
