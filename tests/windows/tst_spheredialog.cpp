/*
 * Checks the dialog that explains one lifestyle sphere: its title, texts, icon, fixed size,
 * closing, and legibility in the light and dark themes. Where real values matter, a generated
 * lifestyle section is loaded through AnalysisPictureFiles::Documents, handed to a LifeStyleWidget
 * with setParams, and the dialog is built from that widget and a sphere index. Expected titles and
 * icons come from the same widget class, so no sphere name is spelled out here. The theme lives in
 * the ThemeManager singleton and outlasts a single test, which is why it has to be put back after
 * each one.
 */
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/thememanager.h"
#include "interpretation/lifestyleparams.h"
#include "pictures/lifestylewidget.h"
#include "tests/pictures/analysispicturefiles.h"
#include "windows/viewer/spheredialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Draws the expected icon with the widget's own static function. The ratio has to be the dialog's
// device pixel ratio, or the two images would differ in pixel size and never compare equal.
QImage sphereIconImage(int number, bool dark, double ratio)
{
    return LifeStyleWidget::sphereIcon(number, QSize(128, 128), ratio, dark, false).toImage();
}

// Writes a picture only when VELMORA_SHOT_DIR is set, so an ordinary run leaves no files behind.
void saveSphereShot(const QImage &shot, const QString &name)
{
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!dir.isEmpty())
        shot.save(QStringLiteral("%1/%2.png").arg(dir, name));
}

void useSphereTheme(bool dark)
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    // Automatic mode goes off before the explicit choice, so the theme under test is the one asked
    // for here.
    ThemeManager::instance()->setAuto(false);
    ThemeManager::instance()->setDark(dark);
}

} // namespace

class TestSphereDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void titleCutsValue_data();
    void titleCutsValue();
    void textsFromDocument();
    void iconFollowsThemeAtOpening();
    void outOfRangeSphere();
    void closesRejected();
    void rendersInBothThemes();
};

void TestSphereDialog::cleanup()
{
    // Qt Test runs this even after a failed check has left a test early, so a dark theme set there
    // does not leak into the next test.
    if (ThemeManager::isDarkApplied())
        ThemeManager::instance()->setDark(false);
}

void TestSphereDialog::titleCutsValue_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("suffix");
    // The values tell cutting from rounding: 67.9 would round to 68 and 99.99 to 100, but the
    // title must show 67 and 99. The full 100 must stay 100.
    QTest::newRow("67.9") << 1 << 67.9 << QStringLiteral(": 67%");
    QTest::newRow("0.4") << 0 << 0.4 << QStringLiteral(": 0%");
    QTest::newRow("99.99") << 5 << 99.99 << QStringLiteral(": 99%");
    QTest::newRow("100") << 3 << 100.0 << QStringLiteral(": 100%");
}

void TestSphereDialog::titleCutsValue()
{
    QFETCH(int, index);
    QFETCH(double, value);
    QFETCH(QString, suffix);
    // The other five spheres hold 50, so a dialog that read the wrong index would show 50%, which
    // no row expects.
    QVector<double> values{50, 50, 50, 50, 50, 50};
    values[index] = value;
    AnalysisPictureFiles::Documents docs;
    DataFile *file = docs.load(AnalysisPictureFiles::lifestyleSection(values));
    QVERIFY(file);
    LifeStyleWidget spheres;
    QVERIFY(spheres.setParams(file));
    const QString name = spheres.sphere(index).title;
    // With an empty name the comparison below would pass on the percentage alone.
    QVERIFY(!name.isEmpty());
    SphereDialog dialog(&spheres, index, QString(), QString());
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("TitleLabel"))->text(), name + suffix);
}

