/*
 * Checks the report options dialog from outside: a report offers modules, the dialog lists them as
 * checkable rows, and OK writes their order and checks to the application settings under a prefix
 * followed by "tabs". The tests click the real controls, close the dialog and then read the stored
 * text or open another dialog on it. The settings are one shared instance, loaded in initTestCase,
 * cleared of the two keys used here before a test, and released at the end. A later dialog learns
 * about an earlier one through those settings alone, so a test that needs a stored value writes it
 * before building the dialog.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/filehelpers.h"
#include "app/thememanager.h"
#include "reports/energyfullreport.h"
#include "reports/fullreportoptionsdialog.h"
#include "tests/reports/energyreportfixture.h"
#include "widgets/itemorderlist.h"
#include "widgets/itemorderlistcontrol.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtEndian>

namespace {

// An energy report offering the modules the test names, as the comparison
// report offers a subset of the full report's.
class OptionsDialogTestReport : public EnergyBaseReport
{
public:
    explicit OptionsDialogTestReport(const QStringList &ids)
        : EnergyBaseReport(false, false, false, false, false)
    {
        QList<ReportOptionItem> items;
        // The id doubles as the title, so "a" is offered as "Module a" and the tests can compare
        // rows by id alone.
        for (const QString &id : ids)
            items.append({QStringLiteral("Module ") + id, id, QIcon()});
        setAvailableModules(items);
    }
};

// Finds the list by its object name, so renaming the child breaks the tests. form() checks the
// result for null; the other tests use it straight away.
ItemOrderList *optionsDialogList(FullReportOptionsDialog &dialog)
{
    return dialog.findChild<ItemOrderList *>(QStringLiteral("ItemList"));
}

QPushButton *optionsDialogOk(FullReportOptionsDialog &dialog)
{
    auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    return box ? box->button(QDialogButtonBox::Ok) : nullptr;
}

// Lists unchecked rows too, unlike selectedModules(), so a test can tell a row that moved from a
// row that was switched off.
QStringList optionsDialogRowIds(FullReportOptionsDialog &dialog)
{
    QStringList ids;
    for (const auto &row : optionsDialogList(dialog)->currentOrder())
        ids.append(row.first);
    return ids;
}

// The stored form written out by hand: a 32-bit big-endian count, then each
// id as a 32-bit byte length and UTF-16 big-endian code units, and one byte
// for its check state.
QByteArray optionsDialogExpectedValue(const QList<QPair<QString, bool>> &rows)
{
    // One row {"a", true} gives 00000001 for the count, 00000002 for the length, 0061 for the
    // letter and 01 for the check, eleven bytes before the Base64 step.
    QByteArray bytes;
    const auto number = [&bytes](quint32 value) {
        char buffer[4];
        qToBigEndian(value, buffer);
        bytes.append(buffer, 4);
    };
    number(quint32(rows.size()));
    for (const auto &row : rows) {
        // The length counts bytes while QString::size() counts 16-bit units, hence the doubling.
        number(quint32(row.first.size() * 2));
        for (const QChar c : row.first) {
            bytes.append(char(c.unicode() >> 8));
            bytes.append(char(c.unicode() & 0xff));
        }
        bytes.append(char(row.second ? 1 : 0));
    }
    return bytes.toBase64();
}

// The prefix brings its own slash: "fullreport/" leads to the key "fullreport/tabs". A missing key
// reads as an empty string.
QString optionsDialogStored(const QString &prefix)
{
    return AppConfig::instance()->stringValue(prefix + QStringLiteral("tabs"), QString());
}

void optionsDialogAt96Dpi()
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
}

} // namespace

// QtTest runs the private slots in the order declared here. init() runs before each test, and
// again before each row of a test that has a _data slot.
class TestFullReportOptionsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void form();
    void firstUseStoresTheOffer();
    void storedValueFormat();
    void lastCheckedRowStays();
    void orderAndChecksComeBack();
    void escapeStoresNothing();
    void prefixesAreApart();
    void unreadableStoredValue_data();
    void unreadableStoredValue();
    void allRowsShow_data();
    void allRowsShow();
};

void TestFullReportOptionsDialog::initTestCase()
{
    AppConfig::instance()->load(configFilePath());
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
}

// The last row of allRowsShow leaves the dark theme on, so it is put back before the settings are
// released.
void TestFullReportOptionsDialog::cleanupTestCase()
{
    ThemeManager::instance()->setDark(false);
    AppConfig::release();
}

// Without the two removals, the order and checks saved by one test would greet the next one, and
// the tests that expect the untouched offer would depend on the order they run in.
void TestFullReportOptionsDialog::init()
{
    EnergyReportFixture::grantViewRights(EnergyReportFixture::allRights());
    AppConfig::instance()->remove(QStringLiteral("fullreport/tabs"));
    AppConfig::instance()->remove(QStringLiteral("otherreport/tabs"));
}

void TestFullReportOptionsDialog::form()
{
    EnergyFullReport report(false, true, true, true, true);
    FullReportOptionsDialog dialog(&report, nullptr, QStringLiteral("fullreport/"));
    QCOMPARE(dialog.objectName(), QStringLiteral("FullReportOptionsDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Report options"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    auto *layout = dialog.findChild<QVBoxLayout *>(QStringLiteral("verticalLayout"));
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), 4);
    QCOMPARE(layout->contentsMargins(), QMargins(8, 8, 8, 8));
    // SetFixedSize ties the dialog to the size its layout asks for, so the user can't shrink it
    // and hide rows. allRowsShow relies on that size being large enough.
    QCOMPARE(layout->sizeConstraint(), QLayout::SetFixedSize);
    ItemOrderList *list = optionsDialogList(dialog);
    QVERIFY(list);
    QVERIFY(list->keepOneChecked());
    auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(box);
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok);
    QCOMPARE(box->orientation(), Qt::Horizontal);
    QCOMPARE(list->control(0)->text(), QStringLiteral("About Velmora"));
    QCOMPARE(list->control(0)->name(), QStringLiteral("about"));

    // One slot of its own, and nothing else.
    const QMetaObject *meta = dialog.metaObject();
    QCOMPARE(QString::fromLatin1(meta->className()), QStringLiteral("FullReportOptionsDialog"));
    // methodCount() includes inherited methods and methodOffset() is the index of the first own
    // one, so the difference counts what this class adds. A further signal or slot in the dialog
    // fails here.
    QCOMPARE(meta->methodCount() - meta->methodOffset(), 1);
    // The name follows the on_object_signal pattern that Qt connects by name, and its middle part
    // is the object name "buttonBox" looked up above. The two have to change together.
    QCOMPARE(meta->method(meta->methodOffset()).methodSignature(),
             QByteArray("on_buttonBox_clicked(QAbstractButton*)"));
    QCOMPARE(meta->propertyCount(), meta->propertyOffset());
}

// With no stored value the dialog takes the report's own order and checks all rows. OK then stores
// that state in full, so the value exists even if the user changed nothing.
void TestFullReportOptionsDialog::firstUseStoresTheOffer()
{
    EnergyFullReport report(false, true, true, true, true);
    FullReportOptionsDialog dialog(&report, nullptr, QStringLiteral("fullreport/"));
    QStringList offered;
    for (const ReportOptionItem &item : report.availableModules())
        offered.append(item.id);
    // Pins the size of the offer, since the comparisons below would also pass with an empty list
    // on both sides.
    QCOMPARE(offered.size(), 16);
    QCOMPARE(optionsDialogRowIds(dialog), offered);
    QCOMPARE(dialog.selectedModules(), offered);

    dialog.show();
    QTest::mouseClick(optionsDialogOk(dialog), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QList<QPair<QString, bool>> rows;
    for (const QString &id : offered)
        rows.append(qMakePair(id, true));
    QCOMPARE(optionsDialogStored(QStringLiteral("fullreport/")),
             QString::fromLatin1(optionsDialogExpectedValue(rows)));
}

void TestFullReportOptionsDialog::storedValueFormat()
{
    OptionsDialogTestReport report({"a", "b", "c"});
    FullReportOptionsDialog dialog(&report, nullptr, QStringLiteral("fullreport/"));
    // Unchecks "b", the middle row, so the stored value has to carry an unchecked row instead of
    // dropping it.
    optionsDialogList(dialog)->control(1)->checkBox()->click();
    QCOMPARE(dialog.selectedModules(), (QStringList{"a", "c"}));
    dialog.show();
    QTest::mouseClick(optionsDialogOk(dialog), Qt::LeftButton);
    const QString stored = optionsDialogStored(QStringLiteral("fullreport/"));
    QCOMPARE(stored, QString::fromLatin1(
                             optionsDialogExpectedValue({{"a", true}, {"b", false}, {"c", true}})));
    // Compares with bytes spelled out by hand, so a mistake shared by the helper and the dialog
    // still shows. "b" reads as length 2, code unit 0062 and check state 00.
    QCOMPARE(QByteArray::fromBase64(stored.toLatin1()).toHex(), QByteArray("00000003"
                                                                           "00000002006101"
                                                                           "00000002006200"
                                                                           "00000002006301"));
}

void TestFullReportOptionsDialog::lastCheckedRowStays()
{
    OptionsDialogTestReport report({"a", "b", "c"});
    FullReportOptionsDialog dialog(&report, nullptr, QStringLiteral("fullreport/"));
    ItemOrderList *list = optionsDialogList(dialog);
    list->control(0)->checkBox()->click();
    list->control(2)->checkBox()->click();
    QCOMPARE(dialog.selectedModules(), QStringList{"b"});
    // "b" is the last checked row by now. The click goes through the real check box, and the list
    // has to end up with the row checked again.
    list->control(1)->checkBox()->click();
    QVERIFY(list->control(1)->isChecked());
    QCOMPARE(dialog.selectedModules(), QStringList{"b"});
}

// Three dialogs, each in its own scope with its own report, so the order and checks can pass
// between them through the settings alone.
void TestFullReportOptionsDialog::orderAndChecksComeBack()
{
    {
        EnergyFullReport report(false, true, true, true, true);
        FullReportOptionsDialog dialog(&report, nullptr, QStringLiteral("fullreport/"));
        ItemOrderList *list = optionsDialogList(dialog);
        // "efield" (row 2) goes below "chakras" (row 7), "about" unchecked.
        for (int step = 0; step < 5; ++step) {
            // The row is looked up again at each step because the click moves it: five steps take
            // "efield" from row 2 to row 7 and push "chakras" up to row 6.
            const QStringList ids = optionsDialogRowIds(dialog);
            list->control(ids.indexOf("efield"))->downButton()->click();
        }
        // The moves happened below "about", so it is still row 0.
        list->control(0)->checkBox()->click();
        dialog.show();
        QTest::mouseClick(optionsDialogOk(dialog), Qt::LeftButton);
    }
    const QStringList expected{"lifestyle",     "analysis", "areadiagram", "energydiagram",
                               "energybalance", "chakras",  "efield",      "chakrasdescr",
                               "doshas",        "vertebra", "teeth",       "enneagram",
                               "biorhythms",    "yinyang",  "organs"};
    {
        EnergyFullReport report(false, true, true, true, true);
        FullReportOptionsDialog dialog(&report, nullptr, QStringLiteral("fullreport/"));
        // An unchecked module keeps its place in the rows and is missing from the selection alone.
        QCOMPARE(optionsDialogRowIds(dialog), QStringList{"about"} + expected);
        QVERIFY(!optionsDialogList(dialog)->control(0)->isChecked());
        QCOMPARE(dialog.selectedModules(), expected);
    }
    {
        // A report with fewer modules, one of them new: the stored ids it has
        // take their places and checks, the new one stays checked.
        OptionsDialogTestReport report({"about", "efield", "fresh", "chakras"});
        FullReportOptionsDialog dialog(&report, nullptr, QStringLiteral("fullreport/"));
        const QStringList selected = dialog.selectedModules();
        // Four modules are offered and "about" was stored unchecked, which leaves three.
        QCOMPARE(selected.size(), 3);
        QVERIFY(!selected.contains("about"));
        QVERIFY(selected.contains("fresh"));
        // The report offers "efield" before "chakras", so this order can only come from the stored
        // value.
        QVERIFY(selected.indexOf("chakras") < selected.indexOf("efield"));
        QCOMPARE(optionsDialogRowIds(dialog).first(), QStringLiteral("about"));
    }
}

void TestFullReportOptionsDialog::escapeStoresNothing()
{
    // The stored value knows "c" and "a" but not "b". The dialog is to show c, a, b: the stored
    // rows first, then the unknown one, checked.
    AppConfig::instance()->setValue(QStringLiteral("fullreport/tabs"),
                                    optionsDialogExpectedValue({{"c", true}, {"a", false}}));
    const QString before = optionsDialogStored(QStringLiteral("fullreport/"));
    OptionsDialogTestReport report({"a", "b", "c"});
    FullReportOptionsDialog dialog(&report, nullptr, QStringLiteral("fullreport/"));
    QCOMPARE(optionsDialogRowIds(dialog), (QStringList{"c", "a", "b"}));
    QCOMPARE(dialog.selectedModules(), (QStringList{"c", "b"}));
    // Unchecks "b", so there is a change to throw away. Saving it would turn the two stored rows
    // into three.
    optionsDialogList(dialog)->control(2)->checkBox()->click();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // A dialog that was never closed also has the result Rejected, so the visibility check is what
    // proves that Escape closed it.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(optionsDialogStored(QStringLiteral("fullreport/")), before);
}

// Saves under one prefix, then looks under the other, which must still be empty and give a dialog
// with both rows checked.
void TestFullReportOptionsDialog::prefixesAreApart()
{
    OptionsDialogTestReport report({"a", "b"});
    {
        FullReportOptionsDialog dialog(&report, nullptr, QStringLiteral("otherreport/"));
        optionsDialogList(dialog)->control(0)->checkBox()->click();
        dialog.show();
        QTest::mouseClick(optionsDialogOk(dialog), Qt::LeftButton);
    }
    QVERIFY(optionsDialogStored(QStringLiteral("fullreport/")).isEmpty());
    QCOMPARE(optionsDialogStored(QStringLiteral("otherreport/")),
             QString::fromLatin1(optionsDialogExpectedValue({{"a", false}, {"b", true}})));
    FullReportOptionsDialog dialog(&report, nullptr, QStringLiteral("fullreport/"));
    QCOMPARE(dialog.selectedModules(), (QStringList{"a", "b"}));
}

void TestFullReportOptionsDialog::unreadableStoredValue_data()
{
    QTest::addColumn<QString>("stored");
    // None of these characters belongs to the Base64 alphabet and Qt skips such characters, so no
    // bytes are left, not even a count.
    QTest::newRow("not Base64") << "@@@@";
    QTest::newRow("cut short") << QString::fromLatin1(
            optionsDialogExpectedValue({{"b", false}, {"a", false}}).toBase64().left(8));
    // The full value has eleven bytes. Without the last two, the count still promises one row and
    // its length still says 2, but only the first byte of the letter is there.
    QByteArray cut = QByteArray::fromBase64(optionsDialogExpectedValue({{"b", false}}));
    cut.chop(2);
    QTest::newRow("last row cut") << QString::fromLatin1(cut.toBase64());
    // A count of 2147483647 with nothing behind it. A loader that believed it would ask for that
    // many rows.
    QByteArray huge = QByteArray::fromHex("7fffffff");
    QTest::newRow("count without rows") << QString::fromLatin1(huge.toBase64());
}

// An unreadable value has to end like a missing one, with the report's order and all rows checked.
// No part of a damaged value may survive: "last row cut" was built with "b" unchecked, yet "b" has
// to come back checked.
void TestFullReportOptionsDialog::unreadableStoredValue()
{
    QFETCH(QString, stored);
    AppConfig::instance()->setValue(QStringLiteral("fullreport/tabs"), stored);
    OptionsDialogTestReport report({"a", "b", "c"});
    FullReportOptionsDialog dialog(&report, nullptr, QStringLiteral("fullreport/"));
    QCOMPARE(optionsDialogRowIds(dialog), (QStringList{"a", "b", "c"}));
    QCOMPARE(dialog.selectedModules(), (QStringList{"a", "b", "c"}));
}

void TestFullReportOptionsDialog::allRowsShow_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestFullReportOptionsDialog::allRowsShow()
{
    QFETCH(bool, dark);
    ThemeManager::instance()->setAuto(false);
    // The theme is chosen before the dialog is built, so the dialog is laid out and drawn with it
    // from the start.
    ThemeManager::instance()->setDark(dark);
    EnergyFullReport report(false, true, true, true, true);
    FullReportOptionsDialog dialog(&report, nullptr, QStringLiteral("fullreport/"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ItemOrderList *list = optionsDialogList(dialog);
    QCOMPARE(list->count(), 16);
    QVERIFY(!list->verticalScrollBar()->isVisible());
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    // visualItemRect() answers in viewport coordinates, so the two rectangles can be compared
    // without mapping.
    const QRect viewport = list->viewport()->rect();
    for (int row = 0; row < list->count(); ++row) {
        const QRect rect = list->visualItemRect(list->item(row));
        QVERIFY2(viewport.contains(rect), qPrintable(QString::number(row)));
        ItemOrderListControl *control = list->control(row);
        // The title is not cut.
        QVERIFY2(control->checkBox()->width() >= control->checkBox()->sizeHint().width(),
                 qPrintable(control->text()));
    }
    QPushButton *ok = optionsDialogOk(dialog);
    // The button lies inside the button box, so its own coordinates are mapped to the dialog
    // first.
    const QRect okRect(ok->mapTo(&dialog, QPoint(0, 0)), ok->size());
    QVERIFY(dialog.rect().contains(okRect));
    // QRect::bottom() is the last row inside the rectangle, so a strictly greater top means that
    // list and button share no pixel row.
    QVERIFY(okRect.top() > list->geometry().bottom());

    const QImage picture = dialog.grab().toImage();
    QCOMPARE(picture.size(), dialog.size());
    // The layout keeps 8 pixels free at the edges, so the pixel at 2, 2 shows the dialog's
    // background and no child widget.
    const QRgb corner = picture.pixel(2, 2);
    // qGray() runs from 0 to 255; the lower half counts as dark and has to match the theme asked
    // for.
    QCOMPARE(qGray(corner) < 128, dark);
}

VELMORA_TEST_MAIN_PREPARED(TestFullReportOptionsDialog, optionsDialogAt96Dpi)
#include "tst_fullreportoptionsdialog.moc"
