/*
 * Drives the export options dialog as a user would, with clicks on rows, select and unselect
 * buttons, OK and Cancel, then compares the selections, result code and visibility with what is
 * expected. Widgets are found by object name, and expected parameters come from the shared
 * property list, not from fixed texts. Modal windows block the caller, so a handler is armed
 * before the step that opens one. The layout tests change the shared theme, translator and
 * property list, and put them back at their end for the tests that follow.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/thememanager.h"
#include "document/fingerproperty.h"
#include "document/fingerpropertylist.h"
#include "reports/exportfingerparamsdialog.h"
#include "tests/app/modaldialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Yields null when no child has both this type and this object name. Callers use the result
// unchecked, so the names here must match those in the dialog.
template <class T>
T *exportDialogChild(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

// Keeps the order of the property list, which matters because the tests compare whole lists, not
// sets.
QStringList exportDialogAllNames()
{
    QStringList names;
    for (const FingerProperty *property : FingerPropertyList::instance()->properties())
        names.append(property->propertyName());
    return names;
}

QStringList exportDialogRows(QListWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows.append(list->item(i)->text());
    return rows;
}

// Clicks OK; the text of the message box it brings, or empty.
QString exportDialogPressOk(ExportFingerParamsDialog &dialog)
{
    QString message;
    // Armed before the click, since a modal box with its own event loop would hold click() until
    // something accepts it.
    QTimer *box = whenModalShown<QMessageBox>([&message](QMessageBox *shown) {
        // Title and text are joined by a slash so that one comparison covers both, as in "Export
        // options/Please select...".
        message = shown->windowTitle() + "/" + shown->text();
        shown->accept();
    });
    exportDialogChild<QDialogButtonBox>(&dialog, "buttonBox")
            ->button(QDialogButtonBox::Ok)
            ->click();
    // With no box shown the timer is still waiting. It has to go before the return, because its
    // callback refers to the local message and could also catch a box opened by a later step.
    if (message.isEmpty())
        delete box;
    return message;
}

} // namespace

// Qt Test runs the private slots in order of declaration, with initTestCase once before the
// others. Q_OBJECT in a source file needs the .moc include at the end.
class TestExportFingerParamsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyRowStartsChecked();
    void clicksToggleRows();
    void okNeedsASectorAndAParameter_data();
    void okNeedsASectorAndAParameter();
    void cancelRejects();
    void withoutSectorsTheListsStayEmpty();
    void listsShowEveryRow();
    void listsShowEveryRowInArabic();
};

void TestExportFingerParamsDialog::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
}

void TestExportFingerParamsDialog::everyRowStartsChecked()
{
    ExportFingerParamsDialog dialog({"A", "B"});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Export options"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(exportDialogRows(exportDialogChild<QListWidget>(&dialog, "SectorsList")),
             QStringList({"Whole image", "A", "B"}));
    // Sectors are reported as indexes into the names passed in, with -1 for the extra first row:
    // "Whole image" gives -1, "A" gives 0 and "B" gives 1.
    QCOMPARE(dialog.selectedSectors(), QVector<int>({-1, 0, 1}));
    QCOMPARE(dialog.selectedParameters(), exportDialogAllNames());
    QCOMPARE(dialog.selectedParams(), exportDialogAllNames());
    QStringList titles;
    for (const FingerProperty *property : FingerPropertyList::instance()->properties())
        titles.append(property->propertyDescription());
    QCOMPARE(exportDialogRows(exportDialogChild<QListWidget>(&dialog, "ParamsList")), titles);
    // The check box is not toggled by itself.
    QVERIFY(!(exportDialogChild<QListWidget>(&dialog, "SectorsList")->item(0)->flags()
              & Qt::ItemIsUserCheckable));
}

void TestExportFingerParamsDialog::clicksToggleRows()
{
    ExportFingerParamsDialog dialog({"A", "B"});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget *sectors = exportDialogChild<QListWidget>(&dialog, "SectorsList");
    // A click on the row's check box toggles it once.
    const QRect row = sectors->visualItemRect(sectors->item(0));
    // Eight pixels from the left edge lands on the check box. Clearing row 0 drops -1 and leaves
    // {0, 1}; a double toggle would leave -1 in place.
    QTest::mouseClick(sectors->viewport(), Qt::LeftButton, {},
                      QPoint(row.left() + 8, row.center().y()));
    QCOMPARE(dialog.selectedSectors(), QVector<int>({0, 1}));
    // The middle of the row must toggle too. The -1 returns to the front, so the result follows
    // row order, not click order.
    QTest::mouseClick(sectors->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(dialog.selectedSectors(), QVector<int>({-1, 0, 1}));
    // A null item must be accepted without a crash.
    dialog.onItemClicked(nullptr);

    QListWidget *params = exportDialogChild<QListWidget>(&dialog, "ParamsList");
    // Calls the handler directly with a parameter item. Row 1 matches index 1 of the property
    // names, so exactly that name is expected to vanish.
    dialog.onItemClicked(params->item(1));
    QStringList expected = exportDialogAllNames();
    expected.removeAt(1);
    QCOMPARE(dialog.selectedParameters(), expected);
}

// The case with both flags false has no row here, because the test body ends with everything
// selected and OK accepted.
void TestExportFingerParamsDialog::okNeedsASectorAndAParameter_data()
{
    QTest::addColumn<bool>("noSectors");
    QTest::addColumn<bool>("noParams");
    QTest::newRow("no sector") << true << false;
    QTest::newRow("no parameter") << false << true;
    QTest::newRow("neither") << true << true;
}

void TestExportFingerParamsDialog::okNeedsASectorAndAParameter()
{
    QFETCH(bool, noSectors);
    QFETCH(bool, noParams);
    ExportFingerParamsDialog dialog({"A", "B", "C"});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (noSectors)
        exportDialogChild<QToolButton>(&dialog, "UnselectAllSectorsButton")->click();
    if (noParams)
        exportDialogChild<QToolButton>(&dialog, "UnselectAllParamsButton")->click();
    QCOMPARE(exportDialogPressOk(dialog),
             QStringLiteral("Export options/Please select at least one parameter and sector"));
    QVERIFY(dialog.isVisible());
    // Rejected is also the result of a dialog that was never closed, so the visibility check
    // before it is what proves that OK left the dialog open.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    exportDialogChild<QToolButton>(&dialog, "SelectAllSectorsButton")->click();
    exportDialogChild<QToolButton>(&dialog, "SelectAllParamsButton")->click();
    QVERIFY(exportDialogPressOk(dialog).isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

void TestExportFingerParamsDialog::cancelRejects()
{
    ExportFingerParamsDialog dialog({"A"});
    // Must be set up before exec(), which blocks until the dialog closes. Both lists are cleared
    // first, a state in which OK would be refused, to show that Cancel does not check the
    // selection.
    whenModalShown<ExportFingerParamsDialog>([](ExportFingerParamsDialog *shown) {
        exportDialogChild<QToolButton>(shown, "UnselectAllSectorsButton")->click();
        exportDialogChild<QToolButton>(shown, "UnselectAllParamsButton")->click();
        exportDialogChild<QDialogButtonBox>(shown, "buttonBox")
                ->button(QDialogButtonBox::Cancel)
                ->click();
    });
    QTimer *noBox = whenModalShown<QMessageBox>([](QMessageBox *box) { box->accept(); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // A timer still active means that no message box turned up during exec(). It is then deleted
    // by hand so that it cannot act on a box in a later test.
    QVERIFY(noBox->isActive());
    delete noBox;
}

void TestExportFingerParamsDialog::withoutSectorsTheListsStayEmpty()
{
    // Without sector names even the "Whole image" row is absent, and the parameter list stays
    // empty as well.
    ExportFingerParamsDialog dialog({});
    QCOMPARE(exportDialogChild<QListWidget>(&dialog, "SectorsList")->count(), 0);
    QCOMPARE(exportDialogChild<QListWidget>(&dialog, "ParamsList")->count(), 0);
    QVERIFY(dialog.selectedSectors().isEmpty());
    QVERIFY(dialog.selectedParameters().isEmpty());
}

void TestExportFingerParamsDialog::listsShowEveryRow()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setAuto(false);
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        // Built anew in each pass, after the theme is set, so that its sizes are worked out under
        // that theme.
        ExportFingerParamsDialog dialog({"Sector 1", "Sector 2", "Sector 3"});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (QListWidget *list : {exportDialogChild<QListWidget>(&dialog, "SectorsList"),
                                  exportDialogChild<QListWidget>(&dialog, "ParamsList")}) {
            QVERIFY(!list->verticalScrollBar()->isVisible());
            // Rows run downwards, so with no scroll bar and the last row wholly inside the
            // viewport, the rows above it are visible too.
            const QRect last = list->visualItemRect(list->item(list->count() - 1));
            QVERIFY2(list->viewport()->rect().contains(last), qPrintable(list->objectName()));
        }
        // Three sectors plus the "Whole image" row.
        QCOMPARE(exportDialogChild<QListWidget>(&dialog, "SectorsList")->count(), 4);
        // Pictures are saved only when this variable is set and not empty, one for each theme,
        // such as exportfingerparams_dark.png.
        const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
        if (!dir.isEmpty())
            dialog.grab().save(QStringLiteral("%1/exportfingerparams_%2.png")
                                       .arg(dir, dark ? "dark" : "light"));
    }
    ThemeManager::instance()->setDark(false);
}

void TestExportFingerParamsDialog::listsShowEveryRowInArabic()
{
    // Arabic rows beside Latin ones ("FC", "(C)") are not all as high as
    // the first: the lists still show every row.
    QTranslator arabic;
    QVERIFY(arabic.load(QStringLiteral(":/lang/velmora_ar.qm")));
    QCoreApplication::installTranslator(&arabic);
    // Reloaded once the translator is installed, so that the property texts are fetched in Arabic
    // before the dialog fills its lists.
    FingerPropertyList::instance()->loadItems();
    {
        // The inner block destroys the dialog before the translator is removed and the property
        // list is loaded again.
        ExportFingerParamsDialog dialog({"Sector 1", "Sector 2"});
        // Set on the dialog alone, which leaves the application's layout direction as it was for
        // other tests.
        dialog.setLayoutDirection(Qt::RightToLeft);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (QListWidget *list : {exportDialogChild<QListWidget>(&dialog, "SectorsList"),
                                  exportDialogChild<QListWidget>(&dialog, "ParamsList")}) {
            QVERIFY2(!list->verticalScrollBar()->isVisible(), qPrintable(list->objectName()));
            const QRect last = list->visualItemRect(list->item(list->count() - 1));
            QVERIFY2(list->viewport()->rect().contains(last), qPrintable(list->objectName()));
        }
    }
    // Has to precede the reload, or the property texts would be fetched in Arabic again and stay
    // so in the shared list.
    QCoreApplication::removeTranslator(&arabic);
    FingerPropertyList::instance()->loadItems();
}

VELMORA_TEST_MAIN(TestExportFingerParamsDialog)
#include "tst_exportfingerparamsdialog.moc"