void TestSphereDialog::textsFromDocument()
{
    AnalysisPictureFiles::Documents docs;
    DataFile *file
            = docs.load(AnalysisPictureFiles::lifestyleSection({10, 66.4, 49.5, 95, 50, 60}));
    QVERIFY(file);
    LifeStyleWidget spheres;
    QVERIFY(spheres.setParams(file));
    const LifestyleParams *params = file->lifestyleParams();
    const int index = 3;
    // Makes sure the later comparison of the description is not one of two empty strings.
    QVERIFY(!params->fullDescription(index).isEmpty());
    SphereDialog dialog(&spheres, index, params->fullDescription(index), params->normsText(index));

    QCOMPARE(dialog.objectName(), QStringLiteral("SphereDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Lifestyle"));
    QVERIFY(dialog.isModal());
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("DescriptionLabel"))->text(),
             params->fullDescription(index));
    // The norms as the document gives them; their colours may be made
    // readable on the dialog (measured where the dialog is drawn).
    const QRegularExpression colour(QStringLiteral("color=\"#[0-9A-Fa-f]{6}\""));
    QString shownNorms = dialog.findChild<QLabel *>(QStringLiteral("NormsLabel"))->text();
    QString givenNorms = QStringLiteral("<br>") + params->normsText(index);
    // QString::remove edits the string in place, so both copies lose their colour attributes here
    // and the rest of the markup has to match exactly, including the leading line break that the
    // dialog adds.
    QCOMPARE(shownNorms.remove(colour), givenNorms.remove(colour));
    auto *title = dialog.findChild<QLabel *>(QStringLiteral("TitleLabel"));
    QCOMPARE(title->property("class").toString(), QStringLiteral("largetitle"));
    QCOMPARE(title->text(), spheres.sphere(index).title + QStringLiteral(": 95%"));

    // The dialog keeps the size its layout asks for.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    auto *icon = dialog.findChild<QLabel *>(QStringLiteral("IconLabel"));
    QCOMPARE(icon->size(), QSize(128, 128));
    auto *grid = dialog.findChild<QGridLayout *>(QStringLiteral("gridLayout"));
    QCOMPARE(grid->itemAtPosition(0, 0)->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QCOMPARE(icon->y(), title->y());
    const auto *description = dialog.findChild<QLabel *>(QStringLiteral("DescriptionLabel"));
    // geometry() is relative to the label's parent, so this holds for a label placed directly in
    // the dialog; a nested one would need mapTo, as in rendersInBothThemes.
    QVERIFY(dialog.rect().contains(description->geometry()));
}

void TestSphereDialog::iconFollowsThemeAtOpening()
{
    AnalysisPictureFiles::Documents docs;
    DataFile *file
            = docs.load(AnalysisPictureFiles::lifestyleSection({10, 66.4, 49.5, 95, 50, 60}));
    QVERIFY(file);
    LifeStyleWidget spheres;
    QVERIFY(spheres.setParams(file));
    // The icon is chosen by the sphere's own index field, not by the position 2 used to look the
    // sphere up.
    const int number = spheres.sphere(2).index;
    QVERIFY(number > 0);
    // If both themes gave the same picture, the comparisons below could not tell which one the
    // dialog used.
    QVERIFY(sphereIconImage(number, false, 1.0) != sphereIconImage(number, true, 1.0));

    SphereDialog light(&spheres, 2, QString(), QString());
    const double ratio = light.devicePixelRatioF();
    QCOMPARE(light.findChild<QLabel *>(QStringLiteral("IconLabel"))
                     ->pixmap(Qt::ReturnByValue)
                     .toImage(),
             sphereIconImage(number, false, ratio));

    useSphereTheme(true);
    SphereDialog dark(&spheres, 2, QString(), QString());
    auto *darkIcon = dark.findChild<QLabel *>(QStringLiteral("IconLabel"));
    QCOMPARE(darkIcon->pixmap(Qt::ReturnByValue).toImage(), sphereIconImage(number, true, ratio));
    // Going back to light while the dialog is open must leave its icon dark: the theme is read
    // when the dialog is built.
    ThemeManager::instance()->setDark(false);
    QCOMPARE(darkIcon->pixmap(Qt::ReturnByValue).toImage(), sphereIconImage(number, true, ratio));
}

