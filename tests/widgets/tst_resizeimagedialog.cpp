/*
 * These tests drive the image resize dialog and the rubber band widget through real key and mouse
 * events, then read back values or painted pixels. The dialog tests type into one spin box and
 * check what the other does with the ratio kept, released or undefined. The modal test has to
 * register its handler before it opens the dialog. The last test paints the band twice, without
 * and with a caption, and compares the two images.
 */
#include "tests/support/testmain.h"

#include "tests/app/modaldialog.h"
#include "widgets/resizeimagedialog.h"
#include "widgets/rubberbandwidget.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Selecting the old text first makes the typed digits replace it; otherwise they would be inserted
// into the number already there.
void typeInto(QSpinBox *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

QLineEdit *editOf(QSpinBox *box)
{
    return box->findChild<QLineEdit *>();
}

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in _data is not a test
// but fills the rows for the slot of the same name.
class TestResizeImageDialog : public QObject
{
    Q_OBJECT

private slots:
    void typedValuesKeepTheRatio();
    void uncheckedBoxesAreIndependent();
    void zeroSizeCouplesNothing();
    void valuesStayInRange();
    void getSize_data();
    void getSize();
    void form();
    void rubberBandHandlesAndCaption();
};

void TestResizeImageDialog::typedValuesKeepTheRatio()
{
    ResizeImageDialog dialog(nullptr, 400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    typeInto(dialog.widthBox(), QStringLiteral("200"));
    QCOMPARE(dialog.widthBox()->value(), 200);
    QCOMPARE(dialog.heightBox()->value(), 150);
    typeInto(dialog.heightBox(), QStringLiteral("100"));
    QCOMPARE(dialog.heightBox()->value(), 100);
    // The height now leads: 100 * 400 / 300 = 133.3, which comes out as 133.
    QCOMPARE(dialog.widthBox()->value(), 133);
}

void TestResizeImageDialog::uncheckedBoxesAreIndependent()
{
    ResizeImageDialog dialog(nullptr, 400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCheckBox *keep = dialog.keepRatioBox();
    // A check box reacts only over its indicator and label, so the click lands near the left edge
    // and not in the middle of the widget.
    QTest::mouseClick(keep, Qt::LeftButton, {}, QPoint(6, keep->height() / 2));
    QVERIFY(!keep->isChecked());
    typeInto(dialog.widthBox(), QStringLiteral("800"));
    QCOMPARE(dialog.heightBox()->value(), 300);
    typeInto(dialog.heightBox(), QStringLiteral("50"));
    QCOMPARE(dialog.widthBox()->value(), 800);
    // Checking it again sets the height from the current width.
    QTest::mouseClick(keep, Qt::LeftButton, {}, QPoint(6, keep->height() / 2));
    QVERIFY(keep->isChecked());
    // The ratio is still the original 400 x 300, not the 800 x 50 just typed: 800 * 300 / 400 =
    // 600.
    QCOMPARE(dialog.heightBox()->value(), 600);
}

void TestResizeImageDialog::zeroSizeCouplesNothing()
{
    // A size of 0 x 0 has no ratio, so both boxes start at their minimum of 1 and typing in one
    // leaves the other alone.
    ResizeImageDialog dialog(nullptr, 0, 0);
    QCOMPARE(dialog.widthBox()->value(), 1);
    QCOMPARE(dialog.heightBox()->value(), 1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    typeInto(dialog.widthBox(), QStringLiteral("70"));
    QCOMPARE(dialog.heightBox()->value(), 1);
    typeInto(dialog.heightBox(), QStringLiteral("30"));
    QCOMPARE(dialog.widthBox()->value(), 70);
}

void TestResizeImageDialog::valuesStayInRange()
{
    ResizeImageDialog dialog(nullptr, 20000, 10);
    QCOMPARE(dialog.widthBox()->value(), 15000);
    QCOMPARE(dialog.widthBox()->minimum(), 1);
    QCOMPARE(dialog.heightBox()->maximum(), 15000);
    // With the ratio off, each limit is tested without the other box writing into it.
    dialog.keepRatioBox()->setChecked(false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    typeInto(dialog.widthBox(), QStringLiteral("99999"));
    QVERIFY(dialog.widthBox()->value() <= 15000);
    typeInto(dialog.heightBox(), QStringLiteral("0"));
    // Leaving the box with Tab makes it settle the unfinished "0" into a value within its range.
    QTest::keyClick(dialog.heightBox(), Qt::Key_Tab);
    QVERIFY(dialog.heightBox()->value() >= 1);
    QVERIFY(editOf(dialog.widthBox()));
}

void TestResizeImageDialog::getSize_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QSize>("result");
    QTest::newRow("accepted") << true << QSize(200, 150);
    // A default QSize is invalid, which is how a cancelled dialog is told apart from a chosen
    // size.
    QTest::newRow("rejected") << false << QSize();
}

void TestResizeImageDialog::getSize()
{
    QFETCH(bool, accept);
    QFETCH(QSize, result);
    // This must come before getSize, which returns only once the dialog has closed.
    whenModalShown<ResizeImageDialog>([accept](ResizeImageDialog *dialog) {
        typeInto(dialog->widthBox(), QStringLiteral("200"));
        auto *box = dialog->findChild<QDialogButtonBox *>();
        QTest::mouseClick(box->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                          Qt::LeftButton);
    });
    const QSize size = ResizeImageDialog::getSize(nullptr, 400, 300);
    QCOMPARE(size, result);
    QCOMPARE(size.isValid(), accept);
}

void TestResizeImageDialog::form()
{
    ResizeImageDialog dialog(nullptr, 10, 10);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Resize image"));
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.maximumSize(), QSize(300, 300));
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.keepRatioBox()->text(), QStringLiteral("Keep ratio"));
    QVERIFY(dialog.keepRatioBox()->isChecked());
}

void TestResizeImageDialog::rubberBandHandlesAndCaption()
{
    QWidget parent;
    parent.resize(200, 200);
    auto *band = new RubberBandWidget(&parent);
    QCOMPARE(band->shape(), QRubberBand::Rectangle);
    QVERIFY(band->windowTitle().isEmpty());
    band->setGeometry(10, 10, 60, 60);
    band->show();
    parent.show();
    QImage image(60, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    // Empty render flags leave out the window background, so the band paints straight onto the
    // white fill.
    band->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    // The corner squares are drawn twice, so they are darker than the band's middle.
    const QColor handle = image.pixelColor(3, 3);
    const QColor inside = image.pixelColor(30, 12);
    const QColor otherHandle = image.pixelColor(56, 56);
    QVERIFY2(handle.lightness() < inside.lightness(), qPrintable(handle.name() + inside.name()));
    QCOMPARE(otherHandle, handle);
    const QImage blank = image;

    band->setWindowTitle(QStringLiteral("250x125"));
    QImage titled(60, 60, QImage::Format_ARGB32);
    titled.fill(Qt::white);
    band->render(&titled, QPoint(), QRegion(), QWidget::RenderFlags());
    // These start values lie outside the image, so the first changed pixel replaces both, and
    // changedRight stays -1 if the caption drew nothing.
    int changedLeft = 60;
    int changedRight = -1;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            if (titled.pixel(x, y) != blank.pixel(x, y)) {
                changedLeft = qMin(changedLeft, x);
                changedRight = qMax(changedRight, x);
            }
    QVERIFY(changedRight >= 0);
    // The middle of the changed columns may be 3 pixels off the centre: columns 12 to 47 give 29,
    // which passes.
    QVERIFY(qAbs((changedLeft + changedRight) / 2 - 30) <= 3);
}

VELMORA_TEST_MAIN(TestResizeImageDialog)
#include "tst_resizeimagedialog.moc"