void TestSphereDialog::outOfRangeSphere()
{
    LifeStyleWidget spheres;
    // The spheres run from 0 to 5, so 6 is the first index past the end. The title then has an
    // empty name and the value 0, and empty norms leave just the line break.
    SphereDialog beyond(&spheres, 6, QStringLiteral("d"), QString());
    QCOMPARE(beyond.findChild<QLabel *>(QStringLiteral("TitleLabel"))->text(),
             QStringLiteral(": 0%"));
    QCOMPARE(beyond.findChild<QLabel *>(QStringLiteral("NormsLabel"))->text(),
             QStringLiteral("<br>"));
    // A null widget has to give the same empty title as an index out of range.
    SphereDialog none(nullptr, 0, QString(), QString());
    QCOMPARE(none.findChild<QLabel *>(QStringLiteral("TitleLabel"))->text(),
             QStringLiteral(": 0%"));
}

void TestSphereDialog::closesRejected()
{
    LifeStyleWidget spheres;
    SphereDialog dialog(&spheres, 0, QString(), QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QCOMPARE(box->buttons().size(), 1);
    QTest::mouseClick(box->button(QDialogButtonBox::Close), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestSphereDialog::rendersInBothThemes()
{
    AnalysisPictureFiles::Documents docs;
    DataFile *file
            = docs.load(AnalysisPictureFiles::lifestyleSection({10, 66.4, 49.5, 95, 50, 60}));
    QVERIFY(file);
    LifeStyleWidget spheres;
    QVERIFY(spheres.setParams(file));
    const LifestyleParams *params = file->lifestyleParams();
    for (const bool dark : {false, true}) {
        // Set before the dialog is built, since the icon does not follow a later change.
        useSphereTheme(dark);
        for (const int index : {0, 3}) {
            SphereDialog dialog(&spheres, index, params->fullDescription(index),
                                params->normsText(index));
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            saveSphereShot(dialog.grab().toImage(),
                           QStringLiteral("sphere%1_%2")
                                   .arg(index)
                                   .arg(dark ? QStringLiteral("dark") : QStringLiteral("light")));
            for (const char *objectName :
                 {"IconLabel", "TitleLabel", "DescriptionLabel", "NormsLabel", "buttonBox"}) {
                // mapTo turns each child's position into dialog coordinates, whatever its direct
                // parent is.
                const auto *w = dialog.findChild<QWidget *>(QLatin1String(objectName));
                QVERIFY2(dialog.rect().contains(QRect(w->mapTo(&dialog, QPoint(0, 0)), w->size())),
                         objectName);
            }
            // What is drawn: every text stands out 4.5 : 1 from the dialog,
            // the norms' pink "Low" and purple "Ideal" labels among them.
            const QStringList unreadable = TestSupport::Contrast::unreadableTexts(&dialog);
            QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
            auto *norms = dialog.findChild<QLabel *>(QStringLiteral("NormsLabel"));
            // The labels are found by hue, about 344 and 280, because their lightness may have
            // been changed for legibility.
            for (const int hue : {QColor(0xE6859F).hslHue(), QColor(0x660099).hslHue()}) {
                const TestSupport::Contrast::Reading label = TestSupport::Contrast::textOf(
                        norms, TestSupport::Contrast::hueFilter(hue));
                // The pixel count guards against a label that was not drawn at all, whose ratio
                // would say nothing.
                QVERIFY2(label.pixels > 10 && label.ratio >= TestSupport::Contrast::text,
                         qPrintable(QStringLiteral("hue %1: %2").arg(hue).arg(label.describe())));
            }
        }
    }
}

VELMORA_TEST_MAIN(TestSphereDialog)
#include "tst_spheredialog.moc"
